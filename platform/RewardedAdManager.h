#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "platform/AdSdk.h"

// Drives the ad SDK's one rewarded placement and carries its reward from the SDK's thread to
// the main thread, where VelmarInterface grants it.
class RewardedAdManager : public engine::MonoBehaviour {
public:
    // Settings (key, default). The keys are handed to the SDK only, never logged.
    static constexpr const char* kAppIdKey = "ad_app_id";
    static constexpr const char* kAppIdDefault = "a5f3c2e9b1d470";
    static constexpr const char* kAppKeyKey = "ad_app_key";
    static constexpr const char* kAppKeyDefault = "3f9d2b7c61e84a05b9c2d71e6a4f8b30";
    static constexpr const char* kChannelKey = "ad_channel";
    static constexpr const char* kChannelDefault = "shelter";
    static constexpr const char* kPlacementKey = "ad_placement_id";
    static constexpr const char* kPlacementDefault = "b5f3c2e9b1d471";
    static constexpr const char* kScenarioKey = "ad_scenario_id";
    static constexpr const char* kScenarioDefault = "f5f3c2e9b1d472";

    // The one component, set when it starts.
    static RewardedAdManager* Instance();
    // The SDK the component drives: the stand-in unless a test installed another.
    static AdSdk& Sdk();
    static void SetSdk(std::unique_ptr<AdSdk> sdk);

    static std::string mPlacementId_rewardvideo_all();
    static std::string showingScenario();

    RewardedAdManager();
    ~RewardedAdManager() override;

    // Set by the SDK's reward callback, taken by the per-frame step.
    std::atomic<bool> Breward{false};

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void initSDK();
    void addAutoLoadAdPlacementID();
    // Always false: shows the placement's video when one is ready, else asks for the next one.
    bool ShowAD();
    void showAutoAd();
    void removeAutoLoadAdPlacementID();
    // A status probe: marks the placement, enters the scenario, and logs whether a video is ready
    // and the SDK's status text.
    void autoReadyForPlacementID();

    // The rewarded auto-video handlers; they run on the SDK's thread, and all but onReward only log.
    void onAdLoad(const std::string& placementId);
    void onAdLoadFail(const std::string& placementId, const std::string& code, const std::string& msg);
    void onAdVideoStartEvent(const std::string& info);
    void onAdVideoEndEvent(const std::string& info);
    void onAdVideoPlayFail(const std::string& msg);
    void onAdClick(const std::string& placementId, const std::string& info);
    void onReward(const std::string& info);
    void onAdVideoClosedEvent(const std::string& info);
    void onAdClose(const std::string& placementId);
    void startLoadingADSource(const std::string& info);
    void finishLoadingADSource(const std::string& info);
    void failToLoadADSource(const std::string& code, const std::string& msg, const std::string& info);
    void startBiddingADSource(const std::string& info);
    void finishBiddingADSource(const std::string& info);
    void failBiddingADSource(const std::string& code, const std::string& msg, const std::string& info);
    void onRewardedVideoAdAgainPlayStart(const std::string& info);
    void onRewardedVideoAdAgainPlayEnd(const std::string& info);
    void onRewardedVideoAdAgainPlayClicked(const std::string& info);
    void onAgainReward(const std::string& info);
    void onRewardedVideoAdAgainPlayFail(const std::string& code, const std::string& msg);

    // The download manager's listener: logs each report of a download started by an advertisement.
    class AdDownloadListener;

private:
    class Handlers;
    std::unique_ptr<Handlers> handlers_;
    std::unique_ptr<AdDownloadListener> downloads_;
};
