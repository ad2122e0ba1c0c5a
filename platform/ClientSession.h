#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/Crypto.h"
#include "platform/HttpClient.h"
#include "platform/NetStream.h"
#include "platform/NetTcpClient.h"

namespace google::protobuf {
class MessageLite;
}

enum class MsgID : uint16_t {
    C2C_Connect = 1,
    C2C_Disconnect = 2,
    C2C_HttpData = 3,
    C2S_Min = 50,
    S2C_Code = 51,
    C2S_EnterGame = 101,
    S2C_EnterGame = 102,
    C2S_CreatePlayer = 103,
    S2C_CreatePlayer = 104,
    C2S_GetPlayerData = 105,
    S2C_GetPlayerData = 106,
    S2C_KickPlayer = 107,
    C2S_HeartBeat = 108,
    S2C_HeartBeat = 109,
    C2S_GetPayId = 110,
    S2C_GetPayId = 111,
};

enum class ESessionStatus {
    ESS_None = 0,
    ESS_Connect = 1,
    ESS_Connecting = 2,
    ESS_Loading = 3,
    ESS_Gaming = 4
};

enum class ESessionError {
    ESE_RequestConnectError = 0,
    ESE_ConnectTimeout = 1,
    ESE_LoadingTimeout = 2,
    ESE_SendTimeout = 3,
    ESE_ConnectDisconnect = 4,
    ESE_LoadingDisconnect = 5,
    ESE_SendDisconnect = 6,
    ESE_GamingDisconnect = 7,
};

// The client side of the game-server protocol: keyed RC4 bodies, paired requests, heartbeats, and
// HTTP requests whose replies arrive as messages. The owner calls Awake once and Update every frame on
// the main thread; the transport and HTTP completions only append to the locked receive queue.
class ClientSession : public Singleton<ClientSession> {
    friend class Singleton<ClientSession>;

public:
    struct NetMsg {
        NetMsg() = default;
        explicit NetMsg(uint16_t id) : msg_id(id) {}
        NetMsg(uint16_t id, size_t capacity) : msg_id(id), stream(capacity) {}
        uint16_t msg_id = 0;
        NetStream stream;
    };

    // Handlers are compared by identity for Unregister.
    using MsgHandler = std::shared_ptr<const std::function<void(NetStream&)>>;
    static MsgHandler MakeHandler(std::function<void(NetStream&)> fn) {
        return std::make_shared<const std::function<void(NetStream&)>>(std::move(fn));
    }

    static constexpr int DefaultTimeout = 15000;
    static constexpr const char* boundary = "----------ThIs_Is_tHe_bouNdaRY_$";
    static constexpr const char* crlf = "\r\n";

    ~ClientSession();

    // Game time stands still while the game is paused; real time does not. Both in seconds.
    void SetClocks(std::function<float()> gameClock, std::function<float()> realClock);

    void Awake();
    void Start() { Awake(); }
    void Connect(const std::string& host, int port, const std::string& id, const std::string& key,
                 const std::string& pf, const std::string& ch, int pub);
    void Reconnect();
    void RequestConnect();
    void Close();
    void SetClientSessionState(ESessionStatus estate) { status = estate; }
    void HandleError(ESessionError) { status = ESessionStatus::ESS_None; }
    void SetNewConnect(bool state) { newConnect = state; }
    void SetKey(const std::vector<uint8_t>&) {}
    static std::string FinalIPAddress(const std::string& hostOrName) { return hostOrName; }
    static std::string FinalUrl(const std::string& url) { return url; }

    // Paired sends: a request registered with RegisterMsgPair waits for its reply and is sent again
    // after a reconnection.
    bool Send(uint16_t msgID, const google::protobuf::MessageLite& ojb);
    bool SendFromLua(uint16_t msgID, const std::vector<uint8_t>& buff);
    // Plain sends: no pairing, no state change.
    bool SendPacket(uint16_t msgID, const google::protobuf::MessageLite& ojb);
    bool SendPacket(uint16_t msgID, const std::vector<uint8_t>& buff);

    void RegisterMsgPair(uint16_t requestMsgID, uint16_t replyMsgID) { msgPair[requestMsgID] = replyMsgID; }
    bool BHavePairMsg() const { return requestMsgID != 0; }
    void ClearPairMessage() { requestMsgID = 0; }
    void ReSendPair();

    void Register(uint16_t msgID, const MsgHandler& handler);
    void Unregister(uint16_t msgID, const MsgHandler& handler);

    // Transport events (I/O thread).
    void OnConnect(int result);
    void OnDataRecevie(uint16_t msgId, const uint8_t* buffer, uint32_t offset, uint32_t size);
    void OnDisconnect();

    void Update();
    void OnMsgReply(uint16_t msgID);

    float LagTime() const { return lagTime; }
    void LagTime(float value) { lagTime = value; }

    // HTTP requests whose outcome arrives as message msgID (status 404, 417 or 503 on failure).
    bool HttpGet(const std::string& url, uint16_t msgID, bool binary, const std::vector<uint8_t>* customData);
    bool HttpPost(const std::string& url, const uint8_t* buffer, uint32_t size, uint16_t msgID, bool binary);
    bool UploadVoice(const std::string& url, const std::vector<uint8_t>& buffer, uint16_t msgID);
    // The framing that UploadVoice puts around the voice bytes.
    static std::vector<uint8_t> BuildVoiceBody(const std::vector<uint8_t>& voice);

    // Watchdog time of every HTTP request's wait for its response, in milliseconds; DefaultTimeout
    // unless changed. The body then has a stall limit of the same number of seconds.
    void SetHttpTimeout(long ms) { httpTimeoutMs = ms; }
    // Largest HTTP reply body accepted.
    void SetHttpBodyLimit(size_t bytes) { httpBodyLimit = bytes; }

    ESessionStatus Status() const { return status; }
    bool TransportConnected() const { return tcpClient->IsConnected(); }
    bool IsConnected = false;
    int PairMsgReSendTimes = 0;
    nubo::Crypto& CryptoState() { return m_crypto; }
    uint16_t RequestMsgID() const { return requestMsgID; }
    bool WaitingSend() const { return waitingSend; }
    const std::string& AccountID() const { return accountID; }

private:
    // Made only through Instance(); it connects nothing.
    ClientSession();

    struct Body {
        bool isProto = false;
        std::shared_ptr<google::protobuf::MessageLite> proto;
        std::vector<uint8_t> raw;
    };

    bool SendPaired(uint16_t msgID, Body body);
    bool SendBody(uint16_t msgID, const Body& body);
    void Enqueue(NetMsg msg);
    void StepState();
    void HandleConnect(NetStream& s);
    void HandleDisconnect(NetStream& s);
    void HandleCode(NetStream& s);
    void HandleHeartBeat(NetStream& s);
    void StartHttp(HttpClient::Request request, uint16_t msgID, bool binary,
                   const std::vector<uint8_t>* customData, bool post);

    float GameTime() const { return gameClock(); }
    float RealTime() const { return realClock(); }

    std::unique_ptr<NetTcpClient> tcpClient;
    std::array<std::deque<NetMsg>, 2> msgQueue;
    std::mutex m_lock;
    int recvIndex = 0;
    std::map<uint16_t, std::vector<MsgHandler>> msgHandlers;
    NetStream sendStream{32};
    ESessionStatus status = ESessionStatus::ESS_None;
    float timeout = 0;
    float heartBeatTimer = 0;
    float heartBeatTickTime = 30;
    float heartBeatS2Ctime = 0;
    float lagTime = 0;
    std::string serverHost;
    int serverPort = 0;
    std::string accountID;
    std::string accountKey;
    std::string platform;
    std::string channel;
    int publisher = 0;
    bool newConnect = false;
    nubo::Crypto m_crypto;
    std::map<uint16_t, uint16_t> msgPair;
    uint16_t requestMsgID = 0;
    Body requestMsg;
    bool requestMsgIsProto = false;
    bool waitingSend = false;
    bool awoken = false;

    std::function<float()> gameClock;
    std::function<float()> realClock;
    long httpTimeoutMs = DefaultTimeout;
    size_t httpBodyLimit = 16u << 20;
    // Shared with HTTP completions so that a late reply after destruction goes nowhere.
    struct Inbox;
    std::shared_ptr<Inbox> inbox;
};
