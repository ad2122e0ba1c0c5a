/*
 * Maps progress to eased progress by formula, and finds easings by name. Evaluate clamps its input
 * first, so times outside 0..1 give the end values, though the two back easings leave that range
 * on the way.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Four parabolas of equal steepness, each shifted to its own lowest point and raised so that
// neighbours meet at 1. At t = 1/2.75 the first gives 1, and the second gives 0.25 + 0.75, also 1.
// Expects t already clamped.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    constexpr float pi = std::numbers::pi_v<float>;
    // Sets how far the back easings overshoot.
    constexpr float back = 1.70158f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            // Two mirrored halves that meet at 0.5: 0.25 gives 0.125 and 0.75 gives 0.875.
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            float u = 1.0f - t;
            return 1.0f - 4.0f * u * u * u;
        }
        case Ease::InSine:
            return 1.0f - std::cos(t * pi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * pi / 2.0f);
        case Ease::InOutSine:
            return 0.5f * (1.0f - std::cos(t * pi));
        case Ease::InBack:
            // Dips below zero before rising: t = 0.5 gives about -0.088. OutBack mirrors it,
            // rising to about 1.088 there.
            return t * t * ((back + 1.0f) * t - back);
        case Ease::OutBack: {
            float u = t - 1.0f;
            return 1.0f + u * u * ((back + 1.0f) * u + back);
        }
        case Ease::OutBounce:
            return OutBounce(t);
    }
    // Reached only by a value that is none of the enumerators.
    return t;
}

Ease EaseFromName(std::string_view name) {
    struct Entry {
        std::string_view name;
        Ease ease;
    };
    // Several names may share one easing: "EaseIn" is InQuad, and "EaseInOut" is InOutQuad.
    // Matching is exact, including case.
    static constexpr Entry kNames[] = {
        {"Linear", Ease::Linear},         {"InQuad", Ease::InQuad},   {"EaseIn", Ease::InQuad},
        {"OutQuad", Ease::OutQuad},       {"EaseOut", Ease::OutQuad}, {"InOutQuad", Ease::InOutQuad},
        {"EaseInOut", Ease::InOutQuad},   {"InCubic", Ease::InCubic}, {"OutCubic", Ease::OutCubic},
        {"InOutCubic", Ease::InOutCubic}, {"InSine", Ease::InSine},   {"OutSine", Ease::OutSine},
        {"InOutSine", Ease::InOutSine},   {"InBack", Ease::InBack},   {"OutBack", Ease::OutBack},
        {"OutBounce", Ease::OutBounce},
    };
    for (const Entry& e : kNames) {
        if (e.name == name) return e.ease;
    }
    return Ease::Linear;
}

}  // namespace engine
