/*
 * Checks the process-wide list of drop callbacks: the order in which DropAll runs them, that each
 * runs once, and that a TestDriver empties the list at both ends of its life.
 */
#include "engine/core/ProcessInstances.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/TestDriver.h"

namespace engine {

TEST(ProcessInstances, DropAllDropsNewestFirstOnceAndAlsoWhatADropAdds) {
    // Clears what earlier tests in the process may have registered, so that the count below is
    // exact.
    ProcessInstances::DropAll();
    std::vector<std::string> dropped;
    ProcessInstances::Add([&] { dropped.push_back("first"); });
    ProcessInstances::Add([&] {
        dropped.push_back("second");
        // Dropping one instance made another (its destructor used a manager): that goes too.
        ProcessInstances::Add([&] { dropped.push_back("made while dropping"); });
    });
    EXPECT_EQ(ProcessInstances::Count(), 2);

    ProcessInstances::DropAll();
    // The callback added during the drop comes last, after the older "first", and still within the
    // same DropAll call.
    EXPECT_EQ(dropped, (std::vector<std::string>{"second", "first", "made while dropping"}));
    EXPECT_EQ(ProcessInstances::Count(), 0);
    ProcessInstances::DropAll();  // each drop runs once
    EXPECT_EQ(dropped.size(), 3u);
}

TEST(ProcessInstances, TheTestDriverDropsThemWhenItStartsAndWhenItEnds) {
    int drops = 0;
    ProcessInstances::Add([&] { ++drops; });
    {
        TestDriver driver;
        EXPECT_EQ(drops, 1);
        // Refers to a local variable, which is fine because the driver's end runs it before the
        // test returns.
        ProcessInstances::Add([&] { ++drops; });
    }
    EXPECT_EQ(drops, 2);
}

}  // namespace engine
