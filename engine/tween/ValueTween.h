#pragma once

#include <functional>

#include "engine/tween/Ease.h"

namespace engine {

// One code-started tween of a float from `from` to `to`; stepped by TweenManager.
class ValueTween {
public:
    using Setter = std::function<void(float)>;
    using Callback = std::function<void()>;
    using AlivePredicate = std::function<bool()>;

    ValueTween(float from, float to, float duration, Setter setter);

    ValueTween& SetEase(Ease ease);
    ValueTween& SetDelay(float seconds);
    ValueTween& OnComplete(Callback callback);
    // The tween stops silently (no setter, no completion) once this reports false.
    ValueTween& SetLink(AlivePredicate alive);

    // Advances by dt seconds; returns true once the tween is over (finished or killed).
    bool Step(float dt);
    void Kill() { killed_ = true; }

    float Value() const { return value_; }
    float Elapsed() const { return elapsed_; }
    bool IsDone() const { return finished_ || killed_; }
    bool IsFinished() const { return finished_; }

private:
    float from_;
    float to_;
    float duration_;
    float delay_ = 0.0f;
    float elapsed_ = 0.0f;
    float value_;
    Ease ease_ = Ease::Linear;
    Setter setter_;
    Callback onComplete_;
    AlivePredicate alive_;
    bool finished_ = false;
    bool killed_ = false;
};

}  // namespace engine
