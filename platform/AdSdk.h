#pragma once

#include <functional>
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
    virtual void Init(const std::string& appId, const std::string& appKey,
                      std::function<void(bool ok, const std::string& msg)> done) = 0;
    virtual void AddAutoLoad(const std::string& placementId, Listener* listener) = 0;
    virtual void RemoveAutoLoad(const std::string& placementId) = 0;
    virtual bool IsReady(const std::string& placementId) = 0;
    virtual void Show(const std::string& placementId, const std::string& scenario) = 0;
    // No callback comes after this returns: the SDK's threads are joined and the listener dropped.
    virtual void Shutdown() = 0;
};
