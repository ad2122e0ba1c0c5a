#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "core/FilePath.h"
#include "core/TimerManager.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestDriver.h"
#include "platform/AssetCopy.h"
#include "platform/DownLoadHelper.h"
#include "tests/platform/FileServer.h"
#include "tests/platform/TempDir.h"
#include "tests/platform/TestWait.h"

namespace platform_test {

// Copies a prepared archive where the host's helper would, and records the calls.
class FakeAssetCopy : public AssetCopy {
public:
    FakeAssetCopy() { Install(this); }
    ~FakeAssetCopy() override { Install(nullptr); }
    bool copyFile(const std::string& assetName, const std::string& target) override {
        calls.push_back(assetName + " -> " + target);
        if (!archive.empty()) WriteFile(target, archive);
        return true;
    }
    float GetPercent() override { return 0.5f; }

    std::string archive;
    std::vector<std::string> calls;
};

// A fresh engine and data folder with the root object, the timers running and a file server.
class UpdateFixture : public ::testing::Test {
protected:
    void SetUp() override {
        driver.Boot();
        engine::GameObject::Create("AppMain");
        TimerManager::Instance().Init();
        TimerManager::Instance().DisposeAllTimer();
    }
    void TearDown() override { TimerManager::Instance().DisposeAllTimer(); }

    std::filesystem::path Data(const std::string& name) const { return FilePath::GetDataFilePath(name); }

    // One frame of the engine and of the timers.
    void Frame(double dt = 1.0 / 64) {
        driver.Step(1, dt);
        TimerManager::Instance().OnUpdate(static_cast<float>(dt));
    }
    // Frames until pred holds; the cap only bounds a hang.
    bool FramesUntil(const std::function<bool()>& pred) {
        return WaitUntil([&] {
            Frame();
            return pred();
        });
    }
    // Frames for a stretch of simulated time, with a short real pause each so that loopback replies come.
    void Settle(int frames = 200) {
        for (int i = 0; i < frames; ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    engine::TestDriver driver;
    engine::TempFolder data{true};
    FileServer server;
};

}  // namespace platform_test
