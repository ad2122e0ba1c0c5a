#pragma once

#include <cstdint>
#include <random>

#include "engine/core/RandomSource.h"

namespace engine {

// MT19937 with a fixed mapping to ranges, so a seed gives the same draws on every platform.
class DefaultRandom : public RandomSource {
public:
    explicit DefaultRandom(std::uint32_t seed = 5489u) : gen_(seed) {}
    int NextInt(int min, int max) override;
    float NextFloat(float min, float max) override;
    void Seed(std::uint32_t seed) override { gen_.seed(seed); }

private:
    std::mt19937 gen_;
};

}  // namespace engine
