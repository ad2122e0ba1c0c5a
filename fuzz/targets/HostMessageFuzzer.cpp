// Host messages ("code#field#..."): delivered through the host queue to the bridge, each changes
// exactly what its code says (the device fields, the channel and its callback, the leader's reward
// or a toast), nothing else, and none is ever logged.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzEngine.h"
#include "platform/HostMessageQueue.h"
#include "platform/VelmarInterface.h"

namespace {

// Each run posts the input as one host message, lets the bridge handle it in Update, and compares
// the outcome with a small model of the message rules. Write first puts eight strings into a known
// state, Split and Code then read the message without the bridge's help, and Read takes the
// strings back for the comparison. Hooks and callbacks append to lists, so the number and order of
// calls count too. The bridge, its hooks and the call list outlive a run, so the strings are
// restored and the list is emptied before each post.
struct Device {
    std::string ChannelID, modelName, sdkverseion, Operators, modelinfo, wifimac, l3gmac, netstate;
    bool operator==(const Device&) const = default;
};

Device Read(const VelmarInterface& v) {
    return {v.ChannelID, v.modelName, v.sdkverseion, v.Operators,
            v.modelinfo, v.wifimac,   v.l3gmac,      v.netstate};
}

void Write(VelmarInterface& v, const Device& d) {
    v.ChannelID = d.ChannelID;
    v.modelName = d.modelName;
    v.sdkverseion = d.sdkverseion;
    v.Operators = d.Operators;
    v.modelinfo = d.modelinfo;
    v.wifimac = d.wifimac;
    v.l3gmac = d.l3gmac;
    v.netstate = d.netstate;
}

// The result has at least one element, so fields[0] is valid even for empty text. Empty fields are
// kept: "8##x" gives "8", "" and "x".
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t hash = text.find('#', start);
        fields.push_back(text.substr(start, hash == std::string::npos ? std::string::npos : hash - start));
        if (hash == std::string::npos) return fields;
        start = hash + 1;
    }
}

// Field 0 as a decimal integer (digits only), none when it is not one or does not fit an int.
std::optional<long long> Code(const std::string& field) {
    if (field.empty() || field.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    // Leading zeros go first so that the length check below measures the value: "00000000000010"
    // becomes "10", and a field of zeros becomes "0".
    const size_t first = field.find_first_not_of('0');
    const std::string digits = first == std::string::npos ? "0" : field.substr(first);
    // Ten digits are enough for the largest int and fit a long long, so std::stoll cannot throw
    // here.
    if (digits.size() > 10) return std::nullopt;
    const long long value = std::stoll(digits);
    if (value > 2147483647LL) return std::nullopt;
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzEngine::Get();
    static std::vector<std::string> calls;
    static bool leaderUnlocks = false;
    // The hooks are installed once and capture nothing; they reach only static variables, so they
    // stay valid from run to run.
    static VelmarInterface* bridge = [] {
        auto& hooks = VelmarInterface::Hooks();
        hooks.EventUIAdBack = [] { calls.push_back("EventUI.AdBack"); };
        hooks.ChoiceLeaderUIAdBack = [] {
            calls.push_back("ChoiceLeaderUI.AdBack");
            return leaderUnlocks;
        };
        hooks.GreenToast = [](const std::string& text) { calls.push_back("green " + text); };
        return VelmarInterface::GetInstance();
    }();
    FUZZ_CHECK(bridge != nullptr, "the bridge is on AppMain");

    const std::string text(reinterpret_cast<const char*>(data), size);
    const Device before{"ch0", "model0", "sdk0", "op0", "info0", "wifi0", "3g0", "net0"};
    Write(*bridge, before);
    std::vector<std::string> channelBacks;
    // The callback refers to a local list, which is why ChannelBackfuc is set to null before the
    // function returns.
    bridge->GetChannelID([&](const std::string& channel) { channelBacks.push_back(channel); });
    // The input's length picks the hook's answer, so both outcomes of code 2 can be reached: 3
    // bytes give true, 4 bytes give false.
    leaderUnlocks = size % 2 == 1;
    calls.clear();

    engine::LogCapture log;
    HostMessageQueue::Post("AppMain", "GetSdkEvent", text);
    bridge->Update();

    // What the message must have done.
    const auto fields = Split(text);
    const auto code = Code(fields[0]);
    Device want = before;
    std::vector<std::string> wantCalls;
    std::vector<std::string> wantBacks;
    if (code == 2) {
        wantCalls.push_back("ChoiceLeaderUI.AdBack");
        if (!leaderUnlocks) wantCalls.push_back("green 播放成功");
    } else if (code == 3) {
        wantCalls.push_back("green 视频加载中");
    } else if (code == 8 && fields.size() >= 2) {
        // "8" alone has no second field and must change nothing, while "8#" must set an empty
        // channel and call back with it.
        want.ChannelID = fields[1];
        wantBacks.push_back(fields[1]);
    } else if (code == 10 && fields.size() >= 2) {
        want.modelName = fields[1];
        // With two to eight fields only modelName changes; the other seven need all nine, and
        // fields past the ninth are ignored.
        if (fields.size() >= 9) {
            want.sdkverseion = fields[2];
            want.ChannelID = fields[3];
            want.Operators = fields[4];
            want.modelinfo = fields[5];
            want.wifimac = fields[6];
            want.l3gmac = fields[7];
            want.netstate = fields[8];
        }
    }
    FUZZ_CHECK(Read(*bridge) == want, "the device fields change as the code says");
    FUZZ_CHECK(calls == wantCalls, "the reward and toasts follow the code");
    FUZZ_CHECK(channelBacks == wantBacks, "the channel callback runs once for a channel message");
    FUZZ_CHECK(log.lines().empty(), "a host message is never logged");
    FUZZ_CHECK(HostMessageQueue::Take().empty(), "the message was taken");
    bridge->ChannelBackfuc = nullptr;
    return 0;
}
