/*
 * Picks the folder for the game's data and creates it on demand. Resolve makes the choice, and
 * both Path and Create start from it, so a changed override or environment variable takes effect
 * on the next call. The override is shared state behind a mutex.
 */
#include "engine/io/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {
struct FolderState {
    std::mutex mutex;
    std::optional<std::filesystem::path> override;
};
FolderState& State() {
    static FolderState s;
    return s;
}

// A variable set to an empty string counts as unset, so the search moves on to the next source.
const char* Env(const char* name) {
    const char* v = std::getenv(name);
    return (v != nullptr && *v != '\0') ? v : nullptr;
}

// Without HOME it falls back to the user's password entry, then to the working directory.
std::filesystem::path HomeDir() {
    if (const char* home = Env("HOME")) return home;
    if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr) return pw->pw_dir;
    return std::filesystem::current_path();
}
}  // namespace

std::filesystem::path DataFolder::Resolve() {
    {
        auto& s = State();
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.override) return *s.override;
    }
    if (const char* dir = Env("SHELTER_DATA_DIR")) return dir;
    if (const char* xdg = Env("XDG_DATA_HOME")) return std::filesystem::path(xdg) / "shelter";
    return HomeDir() / ".local" / "share" / "shelter";
}

std::filesystem::path DataFolder::Path() {
    std::filesystem::path dir = Resolve();
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        std::filesystem::create_directories(dir, ec);
        if (ec) Log::Error("DataFolder cannot create " + dir.string() + ": " + ec.message());
    }
    // Returned even when creation failed; callers that need to know use Create.
    return dir;
}

bool DataFolder::Create(std::string& error) {
    const std::filesystem::path dir = Resolve();
    std::error_code ec;
    if (std::filesystem::is_directory(dir, ec)) return true;
    std::filesystem::create_directories(dir, ec);
    // Checks the result on disk too, so true means that a folder is really there.
    if (!ec && std::filesystem::is_directory(dir, ec)) return true;
    error = ec ? ec.message() : "not a folder";
    return false;
}

void DataFolder::SetOverride(const std::filesystem::path& dir) {
    auto& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (dir.empty())
        s.override.reset();
    else
        s.override = dir;
}

std::optional<std::filesystem::path> DataFolder::override() {
    auto& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.override;
}

}  // namespace engine
