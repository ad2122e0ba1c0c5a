#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/render/AnimatorPlayback.h"
#include "engine/render/AnimatorPose.h"

namespace engine {

// Plays an animator controller on scaled time. States with sprite frames set the sprite of the
// SpriteRenderer on the same object to "<sprite><frame>" as they run; states with tracks move the
// named children (see AnimatorController::FromJson and AnimatorPose).
class Animator : public Behaviour {
public:
    struct StateInfo {
        std::string name;
        float normalizedTime = 0.0f;
        bool IsName(const std::string& n) const { return name == n; }
    };

    // Inline controller, as content writes it (see AnimatorController::FromJson). Children are moved
    // from the next Play, state change or frame on (content sets this before the children exist).
    void SetController(const nlohmann::json& controller);
    void SetController(AnimatorController controller);
    // Loads the controller from a content path (JSON).
    bool LoadController(const std::string& path);

    // A state entered by the change shows at once.
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const { return playback_.GetBool(name); }
    // Plays `state` from its start; unknown states are logged and ignored.
    void Play(const std::string& state, int layer = 0, float normalizedTime = 0.0f);
    float speed() const { return playback_.Speed(); }
    void SetSpeed(float s) { playback_.SetSpeed(s); }
    StateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    void OnStateFinished(AnimatorPlayback::StateEvent handler) {
        playback_.OnStateFinished(std::move(handler));
    }

    // Advances by dt (Update passes the frame's scaled delta).
    void Advance(float dt);
    void Update() override;

    AnimatorPlayback& playback() { return playback_; }
    static void RegisterComponent();

private:
    void ShowFrame();
    // The sprite frame and the children's pose of the current state.
    void ShowState();
    AnimatorPlayback playback_;
    AnimatorPose pose_;
    nlohmann::json controllerJson_;
    std::string controllerPath_;
};

}  // namespace engine
