#pragma once

#include <cstdint>

namespace engine {

// What Random draws from. Implementations: the seeded default generator and the scripted test double.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Callers guarantee min < max; the result lies in [min, max).
    virtual int NextInt(int min, int max) = 0;
    // Callers guarantee min < max; the result lies in [min, max].
    virtual float NextFloat(float min, float max) = 0;
    virtual void Seed(std::uint32_t seed) = 0;
};

}  // namespace engine
