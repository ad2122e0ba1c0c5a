/*
 * Runs a program through fork and exec with its stderr on a pipe and its stdin and stdout on
 * /dev/null. Wait polls the pipe and the process together until exit or the time limit, and the
 * destructor kills and reaps a child that is still running.
 */
#include "tests/app/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace app_test {

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        ::dup2(fds[1], 2);
        const int devnull = ::open("/dev/null", O_RDWR);
        ::dup2(devnull, 0);
        ::dup2(devnull, 1);
        // putenv keeps the pointer, not a copy; `env` stays alive until execv replaces the
        // process.
        for (const std::string& e : env) ::putenv(const_cast<char*>(e.c_str()));
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    errFd_ = fds[0];
    ::fcntl(errFd_, F_SETFL, O_NONBLOCK);
}

ChildProcess::~ChildProcess() {
    if (running()) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    if (errFd_ >= 0) ::close(errFd_);
}

void ChildProcess::Drain() {
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(errFd_, buffer, sizeof buffer);
        // Zero is the end of the stream; -1 includes a non-blocking pipe that is empty for now.
        if (n <= 0) break;
        stderr_.append(buffer, static_cast<std::size_t>(n));
    }
}

bool ChildProcess::Wait(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!exited_) {
        pollfd p{errFd_, POLLIN, 0};
        ::poll(&p, 1, 20);
        // Emptying the pipe on each pass keeps a talkative child from blocking on a full one.
        Drain();
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            exited_ = true;
            exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            // Picks up what was written between the last drain and the exit.
            Drain();
            break;
        }
        if (std::chrono::steady_clock::now() >= end) return false;
    }
    return true;
}

bool ChildProcess::Stop(std::chrono::milliseconds limit) {
    if (running()) ::kill(pid_, SIGTERM);
    return Wait(limit);
}

}  // namespace app_test
