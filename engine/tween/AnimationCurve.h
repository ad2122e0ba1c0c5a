#pragma once

#include <vector>

#include "engine/tween/Ease.h"

namespace engine {

// A curve of keyframes with Hermite tangents, as tween components carry; linear 0..1 by default.
class AnimationCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;
    };

    AnimationCurve();
    explicit AnimationCurve(std::vector<Key> keys);

    static AnimationCurve Linear();
    static AnimationCurve EaseInOut();
    // An easing sampled into keys (17 keys, tangents from the curve's slope).
    static AnimationCurve FromEase(Ease ease);

    float Evaluate(float t) const;
    const std::vector<Key>& Keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

}  // namespace engine
