#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LogCapture.h"

namespace engine {

// Watches the log while it lives and fails the test on any error or exception written, unless
// the test said it expects that error. Lines of other levels are kept, not judged.
class LogCheck {
public:
    LogCheck() = default;
    // Adds a test failure listing every unexpected error or exception.
    ~LogCheck();
    LogCheck(const LogCheck&) = delete;
    LogCheck& operator=(const LogCheck&) = delete;

    // An error or exception containing `text` is expected and not a failure.
    void Expect(std::string text);
    // Success while no unexpected error or exception has been logged.
    ::testing::AssertionResult Clean() const;
    const LogCapture& capture() const { return capture_; }

private:
    std::vector<LogLine> Unexpected() const;

    LogCapture capture_;
    std::vector<std::string> expected_;
};

}  // namespace engine
