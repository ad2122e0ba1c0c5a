#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// A real small file system (tmpfs) mounted on a fresh folder, for tests of a full or read-only disk.
// Needs the right to mount (root); the constructor throws, naming why, when it cannot mount, so a
// test that needs it fails instead of passing without it. Unmounted and removed on destruction.
class SmallDisk {
public:
    explicit SmallDisk(std::size_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Remounts it read-only or writable again; throws when that fails.
    void SetReadOnly(bool readOnly);
    // Fills every free byte with one file ("filler"); Empty removes it again.
    void Fill();
    void Empty();

private:
    std::filesystem::path path_;
    std::size_t bytes_;
};

}  // namespace engine
