#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace app_test {

// The game's executable run as a child process, its stderr collected, for tests that need a real
// process: exit status, a second copy, a folder that cannot be made.
class ChildProcess {
public:
    // Starts `argv` with `env` added to this process's environment.
    ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Waits up to `limit` for the exit; true when it exited (status in exitCode()).
    bool Wait(std::chrono::milliseconds limit);
    // Asks it to stop (SIGTERM) and waits for it.
    bool Stop(std::chrono::milliseconds limit);
    bool running() const { return pid_ > 0 && !exited_; }
    // The exit status, or -1 when it ended by a signal or has not ended.
    int exitCode() const { return exitCode_; }
    const std::string& errors() const { return stderr_; }

private:
    void Drain();

    pid_t pid_ = -1;
    int errFd_ = -1;
    bool exited_ = false;
    int exitCode_ = -1;
    std::string stderr_;
};

}  // namespace app_test
