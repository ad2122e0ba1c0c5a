/*
 * Plays the ad SDK's part by itself: adding a placement reports a load, and showing it reports a
 * fully watched video with its reward, then loads the next. These callbacks run on a worker
 * thread, one job at a time, while Init and the location query answer on the caller's thread. A
 * single placement and listener are held, so a later AddAutoLoad replaces both.
 */
#include "platform/AdSdkStandIn.h"

namespace {

// The callback information of the stand-in's one ad source.
std::string SourceInfo(const std::string& placementId) {
    return "{\"placement\":\"" + placementId + "\",\"adsource\":\"stand-in\"}";
}

}  // namespace

AdSdkStandIn::~AdSdkStandIn() {
    Shutdown();
}

void AdSdkStandIn::GetUserLocation(std::function<void(int)> known) {
    // Answers before returning, with a code other than kLocationInEu.
    if (known) known(0);
}

void AdSdkStandIn::Init(const std::string&, const std::string&,
                        std::function<void(bool ok, const std::string& msg)> done) {
    if (done) done(true, std::string());
}

void AdSdkStandIn::Join() {
    // The thread is moved out under the lock but joined without it, because the job needs mutex_
    // to finish.
    std::thread finished;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        finished = std::move(worker_);
    }
    if (finished.joinable()) finished.join();
}

void AdSdkStandIn::Run(std::function<void()> work) {
    // Assigning to a std::thread that is still joinable ends the program, so the previous job is
    // waited for first.
    Join();
    std::lock_guard<std::mutex> lock(mutex_);
    worker_ = std::thread(std::move(work));
}

// The caller holds mutex_, also during the callbacks. A listener must not call IsReady or another
// locking method from them, as the mutex is not recursive.
void AdSdkStandIn::LoadLocked(const std::string& placementId) {
    const std::string source = SourceInfo(placementId);
    if (listener_ != nullptr) {
        listener_->startLoadingADSource(source);
        listener_->startBiddingADSource(source);
        listener_->finishBiddingADSource(source);
        listener_->finishLoadingADSource(source);
    }
    ready_ = true;
    if (listener_ != nullptr) listener_->onAdLoad(placementId);
}

void AdSdkStandIn::AddAutoLoad(const std::string& placementId, Listener* listener) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        placement_ = placementId;
        listener_ = listener;
    }
    Run([this, placementId] {
        std::lock_guard<std::mutex> lock(mutex_);
        LoadLocked(placementId);
    });
}

void AdSdkStandIn::RemoveAutoLoad(const std::string& placementId) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (placement_ == placementId) placement_.clear();
}

bool AdSdkStandIn::IsReady(const std::string& placementId) {
    std::lock_guard<std::mutex> lock(mutex_);
    return ready_ && placement_ == placementId;
}

std::string AdSdkStandIn::CheckAutoAdStatus(const std::string& placementId) {
    std::lock_guard<std::mutex> lock(mutex_);
    // After a removal placement_ is empty and must not match an empty id. A removed placement is
    // neither loading nor ready; a registered one is one or the other.
    const bool registered = !placement_.empty() && placement_ == placementId;
    const bool ready = registered && ready_;
    return std::string("{\"isLoading\":") + (registered && !ready ? "true" : "false") +
           ",\"isReady\":" + (ready ? "true" : "false") + "}";
}

void AdSdkStandIn::Show(const std::string& placementId, const std::string& scenario) {
    // A placement that is not ready is ignored without any callback, not even a play failure.
    if (!IsReady(placementId)) return;
    ready_ = false;
    // The reward comes before the close. If the placement is removed before this job gets the
    // lock, the video still plays out but no next one loads.
    Run([this, placementId, scenario] {
        std::lock_guard<std::mutex> lock(mutex_);
        if (listener_ == nullptr) return;
        const std::string info = "{\"placement\":\"" + placementId + "\",\"scenario\":\"" + scenario + "\"}";
        listener_->onAdVideoStartEvent(info);
        listener_->onAdVideoEndEvent(info);
        listener_->onReward(info);
        listener_->onAdVideoClosedEvent(info);
        listener_->onAdClose(placementId);
        // The next video loads at once.
        if (!placement_.empty()) LoadLocked(placementId);
    });
}

void AdSdkStandIn::Shutdown() {
    // Joining first lets a running job finish its callbacks while the listener is still set.
    Join();
    std::lock_guard<std::mutex> lock(mutex_);
    listener_ = nullptr;
    placement_.clear();
    ready_ = false;
}
