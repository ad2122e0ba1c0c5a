#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/render/AnimatorController.h"

namespace engine {

// Runs an AnimatorController: the current state, its normalized time (which keeps growing
// past 1: 2.5 means two and a half passes), bool parameters, speed and state-finished events.
// Transitions are immediate, so the playback is never in a transition.
class AnimatorPlayback {
public:
    using StateEvent = std::function<void(const std::string& state)>;

    void SetController(AnimatorController controller);
    const AnimatorController& Controller() const { return controller_; }

    // Starts `state` from its beginning; false when the controller has no such state.
    bool Play(const std::string& state);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetSpeed(float speed) { speed_ = speed; }
    float Speed() const { return speed_; }

    void Update(float dt);

    const std::string& CurrentState() const { return current_; }
    bool IsName(const std::string& name) const { return current_ == name; }
    float NormalizedTime() const { return normalizedTime_; }
    bool IsInTransition() const { return false; }
    // Sprite frame of the current state for sprite-frame clips (0-based).
    int Frame() const;
    // Where in its pass the current state is, 0..1: a looping state wraps, a lasting one holds at 1.
    float PassTime() const;

    // Called once per entry of a state, when its normalized time first reaches 1.
    void OnStateFinished(StateEvent handler) { onFinished_ = std::move(handler); }
    // Called whenever a state is entered (by Play or a transition).
    void OnStateEntered(StateEvent handler) { onEntered_ = std::move(handler); }

private:
    void Enter(const std::string& state);
    void ApplyTransitions();

    AnimatorController controller_;
    std::map<std::string, bool> bools_;
    std::string current_;
    float normalizedTime_ = 0.0f;
    float speed_ = 1.0f;
    bool finishedSent_ = false;
    StateEvent onFinished_;
    StateEvent onEntered_;
};

}  // namespace engine
