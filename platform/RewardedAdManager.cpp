#include "platform/RewardedAdManager.h"

#include "core/ProcessInstance.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/io/Settings.h"
#include "platform/AdSdkStandIn.h"
#include "platform/VelmarInterface.h"

namespace {

struct State {
    engine::Ref<RewardedAdManager> instance;
    std::unique_ptr<AdSdk> sdk;
};

State& Current() {
    return ProcessInstance<State>::Get([] { return new State(); });
}

}  // namespace

// The rewarded auto-video handlers. They run on the SDK's threads: they log (the log is
// thread-safe) and the reward only sets the flag.
class RewardedAdManager::Handlers : public AdSdk::Listener {
public:
    explicit Handlers(RewardedAdManager& owner) : owner_(owner) {}
    void onAdLoad(const std::string& placementId) override {
        engine::Log::Info("Developer callback onAdLoad :" + placementId);
    }
    void onAdLoadFail(const std::string& placementId, const std::string& code,
                      const std::string& msg) override {
        engine::Log::Info("Developer callback onAdLoadFail : : " + placementId + "--erg.errorCode:" + code +
                          "--msg:" + msg);
    }
    void onAdVideoStartEvent(const std::string& info) override {
        engine::Log::Info("Developer onAdVideoStartEvent------->" + info);
    }
    void onAdVideoEndEvent(const std::string& info) override {
        engine::Log::Info("Developer onAdVideoEndEvent------->" + info);
    }
    void onAdVideoPlayFail(const std::string& msg) override {
        engine::Log::Info("Developer onAdVideoClosedEvent------->" + msg);
    }
    void onAdClick(const std::string& placementId, const std::string& info) override {
        engine::Log::Info("Developer callback onAdClick :" + placementId + "->" + info);
    }
    void onReward(const std::string&) override { owner_.Breward.store(true); }
    void onAdVideoClosedEvent(const std::string& info) override {
        engine::Log::Info("Developer onAdVideoClosedEvent------->" + info);
    }

private:
    RewardedAdManager& owner_;
};

RewardedAdManager::RewardedAdManager() = default;
RewardedAdManager::~RewardedAdManager() {
    // Also when the component goes without OnDestroy: the SDK's threads end before the handlers.
    if (State* s = ProcessInstance<State>::Existing(); s != nullptr && s->sdk) s->sdk->Shutdown();
}

RewardedAdManager* RewardedAdManager::Instance() {
    return Current().instance.get();
}

AdSdk& RewardedAdManager::Sdk() {
    State& s = Current();
    if (!s.sdk) s.sdk = std::make_unique<AdSdkStandIn>();
    return *s.sdk;
}

void RewardedAdManager::SetSdk(std::unique_ptr<AdSdk> sdk) {
    State& s = Current();
    if (s.sdk) s.sdk->Shutdown();
    s.sdk = std::move(sdk);
}

std::string RewardedAdManager::mPlacementId_rewardvideo_all() {
    return engine::Settings::GetString(kPlacementKey, kPlacementDefault);
}

std::string RewardedAdManager::showingScenario() {
    return engine::Settings::GetString(kScenarioKey, kScenarioDefault);
}

void RewardedAdManager::Start() {
    Current().instance = this;
    initSDK();
    addAutoLoadAdPlacementID();
}

void RewardedAdManager::initSDK() {
    engine::Log::Info("Developer init sdk");
    // The channel label, app id and app key go to the SDK only, never to the log.
    AdSdk& sdk = Sdk();
    const std::string channel = engine::Settings::GetString(kChannelKey, kChannelDefault);
    sdk.SetChannel(channel);
    sdk.SetSubChannel(channel);
    sdk.SetDebugLog(false);
    // Runs on the main thread for the stand-in; a real SDK posts it back through the host queue.
    sdk.GetUserLocation([&sdk](int location) {
        if (location == AdSdk::kLocationInEu && sdk.GetGDPRLevel() == AdSdk::kConsentUnknown)
            sdk.ShowGdprAuth();
    });
    sdk.Init(engine::Settings::GetString(kAppIdKey, kAppIdDefault),
             engine::Settings::GetString(kAppKeyKey, kAppKeyDefault), [](bool ok, const std::string& msg) {
                 if (ok) {
                     engine::Log::Info("Developer Develop callback SDK initSuccess");
                 } else {
                     engine::Log::Info("Developer callback SDK initFail:" + msg);
                 }
             });
}

void RewardedAdManager::addAutoLoadAdPlacementID() {
    if (!handlers_) handlers_ = std::make_unique<Handlers>(*this);
    Sdk().AddAutoLoad(mPlacementId_rewardvideo_all(), handlers_.get());
}

bool RewardedAdManager::ShowAD() {
    if (Sdk().IsReady(mPlacementId_rewardvideo_all())) {
        showAutoAd();
    } else {
        addAutoLoadAdPlacementID();
    }
    return false;
}

void RewardedAdManager::showAutoAd() {
    Sdk().Show(mPlacementId_rewardvideo_all(), showingScenario());
}

void RewardedAdManager::removeAutoLoadAdPlacementID() {
    Sdk().RemoveAutoLoad(mPlacementId_rewardvideo_all());
}

void RewardedAdManager::Update() {
    if (!Breward.exchange(false)) return;
    if (VelmarInterface* bridge = VelmarInterface::GetInstance()) bridge->AdSuccessBack();
}

void RewardedAdManager::OnDestroy() {
    // No SDK thread may call the handlers once they are gone.
    if (State* s = ProcessInstance<State>::Existing(); s != nullptr && s->sdk) s->sdk->Shutdown();
    if (Current().instance.get() == this) Current().instance.reset();
}
