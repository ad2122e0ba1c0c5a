/*
 * Runs the game-server connection as a state machine that Update steps once per call. Transport
 * events and HTTP completions become messages in one of two queues; Update swaps the queues,
 * decrypts each message, settles the waiting paired request and calls the handlers, and then
 * StepState acts on the status. Connect, Reconnect and a failed paired send close the transport
 * and set ESS_Connect, so the attempt itself is made in a later step. One paired request at a time
 * is kept for sending again. Awake must come before the first connection attempt, because it
 * installs the transport callbacks.
 */
#include "platform/ClientSession.h"

#include <google/protobuf/message_lite.h>

#include <algorithm>
#include <chrono>

#include "engine/core/Log.h"

// The way back to the session for HTTP completions, which share it and may outlive the session.
// The owner is read and cleared under the lock, so a completion either finishes its Enqueue before
// the destructor goes on or finds null and drops its message.
struct ClientSession::Inbox {
    std::mutex lock;
    ClientSession* owner = nullptr;
};

namespace {

const char* StatusName(ESessionStatus s) {
    switch (s) {
        case ESessionStatus::ESS_None:
            return "ESS_None";
        case ESessionStatus::ESS_Connect:
            return "ESS_Connect";
        case ESessionStatus::ESS_Connecting:
            return "ESS_Connecting";
        case ESessionStatus::ESS_Loading:
            return "ESS_Loading";
        case ESessionStatus::ESS_Gaming:
            return "ESS_Gaming";
    }
    return "?";
}

float SecondsSinceStart() {
    // Fixed on the first call, so readings start near 0. Both clocks use this function until
    // SetClocks replaces them.
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
}

bool IsHttpUrl(const std::string& url) {
    std::string lower = url.substr(0, 8);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
}

constexpr uint16_t kCode = static_cast<uint16_t>(MsgID::S2C_Code);
constexpr uint16_t kHeartBeat = static_cast<uint16_t>(MsgID::C2S_HeartBeat);

}  // namespace

ClientSession::ClientSession()
    : tcpClient(std::make_unique<NetTcpClient>()),
      gameClock(SecondsSinceStart),
      realClock(SecondsSinceStart),
      inbox(std::make_shared<Inbox>()) {
    inbox->owner = this;
}

ClientSession::~ClientSession() {
    {
        std::lock_guard<std::mutex> guard(inbox->lock);
        inbox->owner = nullptr;
    }
    // Reset by hand because the transport is declared before the queues and their mutex and would
    // otherwise be destroyed after them, while its callbacks still use both.
    tcpClient.reset();
}

void ClientSession::SetClocks(std::function<float()> game, std::function<float()> real) {
    // An empty function brings back the default clock, so GameTime and RealTime have something to
    // call.
    gameClock = game ? std::move(game) : std::function<float()>(SecondsSinceStart);
    realClock = real ? std::move(real) : std::function<float()>(SecondsSinceStart);
}

void ClientSession::Awake() {
    // Once: the transport's events may already be arriving on its thread.
    if (awoken) return;
    awoken = true;
    tcpClient->OnConnectEvent = [this](int result) { OnConnect(result); };
    tcpClient->OnDataRecevieEvent = [this](uint16_t id, const uint8_t* buf, uint32_t off, uint32_t size) {
        OnDataRecevie(id, buf, off, size);
    };
    tcpClient->OnDisconnectEvent = [this] { OnDisconnect(); };
    // Ids 1 and 2 are the local notices queued by OnConnect and OnDisconnect. Handlers of one id
    // run in the order of registration, so those added after Awake find the session state already
    // updated.
    Register(1, MakeHandler([this](NetStream& s) { HandleConnect(s); }));
    Register(2, MakeHandler([this](NetStream& s) { HandleDisconnect(s); }));
    Register(kCode, MakeHandler([this](NetStream& s) { HandleCode(s); }));
    Register(static_cast<uint16_t>(MsgID::S2C_HeartBeat),
             MakeHandler([this](NetStream& s) { HandleHeartBeat(s); }));
}

void ClientSession::Connect(const std::string& host, int port, const std::string& id, const std::string& key,
                            const std::string& pf, const std::string& ch, int pub) {
    if (host.empty()) {
        engine::Log::Error("host is empty");
        return;
    }
    // A repeated call for the same server and account leaves a session in progress alone. The
    // publisher is not compared. In ESS_None the call goes through even with equal arguments.
    if (status != ESessionStatus::ESS_None && host == serverHost && port == serverPort && id == accountID &&
        key == accountKey && pf == platform && ch == channel) {
        return;
    }
    serverHost = host;
    serverPort = port;
    accountID = id;
    accountKey = key;
    platform = pf;
    channel = ch;
    publisher = pub;
    // A request meant for the previous server or account must not be sent to the new one, so the
    // pending pair is dropped here.
    requestMsg = Body{};
    requestMsgID = 0;
    PairMsgReSendTimes = 0;
    requestMsgIsProto = false;
    waitingSend = false;
    engine::Log::Info("Connect request host=" + host + " port=" + std::to_string(port) + " account=" + id +
                      " platform=" + pf + " channel=" + ch);
    newConnect = true;
    Close();
    status = ESessionStatus::ESS_Connect;
}

void ClientSession::Reconnect() {
    // Accepted only once the session has fallen back to ESS_None; in any other state it would tear
    // down a live connection or attempt.
    if (status != ESessionStatus::ESS_None) {
        engine::Log::Error(std::string("Reconnect error, status = ") + StatusName(status));
        return;
    }
    engine::Log::Info("Reconnect host=" + serverHost + " port=" + std::to_string(serverPort) +
                      " account=" + accountID);
    // Makes the first ESS_Gaming step on the new connection send the unanswered request again.
    if (requestMsgID != 0) waitingSend = true;
    Close();
    status = ESessionStatus::ESS_Connect;
}

// Unlike Reconnect, this works from any status and does not mark a pending request for sending
// again.
void ClientSession::RequestConnect() {
    Close();
    status = ESessionStatus::ESS_Connect;
}

void ClientSession::Close() {
    tcpClient->Close();
    // Zero means that no heartbeat reply has come on this connection and switches off the silence
    // check in Update. A time left from the old connection would count against the new one.
    heartBeatS2Ctime = 0;
}

bool ClientSession::Send(uint16_t msgID, const google::protobuf::MessageLite& ojb) {
    Body body;
    body.isProto = true;
    // A copy, because a paired request can be sent again long after the caller's message is gone.
    // CheckTypeAndMergeFrom needs the same concrete type on both sides, which New gives.
    std::shared_ptr<google::protobuf::MessageLite> copy(ojb.New());
    copy->CheckTypeAndMergeFrom(ojb);
    body.proto = std::move(copy);
    return SendPaired(msgID, std::move(body));
}

bool ClientSession::SendFromLua(uint16_t msgID, const std::vector<uint8_t>& buff) {
    Body body;
    body.raw = buff;
    return SendPaired(msgID, std::move(body));
}

bool ClientSession::SendPacket(uint16_t msgID, const google::protobuf::MessageLite& ojb) {
    Body body;
    body.isProto = true;
    body.proto = std::shared_ptr<google::protobuf::MessageLite>(ojb.New());
    body.proto->CheckTypeAndMergeFrom(ojb);
    return SendBody(msgID, body);
}

bool ClientSession::SendPacket(uint16_t msgID, const std::vector<uint8_t>& buff) {
    Body body;
    body.raw = buff;
    return SendBody(msgID, body);
}

bool ClientSession::SendPaired(uint16_t msgID, Body body) {
    // Stored before the send, so that a request whose send fails is still there for the next
    // connection. There is one slot: a second paired request replaces one that is still waiting.
    if (msgPair.count(msgID) != 0) {
        requestMsg = body;
        // Here timeout is the moment of sending, and StepState measures the time passed since; in
        // the connecting states it is a deadline.
        timeout = GameTime();
        requestMsgID = msgID;
        requestMsgIsProto = body.isProto;
    }
    if (SendBody(msgID, body)) {
        if (status == ESessionStatus::ESS_None) status = ESessionStatus::ESS_Gaming;
        return true;
    }
    // A failed send of any message, paired or not, leads to a new connection. Only the paired
    // request in the slot is marked for sending again; an unpaired message is lost, and the caller
    // learns of it from the false result.
    if (requestMsgID != 0) waitingSend = true;
    Close();
    status = ESessionStatus::ESS_Connect;
    return false;
}

bool ClientSession::SendBody(uint16_t msgID, const Body& body) {
    sendStream.Clear();
    if (body.isProto) {
        if (body.proto) {
            const size_t n = body.proto->ByteSizeLong();
            std::vector<uint8_t> tmp(n);
            if (n > 0 && !body.proto->SerializeToArray(tmp.data(), static_cast<int>(n))) return false;
            sendStream.Write(tmp.data(), n);
        }
    } else if (!body.raw.empty()) {
        sendStream.Write(body.raw.data(), body.raw.size());
    }
    NetTcpClient::BodyEncoder encode;
    // Until HandleCode has set a key the encoder stays empty and the body goes out as it is.
    if (m_crypto.inited()) {
        // The send cipher advances only for a frame that the transport has taken.
        encode = [this](uint8_t* data, uint32_t len) { m_crypto.encrypt(data, static_cast<int>(len)); };
    }
    return tcpClient->Send(msgID, sendStream.Data(), static_cast<uint32_t>(sendStream.Length()), encode);
}

void ClientSession::ReSendPair() {
    if (requestMsgID == 0) {
        engine::Log::Error("ReSendPair requestMsgID=0 ");
        return;
    }
    waitingSend = false;
    const uint16_t id = requestMsgID;
    // The slot is emptied before SendPaired runs, because SendPaired fills it again with a new
    // send time. If that send fails, the request is back in the slot and marked as waiting.
    Body body = std::move(requestMsg);
    requestMsgID = 0;
    requestMsg = Body{};
    requestMsgIsProto = false;
    ++PairMsgReSendTimes;
    SendPaired(id, std::move(body));
}

void ClientSession::Register(uint16_t msgID, const MsgHandler& handler) {
    // A null handler is ignored, since Update dereferences the registered ones without a check.
    if (handler) msgHandlers[msgID].push_back(handler);
}

void ClientSession::Unregister(uint16_t msgID, const MsgHandler& handler) {
    auto it = msgHandlers.find(msgID);
    if (it == msgHandlers.end()) return;
    auto& list = it->second;
    // Removes every registration of the same pointer. The id may keep an empty list, for which
    // Update has nothing to call.
    list.erase(std::remove(list.begin(), list.end(), handler), list.end());
}

void ClientSession::Enqueue(NetMsg msg) {
    // recvIndex is read under the same lock as the swap in Update, so a message can't land in the
    // queue being drained.
    std::lock_guard<std::mutex> guard(m_lock);
    msgQueue[recvIndex].push_back(std::move(msg));
}

void ClientSession::OnConnect(int result) {
    NetMsg msg(1, 4);
    msg.stream.WriteInt32(result == 0 ? 0 : 1);
    Enqueue(std::move(msg));
}

void ClientSession::OnDataRecevie(uint16_t msgId, const uint8_t* buffer, uint32_t offset, uint32_t size) {
    if (msgId <= static_cast<uint16_t>(MsgID::C2S_Min)) {
        // Ids up to 50 are made inside the client (connect and disconnect notices, HTTP replies).
        engine::Log::Error("ClientSession dropped a wire message with the local id " + std::to_string(msgId));
        return;
    }
    // The body is queued as it came off the wire. Update decrypts it, because the key may be set
    // by a message that is still ahead of it in the queue.
    NetMsg msg(msgId, size);
    msg.stream.Write(buffer + offset, size);
    Enqueue(std::move(msg));
}

void ClientSession::OnDisconnect() {
    Enqueue(NetMsg(2));
}

void ClientSession::Update() {
    int r = 0;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        r = recvIndex;
        // The lock covers only the swap. With recvIndex 0, Update drains queue 0 while new
        // messages go to queue 1, so handlers run without the lock and may cause further messages
        // to be queued.
        recvIndex = 1 - recvIndex;
    }
    auto& queue = msgQueue[r];
    while (!queue.empty()) {
        NetMsg msg = std::move(queue.front());
        queue.pop_front();
        // Local notices, with ids up to 50, are never encrypted. The check is made per message: an
        // S2C_Code handled earlier in this batch turns decryption on for those after it. RC4 is a
        // running stream, so the messages must be decrypted in order of arrival, including those
        // without a handler.
        if (msg.msg_id > static_cast<uint16_t>(MsgID::C2S_Min) && m_crypto.inited()) {
            m_crypto.decrypt(msg.stream.Data(), static_cast<int>(msg.stream.Length()));
        }
        // Settles the pair before the handlers run. A handler may send the next paired request,
        // which would be cleared if this came afterwards.
        OnMsgReply(msg.msg_id);
        auto it = msgHandlers.find(msg.msg_id);
        if (it == msgHandlers.end()) continue;
        // A handler may register or unregister others; call the ones registered now.
        const std::vector<MsgHandler> handlers = it->second;
        for (const auto& h : handlers) {
            msg.stream.Seek(0);
            (*h)(msg.stream);
        }
    }
    // With a tick of 30 s, a last reply at 100 s ends the session once real time passes 160 s. The
    // time is zeroed so that the check fires once.
    if (heartBeatS2Ctime != 0 && RealTime() - heartBeatS2Ctime > heartBeatTickTime * 2) {
        heartBeatS2Ctime = 0;
        status = ESessionStatus::ESS_None;
    }
    StepState();
}

void ClientSession::StepState() {
    switch (status) {
        case ESessionStatus::ESS_Connect:
            IsConnected = false;
            // True only means that the attempt has begun; its outcome comes later as message 1,
            // and HandleConnect then sets IsConnected.
            if (tcpClient->Connect(serverHost, serverPort)) {
                status = ESessionStatus::ESS_Connecting;
                // The deadline is in game time: an attempt begun at 100 s is given up in the first
                // step after 115 s.
                timeout = GameTime() + 15;
            } else {
                status = ESessionStatus::ESS_None;
            }
            break;
        case ESessionStatus::ESS_Connecting:
            if (IsConnected) {
                // The keys were cleared when the connect notice was handled.
                status = ESessionStatus::ESS_Gaming;
                timeout = GameTime() + 10;
                break;
            }
            // While no connect notice has come, ESS_Connecting shares the deadline check of
            // ESS_Loading.
            [[fallthrough]];
        case ESessionStatus::ESS_Loading:
            if (GameTime() > timeout) status = ESessionStatus::ESS_None;
            break;
        case ESessionStatus::ESS_Gaming: {
            if (waitingSend) {
                waitingSend = false;
                const uint16_t id = requestMsgID;
                Body body = std::move(requestMsg);
                // Emptied first, as in ReSendPair, because SendPaired stores the request again.
                requestMsgID = 0;
                requestMsg = Body{};
                requestMsgIsProto = false;
                // The id is 0 when ClearPairMessage was called in the meantime; it clears nothing
                // but the id, so the leftover body is dropped here.
                if (id != 0) SendPaired(id, std::move(body));
            } else if (requestMsgID != 0 && GameTime() - timeout > 15) {
                // A request sent at 100 s without a reply ends the session in the first step after
                // 115 s of game time. It stays in the slot, so Reconnect can have it sent again.
                status = ESessionStatus::ESS_None;
            }
            const float now = RealTime();
            if (now - heartBeatTimer > heartBeatTickTime) {
                // Set even if the send fails, so the next attempt comes a full tick later.
                // HandleHeartBeat also measures the lag from this time.
                heartBeatTimer = now;
                SendPacket(kHeartBeat, std::vector<uint8_t>{});
            }
            break;
        }
        case ESessionStatus::ESS_None:
            break;
    }
}

void ClientSession::OnMsgReply(uint16_t msgID) {
    if (requestMsgID == 0) return;
    auto it = msgPair.find(requestMsgID);
    // Only the reply id registered for the waiting request settles it. If 101 is paired with 102,
    // message 102 clears it and 109 leaves it waiting.
    if (it == msgPair.end() || it->second != msgID) return;
    requestMsg = Body{};
    requestMsgID = 0;
    requestMsgIsProto = false;
    waitingSend = false;
    PairMsgReSendTimes = 0;
}

void ClientSession::HandleConnect(NetStream& s) {
    int32_t result = 1;
    s.ReadInt32(result);
    const std::string where = serverHost + ":" + std::to_string(serverPort);
    if (result == 0) {
        IsConnected = true;
        // A new connection starts unencrypted; keys that follow in the same batch stay.
        m_crypto.clear_key();
        engine::Log::Info("Connect " + where + " OK!");
    } else {
        engine::Log::Info("Connect " + where + " Failed!");
        status = ESessionStatus::ESS_None;
    }
}

void ClientSession::HandleDisconnect(NetStream&) {
    IsConnected = false;
    // ESS_Connect is left out on purpose of the state machine: a late notice from the old
    // connection must not cancel an attempt that was asked for but not yet made.
    if (status == ESessionStatus::ESS_Connecting || status == ESessionStatus::ESS_Loading ||
        status == ESessionStatus::ESS_Gaming) {
        status = ESessionStatus::ESS_None;
    }
    engine::Log::Error("Disconnect!");
}

void ClientSession::HandleCode(NetStream& s) {
    // The whole body is the key. It takes effect at once, for the next message in the batch and
    // for the next send.
    m_crypto.set_key(s.Data(), static_cast<int>(s.Length()));
}

void ClientSession::HandleHeartBeat(NetStream&) {
    const float now = RealTime();
    // A heartbeat sent at 30.0 s and answered at 30.2 s gives 0.2 s. This includes the wait until
    // Update takes the reply from the queue.
    lagTime = now - heartBeatTimer;
    heartBeatS2Ctime = now;
}

// ---- HTTP requests answered as messages ----

std::vector<uint8_t> ClientSession::BuildVoiceBody(const std::vector<uint8_t>& voice) {
    const std::string head = std::string("--") + boundary + crlf + "Content-Type:audio/amr" + crlf + crlf;
    const std::string tail = std::string(crlf) + "--" + boundary + crlf + crlf;
    std::vector<uint8_t> out(head.begin(), head.end());
    out.insert(out.end(), voice.begin(), voice.end());
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

bool ClientSession::HttpGet(const std::string& url, uint16_t msgID, bool binary,
                            const std::vector<uint8_t>* customData) {
    // On false no message will follow. True says only that the request was started; success or
    // failure then arrives as message msgID.
    if (!IsHttpUrl(url)) {
        engine::Log::Error("HttpGet Exception raised! \nMessage:invalid URL \nStatus:UnknownError !");
        return false;
    }
    HttpClient::Request req;
    req.method = "GET";
    req.url = url;
    req.headers = {"Content-Type: application/x-www-form-urlencoded", "User-Agent: ve48", "Accept:"};
    StartHttp(std::move(req), msgID, binary, customData, false);
    return true;
}

bool ClientSession::HttpPost(const std::string& url, const uint8_t* buffer, uint32_t size, uint16_t msgID,
                             bool binary) {
    if (!IsHttpUrl(url)) {
        engine::Log::Error("HttpPost Exception raised! \nMessage:invalid URL \nStatus:UnknownError !");
        return false;
    }
    HttpClient::Request req;
    req.method = "POST";
    req.url = url;
    req.headers = {std::string("Content-Type: multipart/form-data; boundary=") + boundary, "User-Agent: ve48",
                   "Accept: */*"};
    // A null buffer or zero size posts an empty body. The bytes are copied into the request, so
    // the caller's buffer, such as the local one in UploadVoice, may go once this returns.
    if (buffer != nullptr && size > 0) req.body.assign(reinterpret_cast<const char*>(buffer), size);
    StartHttp(std::move(req), msgID, binary, nullptr, true);
    return true;
}

bool ClientSession::UploadVoice(const std::string& url, const std::vector<uint8_t>& buffer, uint16_t msgID) {
    const auto body = BuildVoiceBody(buffer);
    return HttpPost(url, body.data(), static_cast<uint32_t>(body.size()), msgID, false);
}

void ClientSession::StartHttp(HttpClient::Request req, uint16_t msgID, bool binary,
                              const std::vector<uint8_t>* customData, bool post) {
    // The watchdog covers the wait for the response; a body that keeps arriving has the stall limit.
    req.responseTimeoutMs = httpTimeoutMs;
    // Whole seconds, at least 1: 15000 ms gives 15, and 500 ms would divide to 0 and becomes 1.
    req.stallSeconds = std::max<long>(1, httpTimeoutMs / 1000);
    // Connecting may take at most 10 s of the watchdog time: 15000 gives 10000, while 4000 stays
    // 4000.
    req.connectTimeoutMs = std::min<long>(httpTimeoutMs, 10000);
    req.maxBodyBytes = httpBodyLimit;
    std::vector<uint8_t> custom;
    const bool hasCustom = customData != nullptr;
    // Copied because the completion runs after the caller's vector may be gone.
    if (hasCustom) custom = *customData;
    auto box = inbox;
    HttpClient::Shared().Start(
        std::move(req), [box, msgID, binary, custom, hasCustom, post](HttpClient::Response& resp) {
            NetMsg msg(msgID);
            if (post && !resp.responded && !resp.requestSent) {
                // The request body never reached the server.
                engine::Log::Error("GetRequestStreamCallBack Exception, msg = " + resp.error);
                // Only posts come here, and HttpPost passes no custom data, so the message holds
                // nothing but this status.
                msg.stream.WriteInt32(503);
            } else {
                if (hasCustom) {
                    // Custom data comes before the status, as a length and then the bytes, and a
                    // handler has to read it in that order. It is there for failed requests too.
                    msg.stream.WriteInt32(static_cast<int32_t>(custom.size()));
                    msg.stream.Write(custom.data(), custom.size());
                }
                // No response at all and any status from 300 up, redirects included, are reported
                // alike as 404; the real status appears only in the log.
                if (!resp.responded || resp.status >= 300) {
                    const std::string why =
                        resp.responded ? "HTTP status " + std::to_string(resp.status) : resp.error;
                    engine::Log::Error("GetResponseCallBack Exception raised! \nMessage:" + why +
                                       " \nStatus:" + (resp.responded ? "ProtocolError" : "ConnectFailure") +
                                       " !");
                    msg.stream.WriteInt32(404);
                } else {
                    // The real status is written before the body is judged, so a body that broke
                    // off reads as 200 and then 417. A handler must look past the first number.
                    msg.stream.WriteInt32(static_cast<int32_t>(resp.status));
                    if (!resp.error.empty()) {
                        // The body broke off or was over the limit after the status arrived.
                        engine::Log::Error("GetResponseCallBack read error: " + resp.error);
                        msg.stream.WriteInt32(417);
                    } else if (binary) {
                        // The sign is tested first, since a negative length would turn huge in the
                        // cast. An announced length of 100 with 80 bytes received gives 417, as
                        // does an unknown length.
                        if (resp.contentLength < 0 ||
                            static_cast<size_t>(resp.contentLength) > resp.body.size()) {
                            engine::Log::Error("GetResponseCallBack binary reply without a usable length");
                            msg.stream.WriteInt32(417);
                        } else {
                            msg.stream.Write(reinterpret_cast<const uint8_t*>(resp.body.data()),
                                             static_cast<size_t>(resp.contentLength));
                        }
                    } else {
                        msg.stream.WriteString(resp.body);
                    }
                }
            }
            msg.stream.Seek(0);
            // Held across Enqueue, so the destructor, which takes the same lock to clear the
            // owner, can't finish while the session is in use here.
            std::lock_guard<std::mutex> guard(box->lock);
            if (box->owner) box->owner->Enqueue(std::move(msg));
        });
}
