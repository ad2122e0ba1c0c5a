/*
 * Passes each message through Write, which under one mutex gives it to the current capture, and to
 * stderr when there is no capture or the capture echoes.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/LogCapture.h"

namespace engine {

std::mutex& Log::Mutex() {
    static std::mutex m;
    return m;
}

// Returns a reference so that the pointer itself can be replaced; Write reads it with the mutex
// held.
LogCapture*& Log::Current() {
    static LogCapture* capture = nullptr;
    return capture;
}

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Exception:
            return "exception";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    // This mutex is not recursive, so code that runs under it, such as the capture's Add, must not
    // log.
    std::lock_guard<std::mutex> lock(Mutex());
    LogCapture* capture = Current();
    bool toStderr = true;
    if (capture != nullptr) {
        capture->Add(level, message);
        toStderr = capture->echo_;
    }
    if (toStderr) {
        // The line is put together first and written with one call, for example "[warning] text"
        // and a newline.
        std::string line = "[";
        line += LevelName(level);
        line += "] ";
        line += message;
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
}

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::Exception(std::string_view message, std::string_view stackTrace) {
    if (stackTrace.empty()) {
        Write(LogLevel::Exception, message);
        return;
    }
    // Joined into one text so that message and trace reach a capture as a single entry.
    std::string text(message);
    text += '\n';
    text += stackTrace;
    Write(LogLevel::Exception, text);
}

}  // namespace engine
