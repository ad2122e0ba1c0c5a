/*
 * Replaces a file's content by writing a sibling temp file, flushing it and renaming it over the
 * target. The steps run in that order, and a failure before or at the rename closes what is open,
 * removes the temp file and reports the errno.
 */
#include "engine/io/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

std::filesystem::path AtomicFile::TempPath(const std::filesystem::path& path) {
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    return tmp;
}

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes) {
    int errorNumber = 0;
    return Write(path, bytes, errorNumber);
}

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes, int& errorNumber) {
    const std::filesystem::path tmp = TempPath(path);
    // Reads errno, so the callers below save it before close and unlink, which may overwrite it,
    // and put it back first.
    auto fail = [&](const char* step) {
        errorNumber = errno;
        Log::Error(std::string("AtomicFile ") + step + " failed for " + path.string() + ": " +
                   std::strerror(errorNumber));
        return false;
    };
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("open");
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write may accept fewer bytes than asked, so the loop goes on from `done`; a signal
        // interruption just retries.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            ::unlink(tmp.c_str());
            errno = err;
            return fail("write");
        }
        done += static_cast<std::size_t>(n);
    }
    // Must come before the rename, or a crash could leave the final name pointing at data that
    // never reached the disk.
    if (::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        errno = err;
        return fail("fsync");
    }
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        errno = err;
        return fail("close");
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        errno = err;
        return fail("rename");
    }
    // Make the rename itself durable.
    const std::filesystem::path dir = path.has_parent_path() ? path.parent_path() : ".";
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new content is already in place, so failing to open the folder does not change the
    // result.
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace engine
