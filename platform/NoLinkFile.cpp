/*
 * Opens a file for writing and checks the opened descriptor rather than the path, so the check and
 * the later writes concern the same file.
 */
#include "platform/NoLinkFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

std::FILE* NoLinkFile::Open(const std::string& path, Mode mode, std::string* why) {
    auto fail = [&](const std::string& reason) -> std::FILE* {
        if (why) *why = reason;
        return nullptr;
    };
    // Non-blocking so that a FIFO put in its place cannot hang the open.
    int flags = O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    // Without O_CREAT, Continue fails when the file does not exist.
    if (mode == Mode::Create) flags |= O_CREAT | O_TRUNC;
    const int fd = ::open(path.c_str(), flags, 0644);
    // O_NOFOLLOW makes open fail with ELOOP for a link in the last path component; links in parent
    // directories are still followed.
    if (fd < 0) return fail(errno == ELOOP ? "a symbolic link is in its place" : std::strerror(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail("not a regular file");
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // fdopen does not truncate for "wb", so Continue keeps the content.
    std::FILE* file = ::fdopen(fd, "wb");
    if (file == nullptr) {
        ::close(fd);
        return fail(std::strerror(errno));
    }
    if (mode == Mode::Continue && std::fseek(file, 0, SEEK_END) != 0) {
        std::fclose(file);
        return fail("cannot seek to the end");
    }
    return file;
}
