#pragma once

#include <filesystem>

namespace engine {

// A fresh empty folder under the system temp folder, removed with everything in it on destruction. With
// asDataFolder it also becomes the data folder (settings reloaded from it) until destruction.
class TempFolder {
public:
    explicit TempFolder(bool asDataFolder = false);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    bool asDataFolder_;
};

}  // namespace engine
