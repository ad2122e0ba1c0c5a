/*
 * Logs errors, warnings and exceptions under a LogCheck and checks which of them fail a test.
 * Errors that no Expect call covers are reported by Clean, and as a test failure when the check
 * goes out of scope.
 */
#include "engine/testing/LogCheck.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/testing/TestDriver.h"

namespace engine {
namespace {

TEST(LogCheckTest, AnErrorOrExceptionFailsTheTestAndIsListed) {
    // The failure is raised as check leaves its block, so the whole block has to lie inside the
    // macro.
    EXPECT_NONFATAL_FAILURE(
        {
            LogCheck check;
            Log::Error("the loading screen has no bar");
        },
        "[error] the loading screen has no bar");
    EXPECT_NONFATAL_FAILURE(
        {
            LogCheck check;
            Log::Exception("bad cast", "at Update");
        },
        "[exception] bad cast");
}

TEST(LogCheckTest, ExpectedErrorsWarningsAndInfoPass) {
    LogCheck check;
    check.Expect("no slot named");
    Log::Error("GameRun: no slot named 7");
    Log::Warning("slow frame");
    Log::Info("booted");
    EXPECT_TRUE(check.Clean());
    Log::Error("something else");
    ::testing::AssertionResult dirty = check.Clean();
    EXPECT_FALSE(dirty);
    EXPECT_EQ(std::string(dirty.message()), "1 error(s) logged:\n  [error] something else");
    // Accepts the error after the fact; otherwise check would fail this very test at its end.
    check.Expect("something else");
}

TEST(LogCheckTest, AnExceptionThrownInAComponentIsCaught) {
    struct Thrower : MonoBehaviour {
        void Update() override { throw std::runtime_error("thrown in Update"); }
    };
    TestDriver driver;
    LogCheck check;
    GameObject::Create("thrower")->AddComponent<Thrower>();
    // Step survives the throw: the exception ends up in the log, where check finds it.
    driver.Step();
    ::testing::AssertionResult dirty = check.Clean();
    EXPECT_FALSE(dirty);
    EXPECT_NE(std::string(dirty.message()).find("thrown in Update"), std::string::npos) << dirty.message();
    check.Expect("thrown in Update");
}

}  // namespace
}  // namespace engine
