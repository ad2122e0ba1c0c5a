/*
 * Checks where log lines go: to the innermost LogCapture while one exists, otherwise to stderr,
 * and to both when the capture echoes. Captures nest by scope, so the tests use blocks to end an
 * inner one before looking at the outer.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/LogCapture.h"

namespace engine {
namespace {

TEST(LogTest, CaptureCollectsEveryLevelWithExceptionStack) {
    LogCapture capture;
    Log::Info("hello");
    Log::Warning("careful");
    Log::Error("broken id=3");
    Log::Exception("[Application Update] boom", "at Foo()\nat Bar()");

    const auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].level, LogLevel::Info);
    EXPECT_EQ(lines[1].level, LogLevel::Warning);
    EXPECT_EQ(lines[2].level, LogLevel::Error);
    EXPECT_EQ(lines[3].level, LogLevel::Exception);
    // The stack is joined to the message after a line break, so an exception stays one entry
    // however many lines it prints.
    EXPECT_EQ(lines[3].message, "[Application Update] boom\nat Foo()\nat Bar()");
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "id=3"));
    EXPECT_FALSE(capture.Contains(LogLevel::Warning, "id=3"));
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
}

TEST(LogTest, NestedCaptureTakesLinesAndOuterResumesAfter) {
    LogCapture outer;
    Log::Info("one");
    {
        LogCapture inner;
        Log::Info("two");
        EXPECT_EQ(inner.lines().size(), 1u);
    }
    Log::Info("three");
    const auto lines = outer.lines();
    // The line logged inside the block went to the inner capture only; the outer one has neither a
    // copy nor a gap.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].message, "one");
    EXPECT_EQ(lines[1].message, "three");
}

TEST(LogTest, WritesToStderrUnlessCapturedWithoutEcho) {
    ::testing::internal::CaptureStderr();
    Log::Warning("plain");
    {
        LogCapture quiet;
        Log::Error("hidden");
    }
    {
        LogCapture echoing(true);
        Log::Info("both");
        EXPECT_TRUE(echoing.Contains("both"));
    }
    // "hidden" is missing because a capture does not echo by default. The other two lines show the
    // level in brackets before the message.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[warning] plain\n[info] both\n");
}

TEST(LogTest, LinesFromManyThreadsAreAllKeptWhole) {
    LogCapture capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 250; ++i) Log::Warning("thread " + std::to_string(t) + " line");
        });
    // Every thread must be done before the lines are read, or the count of 4 times 250 could fall
    // short.
    for (auto& th : threads) th.join();
    const auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 1000u);
    // Thread numbers have one digit, so all messages are equally long, and a torn or merged one
    // would have another size.
    for (const auto& l : lines) EXPECT_EQ(l.message.size(), std::string("thread 0 line").size());
}

}  // namespace
}  // namespace engine
