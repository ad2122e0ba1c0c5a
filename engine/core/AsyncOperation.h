#pragma once

#include <functional>
#include <vector>

namespace engine {

// A job the engine finishes over several frames (level loads). progress() runs from 0 to 1; while
// allowSceneActivation is false a level load holds at 0.9 without finishing.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation() const { return allowSceneActivation_; }
    void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
    // Called once when the operation is done (at once if it already is).
    void OnCompleted(std::function<void()> callback);

    // For the engine.
    void SetProgress(float p) { progress_ = p; }
    void Complete();

private:
    float progress_ = 0;
    bool done_ = false;
    bool allowSceneActivation_ = true;
    std::vector<std::function<void()>> completed_;
};

}  // namespace engine
