#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "platform/AdSdk.h"

// The ad SDK on a machine without one: a registered placement "loads" on a thread of its own (its
// one ad source loading and bidding first), and a shown video "plays" on another, calling start,
// end, reward and close from there. Nobody clicks, watches again or downloads an advertised app here,
// so those events never come. Every thread is joined before the next starts, on Shutdown and on
// destruction.
class AdSdkStandIn : public AdSdk {
public:
    ~AdSdkStandIn() override;

    void SetChannel(const std::string&) override {}
    void SetSubChannel(const std::string&) override {}
    void SetDebugLog(bool) override {}
    void GetUserLocation(std::function<void(int)> known) override;
    int GetGDPRLevel() override { return 0; }
    void ShowGdprAuth() override {}
    // No advertised app is downloaded here, so the listener is never called.
    void SetDownloadListener(DownloadListener*) override {}
    void Init(const std::string& appId, const std::string& appKey,
              std::function<void(bool ok, const std::string& msg)> done) override;
    void AddAutoLoad(const std::string& placementId, Listener* listener) override;
    void RemoveAutoLoad(const std::string& placementId) override;
    bool IsReady(const std::string& placementId) override;
    // The stand-in asks no ad network for anything: extras and scenarios have no one to go to.
    void SetLocalExtra(const std::string&, const std::map<std::string, std::string>&) override {}
    void EntryScenario(const std::string&, const std::string&) override {}
    // {"isLoading":...,"isReady":...} for the registered placement.
    std::string CheckAutoAdStatus(const std::string& placementId) override;
    void Show(const std::string& placementId, const std::string& scenario) override;
    void Shutdown() override;

    // Waits for the SDK's thread to finish its work.
    void Join();

private:
    void Run(std::function<void()> work);
    // The load of the next video, on the SDK's thread with the lock held.
    void LoadLocked(const std::string& placementId);

    std::mutex mutex_;
    std::thread worker_;
    std::string placement_;
    Listener* listener_ = nullptr;
    std::atomic<bool> ready_{false};
};
