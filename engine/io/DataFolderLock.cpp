/*
 * Takes an exclusive, non-blocking lock on a file in the data folder and reports whether this
 * process got it.
 */
#include "engine/io/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

DataFolderLock::Result DataFolderLock::Acquire(const std::filesystem::path& folder, std::string& error) {
    const std::filesystem::path file = folder / kFileName;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // flock does not need write access, so an existing lock file that can only be read still
    // serves.
    if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return Result::Unavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        // Another open descriptor holds the lock; `error` stays untouched for this result.
        if (err == EWOULDBLOCK) return Result::InUse;
        error = std::strerror(err);
        return Result::Unavailable;
    }
    // The descriptor stays open, and the lock held, for the rest of the process.
    return Result::Held;
}

}  // namespace engine
