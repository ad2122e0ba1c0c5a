#include "platform/VelmarInterface.h"

#include <cstdint>
#include <limits>
#include <vector>

#include "core/ProcessInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "platform/AnalyticsMono.h"
#include "platform/HostMessageQueue.h"
#include "platform/RewardedAdManager.h"
#include "tables/Language.h"

namespace {

struct State {
    engine::Ref<VelmarInterface> instance;
    VelmarInterface::RewardHooks hooks;
};

State& Current() {
    return ProcessInstance<State>::Get([] { return new State(); });
}

// Digits only, leading zeros allowed, up to the largest int.
bool WholeDecimal(const std::string& s, int& out) {
    if (s.empty()) return false;
    int64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
        if (v > std::numeric_limits<int>::max()) return false;
    }
    out = static_cast<int>(v);
    return true;
}

std::vector<std::string> Fields(const std::string& data) {
    std::vector<std::string> fields(1);
    for (char c : data) {
        if (c == '#') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

void Toast(const std::string& text) {
    auto& hook = Current().hooks.GreenToast;
    if (!hook) {
        engine::Log::Error("VelmarInterface: no green toast installed");
        return;
    }
    hook(text);
}

bool LeaderAdBack() {
    auto& hook = Current().hooks.ChoiceLeaderUIAdBack;
    if (!hook) {
        engine::Log::Error("VelmarInterface: ChoiceLeaderUI.AdBack not installed");
        return false;
    }
    return hook();
}

}  // namespace

VelmarInterface::RewardHooks& VelmarInterface::Hooks() {
    return Current().hooks;
}

VelmarInterface* VelmarInterface::GetInstance() {
    if (VelmarInterface* v = Current().instance.get()) return v;
    engine::GameObject* root = engine::GameObject::Find("AppMain");
    if (root == nullptr) {
        engine::Log::Error("VelmarInterface: no AppMain object");
        return nullptr;
    }
    VelmarInterface* v = root->GetComponent<VelmarInterface>();
    if (v == nullptr) v = root->AddComponent<VelmarInterface>();
    Current().instance = v;
    return v;
}

void VelmarInterface::Start() {
    Current().instance = this;
}

void VelmarInterface::OnDestroy() {
    if (Current().instance.get() == this) Current().instance.reset();
}

void VelmarInterface::Update() {
    for (const auto& message : HostMessageQueue::Take()) {
        if (message.object == "AppMain" && message.method == "GetSdkEvent") {
            GetSdkEvent(message.data);
        } else {
            engine::Log::Error("VelmarInterface: no receiver for host message " + message.object + "." +
                               message.method);
        }
    }
}

void VelmarInterface::ShowAd(int type) {
    movietype = type;
    ++adRequest_;
    RewardedAdManager* ads = RewardedAdManager::Instance();
    if (ads == nullptr) {
        engine::Log::Error("VelmarInterface.ShowAd: no RewardedAdManager started");
        return;
    }
    ads->ShowAD();
}

void VelmarInterface::AdSuccessBack() {
    if (movietype == 1) {
        if (LeaderAdBack()) {
            AnalyticsMono::AddAD("");
            return;
        }
    } else {
        auto& hook = Current().hooks.EventUIAdBack;
        if (hook) {
            hook();
        } else {
            engine::Log::Error("VelmarInterface: EventUI.AdBack not installed");
        }
    }
    Toast(Language::GetLanguage(kTextPlayed));
    AnalyticsMono::AddAD("");
}

void VelmarInterface::GetSdkEvent(const std::string& data) {
    const auto f = Fields(data);
    int code = 0;
    if (!WholeDecimal(f[0], code)) return;
    switch (code) {
        case 2:
            if (!LeaderAdBack()) Toast("播放成功");
            break;
        case 3:
            Toast("视频加载中");
            break;
        case 8:
            if (f.size() < 2) return;
            ChannelID = f[1];
            if (ChannelBackfuc) ChannelBackfuc(ChannelID);
            break;
        case 10:
            if (f.size() < 2) return;
            modelName = f[1];
            if (f.size() >= 9) {
                sdkverseion = f[2];
                ChannelID = f[3];
                Operators = f[4];
                modelinfo = f[5];
                wifimac = f[6];
                l3gmac = f[7];
                netstate = f[8];
            }
            break;
        default:
            break;
    }
}

void VelmarInterface::ToSdkEvent(int type, const std::string&) {
    // There is no host activity to call on this platform.
    engine::Log::Error("VelmarInterface.ToSdkEvent " + std::to_string(type) + ": no host activity");
}
