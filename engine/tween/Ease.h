#pragma once

#include <string_view>

namespace engine {

// Easing curves for value tweens and tween components; t and the result run 0..1.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
};

float Evaluate(Ease ease, float t);

// Name as written in layouts ("Linear", "InQuad", "EaseIn" ...); unknown names give Linear.
Ease EaseFromName(std::string_view name);

}  // namespace engine
