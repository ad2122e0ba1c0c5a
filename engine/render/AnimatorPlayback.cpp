/*
 * Steps a state machine through time: SetBool stores a parameter and at once follows the
 * transitions it allows, while Update only advances the clock of the current state. Every change
 * of state passes through Enter, which restarts the clock and rearms the finished event. PassTime
 * folds that growing clock into one pass, and Frame turns the pass into a sprite index.
 */
#include "engine/render/AnimatorPlayback.h"

#include <cmath>

namespace engine {

void AnimatorPlayback::SetController(AnimatorController controller) {
    controller_ = std::move(controller);
    current_.clear();
    normalizedTime_ = 0.0f;
    // Bools and speed carry over from the previous controller; transitions are not tested here,
    // but at the next SetBool.
    if (!controller_.defaultState.empty()) Enter(controller_.defaultState);
}

bool AnimatorPlayback::Play(const std::string& state) {
    if (!controller_.Find(state)) return false;
    Enter(state);
    return true;
}

void AnimatorPlayback::SetBool(const std::string& name, bool value) {
    bools_[name] = value;
    ApplyTransitions();
}

bool AnimatorPlayback::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void AnimatorPlayback::Enter(const std::string& state) {
    current_ = state;
    normalizedTime_ = 0.0f;
    finishedSent_ = false;
    if (onEntered_) onEntered_(state);
}

// Takes the first transition in list order that fits, then tests again from the state just
// entered, so one SetBool can cross several states.
void AnimatorPlayback::ApplyTransitions() {
    // A bounded number of hops guards against transition cycles in content.
    for (int hop = 0; hop < 8; ++hop) {
        const AnimatorController::Transition* taken = nullptr;
        for (const auto& t : controller_.transitions) {
            if (!t.from.empty() && t.from != current_) continue;
            // Without this, an any-state transition would restart its own target on each hop.
            if (t.to == current_) continue;
            // A transition without conditions is never taken.
            bool ok = !t.conditions.empty();
            for (const auto& [name, value] : t.conditions) ok = ok && GetBool(name) == value;
            if (ok) {
                taken = &t;
                break;
            }
        }
        if (!taken || !controller_.Find(taken->to)) return;
        Enter(taken->to);
    }
}

void AnimatorPlayback::Update(float dt) {
    const AnimatorController::State* state = controller_.Find(current_);
    if (!state) return;
    float length = state->length > 0.0f ? state->length : 1.0f;
    // With dt 0.5, speed 1 and length 2 this adds 0.25.
    normalizedTime_ += dt * speed_ / length;
    if (!finishedSent_ && normalizedTime_ >= 1.0f) {
        // Set before the handler runs: a handler that calls Play clears it again through Enter,
        // and the new state keeps its own event. The name is copied because Play would also change
        // current_ under the handler.
        finishedSent_ = true;
        std::string name = current_;
        if (onFinished_) onFinished_(name);
    }
}

float AnimatorPlayback::PassTime() const {
    const AnimatorController::State* state = controller_.Find(current_);
    if (!state) return 0.0f;
    // A clip far shorter than a frame runs its time out of range: a loop then has no place within it.
    if (!std::isfinite(normalizedTime_)) return state->loop ? 0.0f : 1.0f;
    // 2.25 becomes 0.25; floor also brings a negative time into the pass, -0.25 becoming 0.75.
    if (state->loop) return normalizedTime_ - std::floor(normalizedTime_);
    return normalizedTime_ >= 1.0f ? 1.0f : (normalizedTime_ < 0.0f ? 0.0f : normalizedTime_);
}

int AnimatorPlayback::Frame() const {
    const AnimatorController::State* state = controller_.Find(current_);
    if (!state || state->frames <= 0) return 0;
    const float t = PassTime();
    if (!state->loop && t >= 1.0f) return state->frames - 1;
    int frame = static_cast<int>(t * static_cast<float>(state->frames));
    // With 4 frames, 0.5 gives frame 2. The upper clamp covers a pass time that rounds to exactly
    // 1.
    return frame < 0 ? 0 : (frame >= state->frames ? state->frames - 1 : frame);
}

}  // namespace engine
