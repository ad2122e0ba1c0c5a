/*
 * Runs the steps one after another against the same driver, so each starts from the state the last
 * one left. An empty table succeeds.
 */
#include "engine/testing/Scenario.h"

#include "engine/testing/TestDriver.h"

namespace engine {

::testing::AssertionResult Scenario::Run(TestDriver& driver, const std::vector<ScenarioStep>& steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Calling an empty std::function would throw, so a step without an action becomes a
        // failure.
        const ScenarioStep& step = steps[i];
        ::testing::AssertionResult result =
            step.run ? step.run(driver) : ::testing::AssertionFailure() << "the step does nothing";
        if (!result) {
            return ::testing::AssertionFailure() << "step " << i + 1 << " of " << steps.size() << " ("
                                                 << step.description << ") failed: " << result.message();
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace engine
