#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

// The advertising-mediation SDK as the game drives it: one auto-loaded rewarded placement.
// Its callbacks may come from the SDK's own threads.
class AdSdk {
public:
    // The rewarded auto-video events, by role.
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void onAdLoad(const std::string& placementId) = 0;
        virtual void onAdLoadFail(const std::string& placementId, const std::string& code,
                                  const std::string& msg) = 0;
        virtual void onAdVideoStartEvent(const std::string& info) = 0;
        virtual void onAdVideoEndEvent(const std::string& info) = 0;
        virtual void onAdVideoPlayFail(const std::string& msg) = 0;
        virtual void onAdClick(const std::string& placementId, const std::string& info) = 0;
        virtual void onReward(const std::string& info) = 0;
        virtual void onAdVideoClosedEvent(const std::string& info) = 0;

        // The placement closed, the ad sources behind it loading and bidding, and a video watched
        // again. A listener that has no use for them keeps these empty bodies.
        virtual void onAdClose(const std::string& /*placementId*/) {}
        virtual void startLoadingADSource(const std::string& /*info*/) {}
        virtual void finishLoadingADSource(const std::string& /*info*/) {}
        virtual void failToLoadADSource(const std::string& /*code*/, const std::string& /*msg*/,
                                        const std::string& /*info*/) {}
        virtual void startBiddingADSource(const std::string& /*info*/) {}
        virtual void finishBiddingADSource(const std::string& /*info*/) {}
        virtual void failBiddingADSource(const std::string& /*code*/, const std::string& /*msg*/,
                                         const std::string& /*info*/) {}
        virtual void onRewardedVideoAdAgainPlayStart(const std::string& /*info*/) {}
        virtual void onRewardedVideoAdAgainPlayEnd(const std::string& /*info*/) {}
        virtual void onRewardedVideoAdAgainPlayClicked(const std::string& /*info*/) {}
        virtual void onAgainReward(const std::string& /*info*/) {}
        virtual void onRewardedVideoAdAgainPlayFail(const std::string& /*code*/, const std::string& /*msg*/) {
        }
    };

    // A download started by an advertisement (an advertised app), as the download manager reports it.
    struct Download {
        std::string info;  // the callback information as JSON
        int64_t totalBytes = 0;
        int64_t currBytes = 0;
        std::string fileName;
        std::string appName;
    };
    class DownloadListener {
    public:
        virtual ~DownloadListener() = default;
        virtual void onDownloadStart(const Download& d) = 0;
        virtual void onDownloadUpdate(const Download& d) = 0;
        virtual void onDownloadPause(const Download& d) = 0;
        virtual void onDownloadFail(const Download& d) = 0;
        virtual void onDownloadFinish(const Download& d) = 0;
        virtual void onInstalled(const Download& d) = 0;
    };

    // The location code of a user inside the European Union, and the unknown consent level.
    static constexpr int kLocationInEu = 1;
    static constexpr int kConsentUnknown = 2;

    virtual ~AdSdk() = default;
    virtual void SetChannel(const std::string& channel) = 0;
    virtual void SetSubChannel(const std::string& channel) = 0;
    virtual void SetDebugLog(bool on) = 0;
    virtual void GetUserLocation(std::function<void(int)> known) = 0;
    virtual int GetGDPRLevel() = 0;
    virtual void ShowGdprAuth() = 0;
    // The download manager's listener; none (null) stops its reports.
    virtual void SetDownloadListener(DownloadListener* listener) = 0;
    virtual void Init(const std::string& appId, const std::string& appKey,
                      std::function<void(bool ok, const std::string& msg)> done) = 0;
    virtual void AddAutoLoad(const std::string& placementId, Listener* listener) = 0;
    virtual void RemoveAutoLoad(const std::string& placementId) = 0;
    virtual bool IsReady(const std::string& placementId) = 0;
    // Extra key-values the placement carries with its next requests.
    virtual void SetLocalExtra(const std::string& placementId,
                               const std::map<std::string, std::string>& extra) = 0;
    // Tells the SDK that the player has reached the scenario where the placement may show.
    virtual void EntryScenario(const std::string& placementId, const std::string& scenario) = 0;
    // The SDK's status text for the placement.
    virtual std::string CheckAutoAdStatus(const std::string& placementId) = 0;
    virtual void Show(const std::string& placementId, const std::string& scenario) = 0;
    // No callback comes after this returns: the SDK's threads are joined and the listeners dropped.
    virtual void Shutdown() = 0;
};
