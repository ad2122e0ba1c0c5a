/*
 * Runs the converter as a child process and collects its standard error through a pipe for the
 * failure message. The picture is written under a temporary name and renamed onto png only once
 * the run has succeeded.
 */
#include "tools/art/SvgRasteriser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

extern char** environ;

bool SvgRasteriser::Rasterise(const std::filesystem::path& svg, const std::filesystem::path& png,
                              std::string& error) const {
    std::filesystem::path temp = png;
    temp += ".tmp";
    std::vector<std::string> args = {program_, "--format=png", "--output", temp.string(), svg.string()};
    // argv points into the strings of args, so args must not change until the process has been
    // spawned.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        error = svg.string() + ": cannot start " + program_ + ": " + std::strerror(errno);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, program_.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to close its own write end, or the read loop would never see the end of the
    // stream.
    close(pipeFds[1]);
    std::string message;
    if (spawned == 0) {
        char buffer[512];
        ssize_t n;
        // The pipe is drained before waitpid; a child with more to say than the pipe holds would
        // otherwise block while the parent waits for it.
        while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0)
            message.append(buffer, static_cast<size_t>(n));
    }
    close(pipeFds[0]);
    if (spawned != 0) {
        // posix_spawnp returns the error number itself, so errno is not used here.
        error = svg.string() + ": cannot start " + program_ + ": " + std::strerror(spawned);
        return false;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    std::error_code ec;
    // An exit code of zero is not enough: an empty output file counts as a failure too.
    const bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && std::filesystem::file_size(temp, ec) > 0;
    if (!ok) {
        while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) message.pop_back();
        error = svg.string() + ": cannot rasterise" + (message.empty() ? std::string() : ": " + message);
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::filesystem::rename(temp, png, ec);
    if (ec) {
        error = png.string() + ": cannot write: " + ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}
