/*
 * Keeps the live captures as a chain that starts at Log::Current() and runs outwards through
 * outer_, and stores the lines handed to this capture for later queries. One mutex, Log::Mutex(),
 * covers both the chain and lines_, so linking, unlinking and the queries all take it.
 */
#include "engine/core/LogCapture.h"

namespace engine {

LogCapture::LogCapture(bool echo) : echo_(echo) {
    std::lock_guard<std::mutex> lock(Log::Mutex());
    outer_ = Log::Current();
    Log::Current() = this;
}

LogCapture::~LogCapture() {
    std::lock_guard<std::mutex> lock(Log::Mutex());
    // Captures normally end in reverse order; unlink this one wherever it sits.
    if (Log::Current() == this) {
        Log::Current() = outer_;
        return;
    }
    // Another capture is innermost, so find the one whose outer_ is this and bypass it: with C ->
    // B -> A, destroying B leaves C -> A.
    for (LogCapture* c = Log::Current(); c != nullptr; c = c->outer_) {
        if (c->outer_ == this) {
            c->outer_ = outer_;
            return;
        }
    }
}

// Takes no lock, so the caller must already hold Log::Mutex(), under which the queries read
// lines_.
void LogCapture::Add(LogLevel level, std::string_view message) {
    lines_.push_back(LogLine{level, std::string(message)});
}

// Returns a copy made under the lock, so the caller can walk it while other threads go on logging.
std::vector<LogLine> LogCapture::lines() const {
    std::lock_guard<std::mutex> lock(Log::Mutex());
    return lines_;
}

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard<std::mutex> lock(Log::Mutex());
    for (const auto& l : lines_)
        if (l.message.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard<std::mutex> lock(Log::Mutex());
    for (const auto& l : lines_)
        if (l.level == level && l.message.find(text) != std::string::npos) return true;
    return false;
}

std::size_t LogCapture::Count(LogLevel level) const {
    std::lock_guard<std::mutex> lock(Log::Mutex());
    std::size_t n = 0;
    for (const auto& l : lines_)
        if (l.level == level) ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard<std::mutex> lock(Log::Mutex());
    lines_.clear();
}

}  // namespace engine
