#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Whole-file writes that never leave a half-written file under the final name: the bytes go to
// "<name>.tmp", are flushed to disk, and the temp file is renamed over the target.
class AtomicFile {
public:
    // False (and logged) when any step fails; the previous file is then untouched.
    static bool Write(const std::filesystem::path& path, std::string_view bytes);
    // The same; on failure `errorNumber` holds the errno of the step that failed.
    static bool Write(const std::filesystem::path& path, std::string_view bytes, int& errorNumber);
    static std::filesystem::path TempPath(const std::filesystem::path& path);
};

}  // namespace engine
