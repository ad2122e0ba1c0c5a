/*
 * Checks the driver's clock, its clean start and its booting of levels by name. The expected frame
 * counts rest on a fixed step of 1/32 second.
 */
#include "engine/testing/TestDriver.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/LevelLoader.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

TEST(TestDriverTest, StepsExactTimeAndRunsUntilAPredicateOrTheLimit) {
    TestDriver driver;
    driver.Step(32);
    // Exact comparison works because 1/32 and its sums here have exact binary forms.
    EXPECT_EQ(Time::time(), 1.0f);
    EXPECT_EQ(Time::frameCount(), 32);
    EXPECT_EQ(Time::deltaTime(), 1.0f / 32);
    int n = 0;
    // The predicate is asked before the first step and again after each one, so a fifth call that
    // succeeds costs four frames: 32 + 4 = 36.
    EXPECT_TRUE(driver.RunUntil([&] { return ++n == 5; }, 10));
    EXPECT_EQ(Time::frameCount(), 36);
    EXPECT_FALSE(driver.RunUntil([] { return false; }, 10));
    EXPECT_EQ(Time::frameCount(), 46);
    // Half a second is 16 frames, and the quarter-second limit below is 8.
    driver.RunFor(0.5);
    EXPECT_EQ(Time::frameCount(), 62);
    EXPECT_FALSE(driver.RunUntilSeconds([] { return false; }, 0.25));
    EXPECT_EQ(Time::frameCount(), 70);
    // Frame 70 is at 2.1875 s, and 2.5 s is frame 80, well inside the one-second limit.
    EXPECT_TRUE(driver.RunUntilSeconds([] { return Time::time() >= 2.5f; }, 1.0));
    EXPECT_EQ(Time::frameCount(), 80);
}

TEST(TestDriverTest, EachDriverStartsFromAFreshEngine) {
    int first = 0;
    {
        // The inner scope destroys this driver before the next one is built.
        TestDriver driver;
        first = Random::Range(0, 1 << 30);
        GameObject::Create("left-over");
        driver.Step(3);
    }
    TestDriver driver;
    EXPECT_EQ(GameObject::Find("left-over"), nullptr);
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Random::Range(0, 1 << 30), first);  // the same draws as a fresh process
}

TEST(TestDriverTest, BootsARegisteredLevel) {
    TestDriver driver;
    LevelLoader::RegisterLevel("MainScene", 1, [] { GameObject::Create("MapRoot_uipkg"); });
    EXPECT_TRUE(driver.Boot("MainScene"));
    EXPECT_NE(driver.Find("MapRoot_uipkg"), nullptr);
    // An unregistered name gives false.
    EXPECT_FALSE(driver.Boot("Nowhere"));
}

}  // namespace
}  // namespace engine
