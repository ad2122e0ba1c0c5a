/*
 * Plays the part of an AdSdk under a test's control: requests are noted in public fields, and
 * answers come from fields the test can set beforehand. The location and Init callbacks run at
 * once, inside the call and on the caller's thread. Listeners are kept as plain pointers until
 * Shutdown clears them, and the two helpers at the end raise events on them from a separate
 * thread.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/AdSdk.h"

namespace platform_test {

// An ad SDK whose video is ready or not as the test says; rewards come from a test thread.
class ScriptedAdSdk : public AdSdk {
public:
    bool ready = false;
    int location = 0;
    int consent = 0;
    int consentDialogs = 0;
    std::string appId;
    std::string appKey;
    std::vector<std::string> shows;
    std::vector<std::string> autoLoads;
    // Not owned. A later AddAutoLoad replaces the pointer, whatever its placement id, so events go
    // to the listener registered last.
    Listener* listener = nullptr;
    DownloadListener* downloads = nullptr;
    std::map<std::string, std::string> extra;
    std::string scenario;
    std::string status = "{\"isLoading\":true}";

    void SetChannel(const std::string&) override {}
    void SetSubChannel(const std::string&) override {}
    void SetDebugLog(bool) override {}
    void GetUserLocation(std::function<void(int)> known) override { known(location); }
    int GetGDPRLevel() override { return consent; }
    void ShowGdprAuth() override { ++consentDialogs; }
    void SetDownloadListener(DownloadListener* l) override { downloads = l; }
    void Init(const std::string& id, const std::string& key,
              std::function<void(bool, const std::string&)> done) override {
        appId = id;
        appKey = key;
        done(true, "");
    }
    void AddAutoLoad(const std::string& placementId, Listener* l) override {
        autoLoads.push_back(placementId);
        listener = l;
    }
    void RemoveAutoLoad(const std::string&) override {}
    bool IsReady(const std::string&) override { return ready; }
    void SetLocalExtra(const std::string&, const std::map<std::string, std::string>& e) override {
        extra = e;
    }
    void EntryScenario(const std::string&, const std::string& s) override { scenario = s; }
    std::string CheckAutoAdStatus(const std::string&) override { return status; }
    void Show(const std::string& placementId, const std::string& scenario) override {
        // The id and scenario are joined by one space, so "p" and "s" are recorded as "p s".
        shows.push_back(placementId + " " + scenario);
    }
    void Shutdown() override {
        listener = nullptr;
        downloads = nullptr;
    }

    // Raises events on the listeners from another thread, which has finished when this returns.
    void RaiseFromThread(const std::function<void(Listener&, DownloadListener&)>& raise) {
        // Both pointers are dereferenced even if raise uses one of them, so both listeners must be
        // registered first.
        Listener* l = listener;
        DownloadListener* d = downloads;
        std::thread t([&] { raise(*l, *d); });
        t.join();
    }

    // `count` rewards from another thread, which has finished when this returns.
    void RewardFromThread(int count = 1) {
        // Needs just the ad listener, not the download one. The rewards come one after another on
        // a single thread, and a count of 0 raises none.
        Listener* l = listener;
        std::thread t([l, count] {
            for (int i = 0; i < count; ++i) l->onReward("{}");
        });
        t.join();
    }
};

}  // namespace platform_test
