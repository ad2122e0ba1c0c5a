#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// Runs one of the build's tools (<build>/tools/..., next to the test binaries' <build>/tests) in a
// scratch folder of its own, as the build and a developer would.
class ToolFixture : public ::testing::Test {
public:
    struct Run {
        int status;
        std::string out;
        std::string err;
    };

    static std::string ReadAll(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

protected:
    // `tool` below <build>/tools, e.g. "tablegen" or "soundgen/soundgen".
    explicit ToolFixture(std::string tool) : name_(std::move(tool)) {}

    std::filesystem::path Tool() const {
        return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "tools" / name_;
    }

    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(Tool())) << name_ << " not built at " << Tool();
        dir_ = std::filesystem::temp_directory_path() /
               (std::filesystem::path(name_).filename().string() + "_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // `args` as a shell would take them (quote paths).
    Run Exec(const std::string& args) {
        const std::filesystem::path out = dir_ / "stdout";
        const std::filesystem::path err = dir_ / "stderr";
        const std::string command =
            "'" + Tool().string() + "' " + args + " >'" + out.string() + "' 2>'" + err.string() + "'";
        const int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadAll(out), ReadAll(err)};
    }

    std::filesystem::path Write(const std::string& name, const std::string& text) {
        const std::filesystem::path path = dir_ / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    std::filesystem::path dir_;

private:
    std::string name_;
};
