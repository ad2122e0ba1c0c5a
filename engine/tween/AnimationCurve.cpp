/*
 * Evaluates keyframes with cubic Hermite interpolation between the two keys around a time.
 * Evaluate searches by bisection and so needs keys in time order, which the vector constructor
 * ensures by sorting and the fixed curves by how they are written.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve() : keys_(Linear().keys_) {}

AnimationCurve::AnimationCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear() {
    // Built through the vector constructor, because the default one calls Linear() and would
    // recurse.
    AnimationCurve c{std::vector<Key>{}};
    c.keys_ = {{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
    return c;
}

AnimationCurve AnimationCurve::EaseInOut() {
    AnimationCurve c{std::vector<Key>{}};
    c.keys_ = {{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    return c;
}

AnimationCurve AnimationCurve::FromEase(Ease ease) {
    std::vector<Key> keys;
    for (int i = 0; i <= 16; ++i) {
        float x = static_cast<float>(i) / 16.0f;
        float lo = std::max(0.0f, x - 1.0f / 64.0f);
        float hi = std::min(1.0f, x + 1.0f / 64.0f);
        // Slope measured across 1/64 on either side; at the ends the clamping makes it one-sided,
        // so hi - lo stays above zero.
        float slope = (engine::Evaluate(ease, hi) - engine::Evaluate(ease, lo)) / (hi - lo);
        keys.push_back({x, engine::Evaluate(ease, x), slope, slope});
    }
    return AnimationCurve(std::move(keys));
}

float AnimationCurve::Evaluate(float t) const {
    // A curve without keys passes time through unchanged.
    if (keys_.empty()) return t;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    auto next =
        std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Key& k) { return v < k.time; });
    // The two returns above leave t strictly between the first and last key times, so next has a
    // key before it and is not the end.
    const Key& b = *next;
    const Key& a = *(next - 1);
    float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    float u = (t - a.time) / span;
    float u2 = u * u;
    float u3 = u2 * u;
    float h00 = 2.0f * u3 - 3.0f * u2 + 1.0f;
    float h10 = u3 - 2.0f * u2 + u;
    float h01 = -2.0f * u3 + 3.0f * u2;
    float h11 = u3 - u2;
    // Tangents are slopes per unit of time while u runs 0..1 across the segment, hence the factor
    // span. EaseInOut at 0.25 gives 0.15625.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
