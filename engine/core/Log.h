#pragma once

#include <mutex>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

// Process-wide log. Lines go to stderr ("[warning] text") unless a LogCapture is active, in which case the
// innermost capture collects them instead. Safe to call from any thread.
class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    // An exception with its stack trace (may be empty); written as the message, a newline and the trace.
    static void Exception(std::string_view message, std::string_view stackTrace = {});

    static void Write(LogLevel level, std::string_view message);
    static const char* LevelName(LogLevel level);

private:
    friend class LogCapture;
    static std::mutex& Mutex();
    static class LogCapture*& Current();
};

}  // namespace engine
