/*
 * Records each request first, then answers it from the front of the queue, from the fallback, or
 * with min, in that order. Construction puts the object in place as the random source.
 */
#include "engine/core/ScriptedRandom.h"

#include "engine/core/Random.h"

namespace engine {

ScriptedRandom::ScriptedRandom(RandomSource* fallback) : fallback_(fallback) {
    Random::SetSource(this);
}

ScriptedRandom::~ScriptedRandom() {
    // Clears the source only while it is still this object, so one set later stays in place.
    if (Random::source() == this) Random::SetSource(nullptr);
}

void ScriptedRandom::Queue(double value) {
    queue_.push_back(value);
}

void ScriptedRandom::Queue(std::initializer_list<double> values) {
    for (double v : values) queue_.push_back(v);
}

int ScriptedRandom::NextInt(int min, int max) {
    requests_.push_back(Request{static_cast<double>(min), static_cast<double>(max), Kind::Int});
    if (!queue_.empty()) {
        const double v = queue_.front();
        queue_.pop_front();
        // The range is not applied to queued values: a queued 7.9 answers NextInt(0, 3) with 7.
        return static_cast<int>(v);
    }
    return fallback_ != nullptr ? fallback_->NextInt(min, max) : min;
}

float ScriptedRandom::NextFloat(float min, float max) {
    requests_.push_back(Request{static_cast<double>(min), static_cast<double>(max), Kind::Float});
    if (!queue_.empty()) {
        const double v = queue_.front();
        queue_.pop_front();
        return static_cast<float>(v);
    }
    return fallback_ != nullptr ? fallback_->NextFloat(min, max) : min;
}

void ScriptedRandom::Seed(std::uint32_t seed) {
    if (fallback_ != nullptr) fallback_->Seed(seed);
}

}  // namespace engine
