/*
 * Produces 32-bit pseudo-random numbers from a state of 624 words. Seeding fills the state and
 * marks it as used up, so the first draw rewrites it as a whole; each draw then takes the next
 * word and scrambles its bits. The ranged overloads reduce one raw draw with a modulo, so the
 * results depend on both the seed and the order of calls.
 */
#include "world/MersenneTwister.h"

#include <chrono>

namespace {
constexpr std::uint32_t kMiddle = 397;
constexpr std::uint32_t kMatrixA = 0x9908b0dfu;
constexpr std::uint32_t kUpperMask = 0x80000000u;
constexpr std::uint32_t kLowerMask = 0x7fffffffu;
// Ticks from the year 1 to the Unix epoch.
constexpr std::int64_t kEpochTicks = 621355968000000000LL;

// b + draw mod (a - b + 1), with the width taken modulo 2^32; a zero width (the full range) keeps the draw.
std::uint32_t Above(std::uint32_t low, std::uint32_t width, std::uint32_t draw) {
    return width == 0 ? draw : low + draw % width;
}
}  // namespace

MersenneTwister::MersenneTwister() : MersenneTwister(ClockSeed()) {}

MersenneTwister::MersenneTwister(std::uint32_t seed) {
    init(seed);
}

std::uint32_t MersenneTwister::ClockSeed() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const std::int64_t ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>>(since)
            .count();
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks + kEpochTicks));
}

void MersenneTwister::init(std::uint32_t seed) {
    m_MT[0] = seed;
    for (std::uint32_t i = 1; i < MAX_SEED_NUM; ++i)
        m_MT[i] = 1812433253u * (m_MT[i - 1] ^ (m_MT[i - 1] >> 30)) + i;
    m_index = MAX_SEED_NUM;
}

void MersenneTwister::Regenerate() {
    for (std::uint32_t i = 0; i < MAX_SEED_NUM; ++i) {
        const std::uint32_t y = (m_MT[i] & kUpperMask) | (m_MT[(i + 1) % MAX_SEED_NUM] & kLowerMask);
        // The update works in place and its indexes wrap, so later steps read words already
        // rewritten in this pass. Changing the loop order would change the sequence.
        m_MT[i] = m_MT[(i + kMiddle) % MAX_SEED_NUM] ^ (y >> 1) ^ ((y & 1u) != 0 ? kMatrixA : 0u);
    }
    m_index = 0;
}

std::uint32_t MersenneTwister::rand() {
    if (m_index >= MAX_SEED_NUM) Regenerate();
    std::uint32_t y = m_MT[m_index++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= y >> 18;
    return y;
}

std::uint32_t MersenneTwister::rand(std::uint32_t minValue, std::uint32_t maxValue) {
    // Equal ends consume no draw, so such a call does not advance the sequence.
    if (minValue == maxValue) return minValue;
    // For 3 and 7 the width is 5, and a draw of 12 gives 3 + 12 % 5 = 5.
    if (minValue < maxValue) return Above(minValue, maxValue - minValue + 1u, rand());
    return Above(maxValue, minValue - maxValue + 1u, rand());
}

std::uint32_t MersenneTwister::rand(std::uint32_t maxValue) {
    return Above(0, maxValue, rand());
}
