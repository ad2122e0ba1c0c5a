#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/AnimatorTrack.h"

namespace engine {

class Transform;

// Puts a state's tracks on the children of an animated object. The first time a child's property is
// moved its value is kept as the rest pose; a property the tracks stop moving goes back to it once, so a
// limb moved by one state does not stay bent in the next (and code may move it afterwards).
class AnimatorPose {
public:
    // Samples `tracks` at normalized time t (already wrapped or held by the caller) below `root`.
    // A path that names no child is logged once (with `owner`) and skipped.
    void Apply(const Transform& root, const std::vector<AnimatorTrack>& tracks, float t,
               const std::string& owner);
    // Puts every moved property back to its rest pose.
    void Restore();

private:
    struct Target {
        Ref<Transform> transform;
        Vector3 rest;
        bool written = false;     // by the last Apply
        bool wasWritten = false;  // by the one before
        bool reportedMissing = false;
    };
    static Vector3 Read(const Transform& t, AnimatorTrack::Property p);
    static void Write(Transform& t, AnimatorTrack::Property p, Vector3 v);

    // Looked up by the track's own path without copying it each frame.
    struct Less {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return a.second != b.second ? a.second < b.second
                                        : std::string_view(a.first) < std::string_view(b.first);
        }
    };
    using Key = std::pair<std::string, AnimatorTrack::Property>;
    std::map<Key, Target, Less> targets_;
};

}  // namespace engine
