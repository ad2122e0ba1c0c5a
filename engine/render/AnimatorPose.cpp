/*
 * Moves the children of an animated object and remembers how they stood before. Apply resolves
 * each track to a cached target, one per path and property, writes the sampled value, then resets
 * the targets that dropped out since the previous call. The written flags carry this from one
 * Apply to the next, so it has to see the track list of each new state, even an empty one.
 */
#include "engine/render/AnimatorPose.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

Vector3 AnimatorPose::Read(const Transform& t, AnimatorTrack::Property p) {
    switch (p) {
        case AnimatorTrack::Property::Position:
            return t.localPosition();
        case AnimatorTrack::Property::Rotation:
            return t.localEulerAngles();
        case AnimatorTrack::Property::Scale:
            return t.localScale();
    }
    return {};
}

void AnimatorPose::Write(Transform& t, AnimatorTrack::Property p, Vector3 v) {
    switch (p) {
        case AnimatorTrack::Property::Position:
            t.SetLocalPosition(v);
            break;
        case AnimatorTrack::Property::Rotation:
            t.SetLocalEulerAngles(v);
            break;
        case AnimatorTrack::Property::Scale:
            t.SetLocalScale(v);
            break;
    }
}

void AnimatorPose::Apply(const Transform& root, const std::vector<AnimatorTrack>& tracks, float t,
                         const std::string& owner) {
    // Shifts the flags by one call before any track is written; the last loop compares the two.
    for (auto& [key, target] : targets_) {
        target.wasWritten = target.written;
        target.written = false;
    }
    for (const AnimatorTrack& track : tracks) {
        const std::pair<std::string_view, AnimatorTrack::Property> key(track.path(), track.property());
        auto it = targets_.find(key);
        // The owning key, with its string copy, is built only the first time a path and property
        // are met.
        if (it == targets_.end()) it = targets_.emplace(Key(track.path(), track.property()), Target{}).first;
        Target& target = it->second;
        Transform* child = target.transform.get();
        if (child == nullptr) {
            child = root.Find(track.path());
            // The search is repeated on each Apply while the child is missing, so one added later
            // is picked up; only the error is limited to once.
            if (child == nullptr) {
                if (!target.reportedMissing)
                    Log::Error("Animator: no child " + track.path() + " below " + owner);
                target.reportedMissing = true;
                continue;
            }
            // A child found again after its predecessor went away starts from its own pose.
            target.transform = child;
            // Must be read before the first Write, or the rest pose would already hold an animated
            // value.
            target.rest = Read(*child, track.property());
        }
        Write(*child, track.property(), track.Sample(t, target.rest));
        target.written = true;
    }
    for (auto& [key, target] : targets_) {
        // If one state moves an arm and the next does not, the first Apply of the next finds
        // wasWritten set and written clear, and resets the arm. On the following Apply both are
        // clear and the arm is left alone.
        if (target.written || !target.wasWritten) continue;
        if (Transform* child = target.transform.get()) Write(*child, key.second, target.rest);
    }
}

// Covers all targets whose child still exists, also those the last Apply did not write. Targets
// and their rest values are kept for later calls.
void AnimatorPose::Restore() {
    for (auto& [key, target] : targets_) {
        if (Transform* child = target.transform.get()) Write(*child, key.second, target.rest);
    }
}

}  // namespace engine
