/*
 * Hands an address to SDL to open, after a search of PATH for the opener on platforms other than
 * Windows and macOS.
 */
#include "engine/backend/sdl/SystemBrowser.h"

#include <cstdlib>
#include <system_error>

#include <SDL.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace engine {

bool SystemBrowser::Open(const std::string& url) {
#if !defined(_WIN32) && !defined(__APPLE__)
    // getenv gives null when PATH is unset; that becomes an empty list, so the search finds
    // nothing and Open fails with a log line.
    const char* path = std::getenv("PATH");
    if (FindOnPath("xdg-open", path != nullptr ? path : "").empty()) {
        Log::Error("SystemBrowser.Open: no xdg-open on PATH, cannot open " + url);
        return false;
    }
#endif
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Error("SystemBrowser.Open: cannot open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

std::filesystem::path SystemBrowser::FindOnPath(const std::string& name, const std::string& dirs) {
    size_t start = 0;
    // "/bin::/usr/bin" is cut at starts 0, 5 and 6; the empty middle entry is skipped, and start
    // then becomes 15, past the size of 14, which ends the loop.
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        const std::string dir = dirs.substr(start, end - start);
        if (!dir.empty()) {
            const std::filesystem::path candidate = std::filesystem::path(dir) / name;
            std::error_code error;
            // Directories can pass X_OK too, hence the regular file test. The error_code form
            // makes an unreadable directory a miss instead of an exception.
            if (std::filesystem::is_regular_file(candidate, error) && access(candidate.c_str(), X_OK) == 0)
                return candidate;
        }
        start = end + 1;
    }
    return {};
}

}  // namespace engine
