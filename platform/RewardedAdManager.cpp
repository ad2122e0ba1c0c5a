#include "platform/RewardedAdManager.h"

#include "core/ProcessInstance.h"
#include "engine/core/EngineVersion.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/io/Settings.h"
#include "engine/render/Screen.h"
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

// Hands the SDK's rewarded auto-video events to the component's handlers.
class RewardedAdManager::Handlers : public AdSdk::Listener {
public:
    explicit Handlers(RewardedAdManager& owner) : owner_(owner) {}
    void onAdLoad(const std::string& placementId) override { owner_.onAdLoad(placementId); }
    void onAdLoadFail(const std::string& placementId, const std::string& code,
                      const std::string& msg) override {
        owner_.onAdLoadFail(placementId, code, msg);
    }
    void onAdVideoStartEvent(const std::string& info) override { owner_.onAdVideoStartEvent(info); }
    void onAdVideoEndEvent(const std::string& info) override { owner_.onAdVideoEndEvent(info); }
    void onAdVideoPlayFail(const std::string& msg) override { owner_.onAdVideoPlayFail(msg); }
    void onAdClick(const std::string& placementId, const std::string& info) override {
        owner_.onAdClick(placementId, info);
    }
    void onReward(const std::string& info) override { owner_.onReward(info); }
    void onAdVideoClosedEvent(const std::string& info) override { owner_.onAdVideoClosedEvent(info); }
    void onAdClose(const std::string& placementId) override { owner_.onAdClose(placementId); }
    void startLoadingADSource(const std::string& info) override { owner_.startLoadingADSource(info); }
    void finishLoadingADSource(const std::string& info) override { owner_.finishLoadingADSource(info); }
    void failToLoadADSource(const std::string& code, const std::string& msg,
                            const std::string& info) override {
        owner_.failToLoadADSource(code, msg, info);
    }
    void startBiddingADSource(const std::string& info) override { owner_.startBiddingADSource(info); }
    void finishBiddingADSource(const std::string& info) override { owner_.finishBiddingADSource(info); }
    void failBiddingADSource(const std::string& code, const std::string& msg,
                             const std::string& info) override {
        owner_.failBiddingADSource(code, msg, info);
    }
    void onRewardedVideoAdAgainPlayStart(const std::string& info) override {
        owner_.onRewardedVideoAdAgainPlayStart(info);
    }
    void onRewardedVideoAdAgainPlayEnd(const std::string& info) override {
        owner_.onRewardedVideoAdAgainPlayEnd(info);
    }
    void onRewardedVideoAdAgainPlayClicked(const std::string& info) override {
        owner_.onRewardedVideoAdAgainPlayClicked(info);
    }
    void onAgainReward(const std::string& info) override { owner_.onAgainReward(info); }
    void onRewardedVideoAdAgainPlayFail(const std::string& code, const std::string& msg) override {
        owner_.onRewardedVideoAdAgainPlayFail(code, msg);
    }

private:
    RewardedAdManager& owner_;
};

// Logs each report of the download manager, on the SDK's thread (the log is thread-safe).
class RewardedAdManager::AdDownloadListener : public AdSdk::DownloadListener {
public:
    void onDownloadStart(const AdSdk::Download& d) override { Write("onDownloadStart", d, true, true); }
    void onDownloadUpdate(const AdSdk::Download& d) override { Write("onDownloadUpdate", d, true, true); }
    void onDownloadPause(const AdSdk::Download& d) override { Write("onDownloadPause", d, true, true); }
    void onDownloadFail(const AdSdk::Download& d) override { Write("onDownloadFail", d, true, true); }
    // A finished download has no current byte count, an installed app neither count.
    void onDownloadFinish(const AdSdk::Download& d) override { Write("onDownloadFinish", d, true, false); }
    void onInstalled(const AdSdk::Download& d) override { Write("onInstalled", d, false, false); }

private:
    static void Write(const char* event, const AdSdk::Download& d, bool total, bool current) {
        std::string line = std::string("Developer ") + event + "------->" + d.info;
        if (total) line += "\n, totalBytes: " + std::to_string(d.totalBytes);
        if (current) line += ", currBytes:" + std::to_string(d.currBytes);
        line += "\n, fileName: " + d.fileName + ", appName: " + d.appName;
        engine::Log::Info(line);
    }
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
    engine::Log::Info(std::string("Developer Version of the runtime: ") + engine::kEngineVersion);
    engine::Log::Info("Developer init sdk");
    engine::Log::Info(" Developer Screen size : {" + std::to_string(engine::Screen::width()) + ", " +
                      std::to_string(engine::Screen::height()) + "}");
    // The channel label, app id and app key go to the SDK only, never to the log.
    AdSdk& sdk = Sdk();
    const std::string channel = engine::Settings::GetString(kChannelKey, kChannelDefault);
    sdk.SetChannel(channel);
    sdk.SetSubChannel(channel);
    sdk.SetDebugLog(false);
    // Runs on the main thread for the stand-in; a real SDK posts it back through the host queue.
    sdk.GetUserLocation([&sdk](int location) {
        engine::Log::Info("Developer callback didGetUserLocation(): " + std::to_string(location));
        if (location == AdSdk::kLocationInEu && sdk.GetGDPRLevel() == AdSdk::kConsentUnknown)
            sdk.ShowGdprAuth();
    });
    // A new download listener replaces the last one; the SDK lets go of the old one first.
    auto downloads = std::make_unique<AdDownloadListener>();
    sdk.SetDownloadListener(downloads.get());
    downloads_ = std::move(downloads);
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

void RewardedAdManager::autoReadyForPlacementID() {
    AdSdk& sdk = Sdk();
    const std::string placement = mPlacementId_rewardvideo_all();
    sdk.SetLocalExtra(placement, {{"placement_custom_key", "placement_custom"}});
    sdk.EntryScenario(placement, showingScenario());
    engine::Log::Info(std::string("Developer isReady auto ....") +
                      (sdk.IsReady(placement) ? "True" : "False"));
    engine::Log::Info("Developer checkAutoAdStatus ...." + sdk.CheckAutoAdStatus(placement));
}

void RewardedAdManager::onAdLoad(const std::string& placementId) {
    engine::Log::Info("Developer callback onAdLoad :" + placementId);
}

void RewardedAdManager::onAdLoadFail(const std::string& placementId, const std::string& code,
                                     const std::string& msg) {
    engine::Log::Info("Developer callback onAdLoadFail : : " + placementId + "--erg.errorCode:" + code +
                      "--msg:" + msg);
}

void RewardedAdManager::onAdVideoStartEvent(const std::string& info) {
    engine::Log::Info("Developer onAdVideoStartEvent------->" + info);
}

void RewardedAdManager::onAdVideoEndEvent(const std::string& info) {
    engine::Log::Info("Developer onAdVideoEndEvent------->" + info);
}

void RewardedAdManager::onAdVideoPlayFail(const std::string& msg) {
    engine::Log::Info("Developer onAdVideoClosedEvent------->" + msg);
}

void RewardedAdManager::onAdClick(const std::string& placementId, const std::string& info) {
    engine::Log::Info("Developer callback onAdClick :" + placementId + "->" + info);
}

void RewardedAdManager::onReward(const std::string& info) {
    engine::Log::Info("Developer onReward------->" + info);
    Breward.store(true);
}

void RewardedAdManager::onAdVideoClosedEvent(const std::string& info) {
    engine::Log::Info("Developer onAdVideoClosedEvent------->" + info);
}

void RewardedAdManager::onAdClose(const std::string& placementId) {
    engine::Log::Info("Developer callback onAdClose :" + placementId);
}

void RewardedAdManager::startLoadingADSource(const std::string& info) {
    engine::Log::Info("Developer startLoadingADSource------->" + info);
}

void RewardedAdManager::finishLoadingADSource(const std::string& info) {
    engine::Log::Info("Developer finishLoadingADSource------->" + info);
}

void RewardedAdManager::failToLoadADSource(const std::string& code, const std::string& msg,
                                           const std::string& info) {
    engine::Log::Info("Developer failToLoadADSource------erg.errorCode:" + code +
                      "---erg.errorMessage:" + msg + "->" + info);
}

void RewardedAdManager::startBiddingADSource(const std::string& info) {
    engine::Log::Info("Developer startBiddingADSource------->" + info);
}

void RewardedAdManager::finishBiddingADSource(const std::string& info) {
    engine::Log::Info("Developer finishBiddingADSource------->" + info);
}

void RewardedAdManager::failBiddingADSource(const std::string& code, const std::string& msg,
                                            const std::string& info) {
    engine::Log::Info("Developer failBiddingADSource------erg.errorCode:" + code +
                      "---erg.errorMessage:" + msg + "->" + info);
}

void RewardedAdManager::onRewardedVideoAdAgainPlayStart(const std::string& info) {
    engine::Log::Info("Developer onRewardedVideoAdAgainPlayStart------->" + info);
}

void RewardedAdManager::onRewardedVideoAdAgainPlayEnd(const std::string& info) {
    engine::Log::Info("Developer onRewardedVideoAdAgainPlayEnd------->" + info);
}

void RewardedAdManager::onRewardedVideoAdAgainPlayClicked(const std::string& info) {
    engine::Log::Info("Developer onRewardedVideoAdAgainPlayClicked------->" + info);
}

void RewardedAdManager::onAgainReward(const std::string& info) {
    engine::Log::Info("Developer onAgainReward------->" + info);
}

void RewardedAdManager::onRewardedVideoAdAgainPlayFail(const std::string& code, const std::string& msg) {
    engine::Log::Info("Developer onRewardedVideoAdAgainPlayFail------code:" + code + "---message:" + msg);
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
