/*
 * Connects an AnimatorPlayback, which tracks state and time, to what is seen on the object. Each
 * change goes to playback_ first; ShowFrame then sets the sprite and ShowState also poses the
 * children, both reading the state back from playback_. Update drives this once per frame through
 * Advance. The controller arrives as JSON, as a built object or from a content path.
 */
#include "engine/render/Animator.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Resources.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

// Keeps the JSON so that the registered "controller" field can hand it back. Only the sprite is
// shown here, as the children to pose may not exist yet.
void Animator::SetController(const nlohmann::json& controller) {
    controllerJson_ = controller;
    playback_.SetController(AnimatorController::FromJson(controller));
    ShowFrame();
}

void Animator::SetController(AnimatorController controller) {
    playback_.SetController(std::move(controller));
    ShowFrame();
}

bool Animator::LoadController(const std::string& path) {
    // The path is stored even if loading then fails. In that case the previous controller stays in
    // place.
    controllerPath_ = path;
    std::optional<std::string> text = Resources::LoadText(path);
    if (!text) return false;
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded()) {
        Log::Error("Animator: malformed controller " + path);
        return false;
    }
    SetController(j);
    return true;
}

void Animator::SetBool(const std::string& name, bool value) {
    // The name is taken before the change, so that a transition made by SetBool can be noticed and
    // shown without waiting for the next Update.
    const std::string before = playback_.CurrentState();
    playback_.SetBool(name, value);
    if (playback_.CurrentState() != before) ShowState();
}

// The layer argument is ignored.
void Animator::Play(const std::string& state, int, float normalizedTime) {
    if (!playback_.Play(state)) {
        Log::Warning("Animator: no state " + state + " on " + gameObject()->name());
        return;
    }
    if (normalizedTime > 0.0f) {
        const AnimatorController::State* s = playback_.Controller().Find(state);
        // Turns a fraction of the state into a time step, divided by speed to offset playback's
        // own scaling: 0.5 of a state of length 2 at speed 2 gives a step of 0.5. A speed of 0 is
        // replaced by 1 to avoid dividing by zero.
        playback_.Update(normalizedTime * (s ? s->length : 1.0f) /
                         (playback_.Speed() != 0 ? playback_.Speed() : 1.0f));
    }
    ShowState();
}

Animator::StateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    return StateInfo{playback_.CurrentState(), playback_.NormalizedTime()};
}

bool Animator::IsInTransition(int) const {
    return playback_.IsInTransition();
}

void Animator::Advance(float dt) {
    playback_.Update(dt);
    ShowState();
}

void Animator::Update() {
    Advance(Time::deltaTime());
}

// Sprite "run" at frame 3 becomes "run3". A state without a sprite or frames leaves the renderer
// as it is.
void Animator::ShowFrame() {
    const AnimatorController::State* s = playback_.Controller().Find(playback_.CurrentState());
    if (!s || s->sprite.empty() || s->frames <= 0) return;
    if (auto* r = GetComponent<SpriteRenderer>())
        r->SetSpriteName(s->sprite + std::to_string(playback_.Frame()));
}

void Animator::ShowState() {
    ShowFrame();
    const AnimatorController::State* s = playback_.Controller().Find(playback_.CurrentState());
    // An empty track list for when no state is current, so the pose is still applied. Being
    // static, it can be bound by reference without a copy.
    static const std::vector<AnimatorTrack> kNone;
    pose_.Apply(*transform(), s ? s->tracks : kNone, playback_.PassTime(), gameObject()->name());
}

void Animator::RegisterComponent() {
    ComponentRegistry::Instance()
        .Register<Animator>("Animator")
        .Field<nlohmann::json>(
            "controller", [](const Animator& a) { return a.controllerJson_; },
            [](Animator& a, nlohmann::json j) { a.SetController(j); })
        .Field<std::string>(
            "controllerPath", [](const Animator& a) { return a.controllerPath_; },
            // Copies of an animator with an inline controller carry an empty path: nothing to load.
            [](Animator& a, std::string p) {
                if (!p.empty()) a.LoadController(p);
            })
        .Field<float>(
            "speed", [](const Animator& a) { return a.speed(); },
            [](Animator& a, float s) { a.SetSpeed(s); });
}

}  // namespace engine
