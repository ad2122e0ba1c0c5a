/*
 * Judges the captured log against the expected texts. Unexpected does the filtering, Clean words
 * the result, and the destructor turns a bad result into a test failure. Matching happens at check
 * time, so Expect also covers an error logged before it was called.
 */
#include "engine/testing/LogCheck.h"

namespace engine {

namespace {
// Caps the messages listed; the count in the heading still covers all of them.
constexpr std::size_t kLinesShown = 20;
}  // namespace

LogCheck::~LogCheck() {
    ::testing::AssertionResult clean = Clean();
    // Records the failure without leaving the function, which suits a destructor.
    if (!clean) ADD_FAILURE() << clean.message();
}

void LogCheck::Expect(std::string text) {
    expected_.push_back(std::move(text));
}

std::vector<LogLine> LogCheck::Unexpected() const {
    std::vector<LogLine> found;
    for (LogLine& line : capture_.lines()) {
        if (line.level != LogLevel::Error && line.level != LogLevel::Exception) continue;
        bool expected = false;
        // A plain substring match: one text excuses any number of lines, and an empty text excuses
        // them all.
        for (const std::string& e : expected_)
            expected = expected || line.message.find(e) != std::string::npos;
        if (!expected) found.push_back(std::move(line));
    }
    return found;
}

::testing::AssertionResult LogCheck::Clean() const {
    std::vector<LogLine> bad = Unexpected();
    if (bad.empty()) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure() << bad.size() << " error(s) logged:";
    for (std::size_t i = 0; i < bad.size() && i < kLinesShown; ++i) {
        failure << "\n  [" << (bad[i].level == LogLevel::Exception ? "exception" : "error") << "] "
                << bad[i].message;
    }
    if (bad.size() > kLinesShown) failure << "\n  ...";
    return failure;
}

}  // namespace engine
