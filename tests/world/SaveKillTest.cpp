#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/DataFolder.h"
#include "engine/io/Settings.h"
#include "tests/world/WorldFixture.h"
#include "world/GameData.h"
#include "world/HeroData.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kDirVariable = "SHELTER_SAVE_KILL_DIR";
constexpr const char* kReadyVariable = "SHELTER_SAVE_KILL_READY_FD";

class SaveKill : public WorldTest {
protected:
    GameData& run() { return GameData::Instance(); }

    // The run on day d: values that follow from d, so a loaded slot shows which save it came from.
    void SaveDay(int d) {
        run().day = d;
        run().food = d % 150;
        run().metal = (d * 7) % 150;
        run().HeroDataList[0]->Exp = d;
        engine::Settings::SetString("kill.note", "day " + std::to_string(d));
        // Writes the slot, then the day setting.
        ASSERT_TRUE(run().Save());
    }

    // The slot file as it lies in the data folder dir.
    std::vector<uint8_t> ReadSlot(const fs::path& dir) {
        const fs::path inFolder = fs::path(run().GetSavePath()).lexically_relative(engine::DataFolder::Path());
        std::ifstream in(dir / inFolder, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Starts this test binary as a child saving into dir; its pid once it has saved once, or -1.
    pid_t StartChild(const fs::path& dir) {
        int fds[2];
        if (::pipe(fds) != 0) return -1;
        // Everything the child needs is made before the fork; after it, only exec.
        std::vector<std::string> env;
        for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
        env.push_back(std::string(kDirVariable) + "=" + dir.string());
        env.push_back(std::string(kReadyVariable) + "=" + std::to_string(fds[1]));
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string self = "/proc/self/exe", filter = "--gtest_filter=SaveKill.ChildSavesInALoop";
        char* argv[] = {self.data(), filter.data(), nullptr};
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, 1);
            ::dup2(quiet, 2);
            ::execve(argv[0], argv, envp.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        pollfd p{fds[0], POLLIN, 0};
        char byte = 0;
        const bool ready = pid > 0 && ::poll(&p, 1, 10000) == 1 && ::read(fds[0], &byte, 1) == 1;
        ::close(fds[0]);
        if (!ready && pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            return -1;
        }
        return pid;
    }
};

// In a child started by the kill test, saves day after day until killed; on its own, a few days.
TEST_F(SaveKill, ChildSavesInALoop) {
    const char* dir = std::getenv(kDirVariable);
    const char* ready = std::getenv(kReadyVariable);
    if (dir != nullptr && ready != nullptr) {
        // Killed, this process never removes its own folder: take it away now.
        fs::remove_all(dataDir_);
        engine::DataFolder::SetOverride(dir);
        engine::Settings::Reload();
    }
    // A slot left by the child before goes on from its day; a new game saves itself at once.
    int day = 1;
    const std::vector<uint8_t> slot = ReadSlot(engine::DataFolder::Path());
    if (!slot.empty()) {
        ASSERT_TRUE(run().Deserialize(slot));
        day = run().day + 1;
    } else {
        UseSeededRandom(7);
        run().LaderIndex = 1;
        run().InitANewGameData();
    }
    SaveDay(day);
    if (dir != nullptr && ready != nullptr) {
        const int fd = std::atoi(ready);
        const char byte = 1;
        if (::write(fd, &byte, 1) != 1) ::_exit(2);
        ::close(fd);
        for (;;) SaveDay(++day);
    }
    for (int i = 0; i < 3; ++i) SaveDay(++day);
    const auto saved = ReadSlot(engine::DataFolder::Path());
    ASSERT_TRUE(run().Deserialize(saved)) << [&] {
        std::string all;
        for (const auto& l : log_->lines()) all += l.message + "\n";
        return all;
    }();
    EXPECT_EQ(run().day, day);
    EXPECT_EQ(run().Serialize(), saved);
    engine::Settings::Reload();
    EXPECT_EQ(engine::Settings::GetInt("day1"), day);
    EXPECT_EQ(engine::Settings::GetString("kill.note"), "day " + std::to_string(day));
}

// A child saves the slot and the settings in a loop and is killed at random moments: each time the slot
// loads as one whole save, no older than the last, and the settings file as one whole write.
TEST_F(SaveKill, KilledWhileSavingLoadsTheOldOrNewState) {
    const fs::path dir = dataDir_ / "killed";
    fs::create_directories(dir);
    std::mt19937 moments(20261229);
    std::uniform_int_distribution<int> micros(0, 8000);
    const auto start = std::chrono::steady_clock::now();
    int kills = 0;
    int lastDay = 0;
    int lastSettingDay = 0;
    for (; kills < 200 && std::chrono::steady_clock::now() - start < std::chrono::seconds(15); ++kills) {
        const pid_t pid = StartChild(dir);
        ASSERT_GT(pid, 0) << "the child did not start saving";
        std::this_thread::sleep_for(std::chrono::microseconds(micros(moments)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself, status " << status;

        const auto slot = ReadSlot(dir);
        log_->Clear();
        ASSERT_TRUE(run().Deserialize(slot)) << "kill " << kills << ": the slot is damaged";
        const int day = run().day;
        ASSERT_GE(day, lastDay) << "kill " << kills;
        EXPECT_EQ(run().food, day % 150);
        EXPECT_EQ(run().metal, (day * 7) % 150);
        EXPECT_EQ(run().HeroDataList[0]->Exp, day);
        EXPECT_EQ(run().Serialize(), slot);
        lastDay = day;

        engine::DataFolder::SetOverride(dir);
        engine::Settings::Reload();
        const int settingDay = engine::Settings::GetInt("day1");
        const std::string note = engine::Settings::GetString("kill.note");
        engine::DataFolder::SetOverride(dataDir_);
        engine::Settings::Reload();
        EXPECT_EQ(log_->Count(engine::LogLevel::Error), 0u) << "kill " << kills << ": the settings file is damaged";
        // The note goes before the slot, the day setting after it.
        EXPECT_TRUE(settingDay == day || settingDay == day - 1) << "kill " << kills << ": " << settingDay;
        EXPECT_TRUE(note == "day " + std::to_string(day) || note == "day " + std::to_string(day + 1))
            << "kill " << kills << ": " << note;
        EXPECT_GE(settingDay, lastSettingDay);
        lastSettingDay = settingDay;
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_GE(kills, 20) << "too few kills in the time";
    EXPECT_GE(lastDay, kills) << "every child saved before it was killed";
}

}  // namespace
