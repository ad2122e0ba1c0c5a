/*
 * Keeps completion callbacks until Complete runs them once, in the order they were added.
 */
#include "engine/core/AsyncOperation.h"

#include <utility>

namespace engine {

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (!callback) return;
    if (done_)
        callback();
    else
        completed_.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
    // A repeated call does nothing, so callbacks can't run twice.
    if (done_) return;
    progress_ = 1;
    done_ = true;
    // The loop walks a local list and touches no member. As done_ is already set, a callback
    // registered from inside another runs at once.
    auto callbacks = std::move(completed_);
    completed_.clear();
    for (auto& cb : callbacks) cb();
}

}  // namespace engine
