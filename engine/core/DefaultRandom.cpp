/*
 * Scales one 32-bit draw per call into the caller's range; for min below max, integers stop short
 * of max while floats may reach it.
 */
#include "engine/core/DefaultRandom.h"

namespace engine {

int DefaultRandom::NextInt(int min, int max) {
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    const std::uint64_t r = static_cast<std::uint32_t>(gen_());
    // With min 0 and max 10, a draw of 2147483648 gives offset 5.
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>((r * span) >> 32));
}

float DefaultRandom::NextFloat(float min, float max) {
    const double u = static_cast<double>(static_cast<std::uint32_t>(gen_())) / 4294967295.0;
    float v = static_cast<float>(static_cast<double>(min) + (static_cast<double>(max) - min) * u);
    if (v > max) v = max;
    if (v < min) v = min;
    return v;
}

}  // namespace engine
