#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

namespace engine {

// Keyframes of one transform property of a child, found by its path below the animator's object.
// Keys are at normalized times (0 = start of the state, 1 = end of one pass) and are joined linearly;
// before the first key the first value holds, after the last key the last.
class AnimatorTrack {
public:
    enum class Property { Position, Rotation, Scale };
    struct Key {
        float time = 0;
        Vector3 value;
    };

    // {"path": "Body/ArmL", "property": "position" | "rotation" | "scale", "keys": [[t, ...], ...]}
    // A key is its time followed by the value: rotation [t, z] (degrees) or [t, x, y, z]; position and
    // scale [t, x, y] or [t, x, y, z]. A value without z (or rotation with z only) leaves the other
    // components at the child's rest pose. Every key of a track has the same size. Throws
    // std::invalid_argument naming the fault for a track it cannot use.
    static AnimatorTrack FromJson(const nlohmann::json& j);

    const std::string& path() const { return path_; }
    Property property() const { return property_; }
    const std::vector<Key>& keys() const { return keys_; }

    // The value at normalized time t, merged into `rest` for the components the keys do not give.
    Vector3 Sample(float t, Vector3 rest) const;

private:
    std::string path_;
    Property property_ = Property::Position;
    int size_ = 3;  // values per key: 1 (rotation z), 2 (x, y) or 3
    std::vector<Key> keys_;
};

}  // namespace engine
