/*
 * Keeps one action while a rewarded video is asked for; a new request replaces it, and the payout
 * call runs it.
 */
#include "platform/AdManager.h"

#include "engine/core/Log.h"
#include "platform/AnalyticsMono.h"
#include "platform/RewardedAdManager.h"
#include "platform/StartedComponent.h"

AdManager* AdManager::instance() {
    return StartedComponent<AdManager>().get();
}

void AdManager::Start() {
    StartedComponent<AdManager>() = this;
}

void AdManager::OnDestroy() {
    // Only the registered component empties the slot, so destroying an older one leaves its
    // successor in place.
    if (StartedComponent<AdManager>().get() == this) StartedComponent<AdManager>().reset();
}

bool AdManager::ShowAd(std::function<void()> back) {
    backaction = std::move(back);
    if (RewardedAdManager* ads = RewardedAdManager::Instance()) {
        ads->ShowAD();
    } else {
        engine::Log::Error("AdManager.ShowAd: no RewardedAdManager started");
    }
    return true;
}

void AdManager::ShowAdBack() {
    if (backaction) backaction();
    AnalyticsMono::AddAD("");
}
