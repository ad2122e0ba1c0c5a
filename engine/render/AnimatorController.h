#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/AnimatorTrack.h"

namespace engine {

// The states of an animator and the bool-driven transitions between them, as content describes them.
struct AnimatorController {
    struct State {
        std::string name;
        float length = 1.0f;  // seconds of one pass at speed 1
        bool loop = true;
        std::string sprite;                 // frame prefix for sprite-frame clips; "" when the rig draws it
        int frames = 0;                     // number of sprite frames ("<sprite><index>")
        std::vector<AnimatorTrack> tracks;  // children moved while the state runs
    };
    // Taken when every condition holds; `from` empty means from any state.
    struct Transition {
        std::string from;
        std::string to;
        std::vector<std::pair<std::string, bool>> conditions;
    };

    std::vector<State> states;
    std::vector<Transition> transitions;
    std::string defaultState;

    const State* Find(const std::string& name) const;
    // {"default": "Idle", "states": [{"name", "length", "loop", "sprite", "frames", "tracks"}],
    //  "transitions": [{"from", "to", "when": {"Walk": true}}]}
    // "tracks" (optional) lists keyframed child motion, each as AnimatorTrack::FromJson reads it; a
    // looping state repeats its tracks every pass, a lasting one holds their values at its end.
    // A value of the wrong type is logged; the states read before it are kept. A track that cannot be
    // used is logged and left out; its state keeps the others.
    static AnimatorController FromJson(const nlohmann::json& j);

private:
    static void Read(const nlohmann::json& j, AnimatorController& c);
};

}  // namespace engine
