#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

struct LogLine {
    LogLevel level;
    std::string message;
};

// Collects every log line written while it lives (from any thread). Captures nest: the innermost one
// receives the lines. With echo on, lines still reach stderr as well.
class LogCapture {
public:
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> lines() const;
    // True when some line (of the given level, if any) contains the text.
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    std::size_t Count(LogLevel level) const;
    void Clear();

private:
    friend class Log;
    void Add(LogLevel level, std::string_view message);

    bool echo_;
    LogCapture* outer_;
    std::vector<LogLine> lines_;
};

}  // namespace engine
