#pragma once

#include <array>
#include <cstdint>

// The MT19937 generator, giving the reference sequence for its seed from the first draw.
class MersenneTwister {
public:
    static constexpr std::uint32_t MAX_SEED_NUM = 624;

    // Seeded with the low 32 bits of the current UTC time in ticks (100 ns since the year 1).
    MersenneTwister();
    explicit MersenneTwister(std::uint32_t seed);

    // Fills the state from the seed; the first draw regenerates it.
    void init(std::uint32_t seed);

    std::uint32_t rand();
    // Both ends included, in either order. The range width is computed modulo 2^32, so the full range
    // gives a raw draw.
    std::uint32_t rand(std::uint32_t minValue, std::uint32_t maxValue);
    // rand() mod maxValue, the modulus taken modulo 2^32 as well: 0 gives the raw draw.
    std::uint32_t rand(std::uint32_t maxValue);

    // The clock seed: the low 32 bits of the UTC time in ticks.
    static std::uint32_t ClockSeed();

private:
    void Regenerate();

    std::array<std::uint32_t, MAX_SEED_NUM> m_MT{};
    std::uint32_t m_index = MAX_SEED_NUM;
};
