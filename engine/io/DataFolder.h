#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The folder for saves and settings: the --data-dir override, else $SHELTER_DATA_DIR, else
// $XDG_DATA_HOME/shelter, else ~/.local/share/shelter. Created on first use.
class DataFolder {
public:
    // The resolved folder, created if missing (a failure to create it is logged).
    static std::filesystem::path Path();
    // Creates the folder when missing; false with the reason when it cannot be made.
    static bool Create(std::string& error);
    // The folder that would be used, without touching the disk.
    static std::filesystem::path Resolve();
    // From --data-dir; an empty path clears the override.
    static void SetOverride(const std::filesystem::path& dir);
    static std::optional<std::filesystem::path> override();
};

}  // namespace engine
