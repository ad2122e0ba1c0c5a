/*
 * Moves a float between two values over time, handing each new value to a setter until the tween
 * finishes or is killed.
 */
#include "engine/tween/ValueTween.h"

#include <algorithm>

namespace engine {

ValueTween::ValueTween(float from, float to, float duration, Setter setter)
    : from_(from), to_(to), duration_(std::max(0.0f, duration)), value_(from), setter_(std::move(setter)) {}

ValueTween& ValueTween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

ValueTween& ValueTween::SetDelay(float seconds) {
    delay_ = std::max(0.0f, seconds);
    return *this;
}

ValueTween& ValueTween::OnComplete(Callback callback) {
    onComplete_ = std::move(callback);
    return *this;
}

ValueTween& ValueTween::SetLink(AlivePredicate alive) {
    alive_ = std::move(alive);
    return *this;
}

bool ValueTween::Step(float dt) {
    if (IsDone()) return true;
    // Checked before the setter runs, so nothing is written for a dead owner and onComplete_ is
    // not called.
    if (alive_ && !alive_()) {
        killed_ = true;
        return true;
    }
    elapsed_ += dt;
    if (elapsed_ < delay_) return false;
    // Progress excludes the delay: delay 0.5, duration 2 and elapsed 1.5 give 0.5. A zero duration
    // completes on the first step past the delay.
    float t = duration_ > 0.0f ? (elapsed_ - delay_) / duration_ : 1.0f;
    bool done = t >= 1.0f;
    value_ = done ? to_ : from_ + (to_ - from_) * Evaluate(ease_, t);
    if (setter_) setter_(value_);
    // The setter may have killed the tween, which then ends without its callback.
    if (done && !killed_) {
        finished_ = true;
        // Moved out first: the callback may start new tweens or drop this one.
        Callback cb = std::move(onComplete_);
        if (cb) cb();
    }
    return IsDone();
}

}  // namespace engine
