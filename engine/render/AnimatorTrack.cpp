/*
 * Turns a JSON description into sorted keyframes and samples them. FromJson checks the whole shape
 * before a track is handed out, so Sample can rely on ordered keys that share one size. That size
 * decides which components come from the keys and which from the rest value the caller passes in.
 */
#include "engine/render/AnimatorTrack.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

AnimatorTrack::Property ReadProperty(const std::string& name) {
    if (name == "position") return AnimatorTrack::Property::Position;
    if (name == "rotation") return AnimatorTrack::Property::Rotation;
    if (name == "scale") return AnimatorTrack::Property::Scale;
    throw std::invalid_argument("unknown property \"" + name + "\"");
}

// Three values suit any property; the short form is one value for a rotation and two for a
// position or scale.
bool SizeFits(AnimatorTrack::Property p, int size) {
    if (size == 3) return true;
    return p == AnimatorTrack::Property::Rotation ? size == 1 : size == 2;
}

}  // namespace

AnimatorTrack AnimatorTrack::FromJson(const nlohmann::json& j) {
    if (!j.is_object()) throw std::invalid_argument("a track is not an object");
    AnimatorTrack track;
    track.path_ = j.value("path", std::string());
    if (track.path_.empty()) throw std::invalid_argument("a track without a path");
    track.property_ = ReadProperty(j.value("property", std::string()));
    auto keys = j.find("keys");
    if (keys == j.end() || !keys->is_array() || keys->empty())
        throw std::invalid_argument("track " + track.path_ + " has no keys");
    // The first key sets the size for the track: [0, 90] has two entries, hence size 1. A first
    // key that is empty or not an array gives -1, which SizeFits refuses.
    track.size_ = static_cast<int>(keys->front().is_array() ? keys->front().size() : 0) - 1;
    if (!SizeFits(track.property_, track.size_))
        throw std::invalid_argument("track " + track.path_ + ": keys of the wrong size");
    for (const auto& k : *keys) {
        // Checked before the indexing below, which reads up to k[3].
        if (!k.is_array() || static_cast<int>(k.size()) != track.size_ + 1)
            throw std::invalid_argument("track " + track.path_ + ": keys of different sizes");
        for (const auto& v : k)
            if (!v.is_number())
                throw std::invalid_argument("track " + track.path_ + ": a key that is not numbers");
        Key key;
        key.time = k[0].get<float>();
        // A lone value is the rotation about z, so it goes to z and not to x.
        if (track.size_ == 1) {
            key.value.z = k[1].get<float>();
        } else {
            key.value.x = k[1].get<float>();
            key.value.y = k[2].get<float>();
            if (track.size_ == 3) key.value.z = k[3].get<float>();
        }
        track.keys_.push_back(key);
    }
    // Keys may be listed in any order. Stable sorting keeps keys of equal time in their listed
    // order, so two keys at 0.5 make a jump from the first value to the second.
    std::stable_sort(track.keys_.begin(), track.keys_.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
    return track;
}

Vector3 AnimatorTrack::Sample(float t, Vector3 rest) const {
    if (keys_.empty()) return rest;
    Vector3 v;
    if (t <= keys_.front().time) {
        v = keys_.front().value;
    } else if (t >= keys_.back().time) {
        v = keys_.back().value;
    } else {
        // Finds the first key later than t. The two tests above put t strictly between the first
        // and last times, so both neighbours exist. With keys 0 at time 0 and 90 at time 0.5, t =
        // 0.25 gives a fraction of 0.5 and the value 45.
        auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                                     [](float time, const Key& k) { return time < k.time; });
        auto prev = next - 1;
        const float span = next->time - prev->time;
        v = span > 0 ? Vector3::Lerp(prev->value, next->value, (t - prev->time) / span) : next->value;
    }
    // Components without keys hold zeros in v, so they are taken from the rest value instead.
    if (size_ == 1) return Vector3(rest.x, rest.y, v.z);
    if (size_ == 2) return Vector3(v.x, v.y, rest.z);
    return v;
}

}  // namespace engine
