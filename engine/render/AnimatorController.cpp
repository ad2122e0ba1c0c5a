/*
 * Builds an animator controller from JSON and looks up its states by name. FromJson is the entry
 * point and handles errors, while Read fills the controller in place so that whatever was read
 * before an exception survives. States are read before transitions, so a wrongly typed state field
 * ends the reading of later states and all transitions.
 */
#include "engine/render/AnimatorController.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"

namespace engine {

// Linear search in which the first of several equal names wins. The pointer refers into states, so
// it must not outlive that container or a change to it.
const AnimatorController::State* AnimatorController::Find(const std::string& name) const {
    for (const State& s : states) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

AnimatorController AnimatorController::FromJson(const nlohmann::json& j) {
    AnimatorController c;
    if (!j.is_object()) return c;
    try {
        Read(j, c);
    } catch (const std::exception& e) {
        // A value of the wrong type: what was read before it stays.
        Log::Error(std::string("AnimatorController: bad controller: ") + e.what());
    }
    // With states "idle" and "run" and no default given, "idle" is used. A default naming an
    // unknown state is not replaced.
    if (c.defaultState.empty() && !c.states.empty()) c.defaultState = c.states.front().name;
    return c;
}

void AnimatorController::Read(const nlohmann::json& j, AnimatorController& c) {
    c.defaultState = j.value("default", std::string());
    if (auto it = j.find("states"); it != j.end() && it->is_array()) {
        for (const auto& s : *it) {
            if (!s.is_object()) continue;
            State st;
            st.name = s.value("name", std::string());
            // value() falls back only when the key is absent; a value of the wrong type, such as a
            // string here, throws and is caught in FromJson.
            st.length = s.value("length", 1.0f);
            st.loop = s.value("loop", true);
            st.sprite = s.value("sprite", std::string());
            if (auto f = s.find("frames"); f != s.end()) st.frames = JsonNumber::Get<int>(*f);
            if (auto tracks = s.find("tracks"); tracks != s.end() && tracks->is_array()) {
                for (const auto& t : *tracks) {
                    // Caught per track, so one bad track costs neither the state nor its other
                    // tracks.
                    try {
                        st.tracks.push_back(AnimatorTrack::FromJson(t));
                    } catch (const std::exception& e) {
                        Log::Error("AnimatorController: state " + st.name + ": " + e.what());
                    }
                }
            }
            if (!st.name.empty()) c.states.push_back(st);
        }
    }
    if (auto it = j.find("transitions"); it != j.end() && it->is_array()) {
        for (const auto& t : *it) {
            if (!t.is_object()) continue;
            Transition tr;
            tr.from = t.value("from", std::string());
            tr.to = t.value("to", std::string());
            if (auto w = t.find("when"); w != t.end() && w->is_object()) {
                for (auto& [k, v] : w->items()) {
                    // Entries that are not booleans are left out of the conditions.
                    if (v.is_boolean()) tr.conditions.emplace_back(k, v.get<bool>());
                }
            }
            // A transition needs a target, but a missing "from" is kept as an empty string.
            if (!tr.to.empty()) c.transitions.push_back(tr);
        }
    }
}

}  // namespace engine
