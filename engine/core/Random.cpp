/*
 * Sends each draw and reseed to the current source, either an installed one or the built-in
 * fallback. One mutex covers both choosing the source and drawing from it, so the sources
 * themselves are called by one thread at a time through here.
 */
#include "engine/core/Random.h"

#include <mutex>

#include "engine/core/DefaultRandom.h"

namespace engine {

namespace {
struct RandomState {
    std::mutex mutex;
    DefaultRandom fallback;
    RandomSource* current = nullptr;
    // Call it with mutex held, since SetSource can change current.
    RandomSource& source() { return current != nullptr ? *current : fallback; }
};
// Lives for the process: teardown code running from static destructors may still draw or reseed.
RandomState& State() {
    static RandomState* s = new RandomState();
    return *s;
}
}  // namespace

int Random::Range(int min, int max) {
    if (max <= min) return min;
    auto& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.source().NextInt(min, max);
}

float Random::Range(float min, float max) {
    // Written as a negation so that a NaN bound also returns min: comparisons with NaN are false,
    // and max <= min would let it through.
    if (!(max > min)) return min;
    auto& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.source().NextFloat(min, max);
}

// Takes no lock of its own, because Range locks the mutex and it cannot be locked twice by one
// thread.
float Random::value() {
    return Range(0.0f, 1.0f);
}

// Seeds only the source in use; while another is installed, the fallback keeps its state.
void Random::Seed(std::uint32_t seed) {
    auto& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.source().Seed(seed);
}

void Random::SetSource(RandomSource* source) {
    auto& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.current = source;
}

// Never null: with nothing installed, this is the address of the fallback.
RandomSource* Random::source() {
    auto& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    return &s.source();
}

}  // namespace engine
