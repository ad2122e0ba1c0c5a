/*
 * Mounts a tmpfs of limited size on a new temporary folder and can make it read-only or full. The
 * constructor either leaves a mounted disk or cleans up and throws; the destructor detaches the
 * mount first and then removes the folder beneath it.
 */
#include "engine/testing/SmallDisk.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace engine {

namespace {
// Shared by mount and remount, so that a remount keeps the same size and mode.
std::string Options(std::size_t bytes) {
    return "size=" + std::to_string(bytes) + ",mode=0755";
}
}  // namespace

SmallDisk::SmallDisk(std::size_t bytes) : bytes_(bytes) {
    std::string pattern = (std::filesystem::temp_directory_path() / "shelter-disk-XXXXXX").string();
    // mkdtemp overwrites the X characters in place, so it needs a writable, null-terminated copy.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (::mkdtemp(buffer.data()) == nullptr) throw std::runtime_error("SmallDisk: mkdtemp failed");
    path_ = buffer.data();
    if (::mount("tmpfs", path_.c_str(), "tmpfs", 0, Options(bytes_).c_str()) != 0) {
        // Read first, since removing the folder may change errno.
        const std::string why = std::strerror(errno);
        // The destructor does not run after a throwing constructor, so the folder has to go here.
        std::filesystem::remove(path_);
        throw std::runtime_error("SmallDisk: cannot mount a tmpfs on " + path_.string() + ": " + why +
                                 " (these tests need the right to mount, e.g. root)");
    }
}

SmallDisk::~SmallDisk() {
    ::umount2(path_.c_str(), MNT_DETACH);
    // The error_code overload reports failure without throwing, as a destructor must not throw.
    std::error_code ec;
    std::filesystem::remove(path_, ec);
}

void SmallDisk::SetReadOnly(bool readOnly) {
    // Changes the flags of the existing mount, so the files on it stay.
    unsigned long flags = MS_REMOUNT;
    if (readOnly) flags |= MS_RDONLY;
    if (::mount("tmpfs", path_.c_str(), "tmpfs", flags, Options(bytes_).c_str()) != 0)
        throw std::runtime_error(std::string("SmallDisk: remount failed: ") + std::strerror(errno));
}

void SmallDisk::Fill() {
    const std::filesystem::path filler = path_ / "filler";
    // Appending lets a second Fill carry on at the end of an existing filler.
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error(std::string("SmallDisk: cannot open filler: ") + std::strerror(errno));
    const std::vector<char> block(4096, 'x');
    for (;;) {
        // A partly written block counts as progress too; single bytes are tried only once a block
        // write fails.
        if (::write(fd, block.data(), block.size()) > 0) continue;
        // The last partial block: byte by byte until nothing fits.
        if (::write(fd, block.data(), 1) <= 0) break;
    }
    ::close(fd);
}

void SmallDisk::Empty() {
    std::error_code ec;
    std::filesystem::remove(path_ / "filler", ec);
}

}  // namespace engine
