#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/ScenarioStep.h"

namespace engine {

class TestDriver;

// Plays a table of steps in order and stops at the first that fails, saying which one (its
// number from 1 and its description) and why.
class Scenario {
public:
    static ::testing::AssertionResult Run(TestDriver& driver, const std::vector<ScenarioStep>& steps);
};

}  // namespace engine
