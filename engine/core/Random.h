#pragma once

#include <cstdint>

#include "engine/core/RandomSource.h"

namespace engine {

// The engine's one random source. Range(int, int) excludes max, Range(float, float) includes it; when
// max <= min both return min without drawing. Thread-safe.
class Random {
public:
    static int Range(int min, int max);
    static float Range(float min, float max);
    // A float in [0, 1].
    static float value();
    static void Seed(std::uint32_t seed);

    // Installs another source (a test double); nullptr goes back to the default generator. The caller keeps
    // ownership and must uninstall it before destroying it (ScriptedRandom does so itself).
    static void SetSource(RandomSource* source);
    static RandomSource* source();
};

}  // namespace engine
