#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <vector>

#include "engine/core/RandomSource.h"

namespace engine {

// Test double: installs itself as the engine's source while it lives, answers from a queue of values and
// records every request. With the queue empty it asks the fallback, if any, else it answers min.
class ScriptedRandom : public RandomSource {
public:
    enum class Kind { Int, Float };
    struct Request {
        double min;
        double max;
        Kind kind;
    };

    explicit ScriptedRandom(RandomSource* fallback = nullptr);
    ~ScriptedRandom() override;
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    // Queued values are returned in order, to int and float requests alike (truncated for int requests).
    void Queue(double value);
    void Queue(std::initializer_list<double> values);
    std::size_t queued() const { return queue_.size(); }

    const std::vector<Request>& requests() const { return requests_; }
    void ClearRequests() { requests_.clear(); }

    int NextInt(int min, int max) override;
    float NextFloat(float min, float max) override;
    void Seed(std::uint32_t seed) override;

private:
    RandomSource* fallback_;
    std::deque<double> queue_;
    std::vector<Request> requests_;
};

}  // namespace engine
