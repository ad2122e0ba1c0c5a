#pragma once

#include <filesystem>
#include <string>

namespace engine {

// An advisory lock on a data folder, held until the process ends, so that two running copies of the
// game never share one folder's settings and saves.
class DataFolderLock {
public:
    enum class Result { Held, InUse, Unavailable };
    // Locks "<folder>/shelter.lock". Unavailable (with `error` set) when the lock file cannot be
    // opened at all, e.g. a read-only folder, where two copies cannot write over each other anyway.
    static Result Acquire(const std::filesystem::path& folder, std::string& error);
    static constexpr const char* kFileName = "shelter.lock";
};

}  // namespace engine
