// Session messages from the wire, framed as the transport frames them, into a session that is in
// game: game messages reach their handlers decrypted with the keys the key message set, in order,
// their readers never read past the body, and nothing from the wire drops or unkeys the session.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "fuzz/support/FuzzCheck.h"
#include "platform/ClientSession.h"
#include "platform/Crypto.h"
#include "platform/FrameDecoder.h"

namespace {

struct Message {
    uint16_t id;
    std::vector<uint8_t> body;
    bool operator==(const Message&) const = default;
};

constexpr uint16_t kKey = static_cast<uint16_t>(MsgID::S2C_Code);
constexpr uint16_t kHeartBeatReply = static_cast<uint16_t>(MsgID::S2C_HeartBeat);

// Reads strings and numbers from a body until one does not fit; never past the end.
void ReadAll(NetStream& s) {
    for (bool text = true;; text = !text) {
        const size_t before = s.Position();
        bool ok = false;
        if (text) {
            std::string value;
            ok = s.ReadString(value);
            FUZZ_CHECK(!ok || s.Position() >= before + value.size(), "a string is read from the body");
        } else {
            int32_t value = 0;
            ok = s.ReadInt32(value);
        }
        FUZZ_CHECK(s.Position() <= s.Length(), "a reader stays inside the body");
        if (!ok) return;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogCapture quiet;
    ClientSession& session = ClientSession::Instance();
    static const bool ready = [&] {
        session.Awake();
        session.SetClocks([] { return 100.0f; }, [] { return 100.0f; });
        return true;
    }();
    (void)ready;
    session.Update();
    session.Update();
    session.CryptoState().clear_key();
    session.ClearPairMessage();
    session.SetClientSessionState(ESessionStatus::ESS_Gaming);
    session.IsConnected = true;

    // The frames of the input; the model of what the handlers must see.
    std::vector<uint8_t> buffer(data, data + size);
    size_t filled = buffer.size();
    std::vector<Message> wire;
    FrameDecoder::Drain(buffer.data(), filled, NetTcpClient::maxRecvBody,
                        [&](uint16_t id, const uint8_t* buf, uint32_t off, uint32_t len) {
                            wire.push_back({id, std::vector<uint8_t>(buf + off, buf + off + len)});
                            return true;
                        });
    // The ids the client makes for itself: the transport's notices and HTTP replies.
    auto local = [](uint16_t id) { return id >= 1 && id <= static_cast<uint16_t>(MsgID::C2C_HttpData); };
#ifdef SHELTER_FUZZ_PENDING_WIRE_NOTICE
    // Until wire frames with those ids are refused, leave them out.
    std::erase_if(wire, [&](const Message& m) { return local(m.id); });
#endif

    nubo::Crypto model;
    std::vector<Message> expected;
    std::map<uint16_t, ClientSession::MsgHandler> recorders;
    std::vector<Message> seen;
    for (const Message& m : wire) {
        if (m.id <= static_cast<uint16_t>(MsgID::C2S_Min)) {
            // Local ids from the wire reach no handler; the other low ids go unencrypted, unchecked.
            if (local(m.id) && !recorders.count(m.id)) {
                const uint16_t id = m.id;
                recorders[id] = ClientSession::MakeHandler([&seen, id](NetStream& s) {
                    seen.push_back({id, s.Bytes()});
                });
            }
            continue;
        }
        Message plain = m;
        if (model.inited()) model.decrypt(plain.body.data(), static_cast<int>(plain.body.size()));
        if (m.id == kKey) model.set_key(plain.body.data(), static_cast<int>(plain.body.size()));
        if (m.id == kKey || m.id == kHeartBeatReply) continue;
        expected.push_back(plain);
        if (!recorders.count(m.id)) {
            const uint16_t id = m.id;
            recorders[id] = ClientSession::MakeHandler([&seen, id](NetStream& s) {
                seen.push_back({id, s.Bytes()});
                ReadAll(s);
            });
        }
    }
    for (const auto& [id, handler] : recorders) session.Register(id, handler);

    for (Message& m : wire)
        session.OnDataRecevie(m.id, m.body.data(), 0, static_cast<uint32_t>(m.body.size()));
    session.Update();

    for (const auto& [id, handler] : recorders) session.Unregister(id, handler);
    FUZZ_CHECK(seen == expected, "game messages reach their handlers decrypted and in order");
    FUZZ_CHECK(session.CryptoState().inited() == model.inited(), "only the key message sets the keys");
    FUZZ_CHECK(session.Status() == ESessionStatus::ESS_Gaming, "nothing from the wire drops the session");
    FUZZ_CHECK(session.IsConnected, "nothing from the wire marks the session disconnected");
    return 0;
}
