#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestDriver.h"
#include "tests/flow/RecordingViews.h"
#include "tests/world/RecordingWorldViews.h"
#include "ui/WorldScreensUI.h"

// Stands in for the world's calls into the screens and shelter actors that are not built yet,
// recording them; the built toast also reaches the real toast layer.
class WorldStandIns : public RecordingWorldViews {
public:
    void PopWordUIPop(const std::string& info, PopColor color) override {
        RecordingWorldViews::PopWordUIPop(info, color);
        WorldScreensUI::Instance().PopWordUIPop(info, color);
    }
    void MainUISetShowNewHouse() override {
        RecordingWorldViews::MainUISetShowNewHouse();
        WorldScreensUI::Instance().MainUISetShowNewHouse();
    }
};

// The real game on the shipped content, headless, in a private data folder. Each Launch starts it
// afresh in the same process (new driver, every process instance dropped, everything registered,
// the stand-ins installed) and loads the first scene. A test fails on any error or exception
// logged that its Expected does not name.
namespace platform_test {
class ScriptedAdSdk;
}

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // False (with a failure) when the first scene does not load.
    bool Launch(int screenWidth = engine::TestDriver::kScreenWidth,
                int screenHeight = engine::TestDriver::kScreenHeight);
    // Launch with the game's own screens and shelter scene in place of the stand-ins.
    bool LaunchAsShipped(int screenWidth = engine::TestDriver::kScreenWidth,
                         int screenHeight = engine::TestDriver::kScreenHeight);
    // Launch, then run until the title is asked for with the four tables in and the loading screen gone.
    bool LaunchToTitle(int screenWidth = engine::TestDriver::kScreenWidth,
                       int screenHeight = engine::TestDriver::kScreenHeight);
    // The game's own shelter scene and its views in place of their stand-ins: a run started next
    // builds the rooms and the survivors' actors.
    void UseTheShelterScene();
    // Runs until the run's survivors all have their actors built (there is at least one).
    ::testing::AssertionResult WaitForActors();

    // Whether a toast with the text is up.
    bool Toasted(int32_t textId) const;
    int ToastCount(int32_t textId) const;

    // Errors and exceptions that are not expected, from the fixture's log or the given one.
    std::vector<std::string> Errors() const { return Errors(*log_); }
    std::vector<std::string> Errors(const engine::LogCapture& log) const;
    static std::string Join(const std::vector<std::string>& lines);
    // Error lines a test expects on the shipped content today.
    virtual bool Expected(const std::string& /*message*/) const { return false; }

    // What the title screen does when a slot is chosen for a new game and a leader is picked:
    // slot, file name, player name from the settings; an existing file is removed; the leader and
    // the name are stored for the slot's line.
    static void ChooseNewGame(int slot, int leader);
    static std::string SlotPath();
    // The first idle survivor posted to the defence room.
    static void PostGuard();

    // Whether a toast with the text of the id is up.
    bool Toasted(int textId);

    engine::TestDriver& driver() { return *driver_; }
    RecordingViews& views() { return *views_; }
    WorldStandIns& world() { return *world_; }
    // The ad SDK the bridges drive: no video ready until a test sets `ready`.
    platform_test::ScriptedAdSdk& ads() { return *ads_; }

private:
    std::unique_ptr<engine::TempFolder> data_;
    std::unique_ptr<engine::LogCapture> log_;
    std::unique_ptr<engine::TestDriver> driver_;
    std::unique_ptr<RecordingViews> views_;
    std::unique_ptr<WorldStandIns> world_;
    platform_test::ScriptedAdSdk* ads_ = nullptr;
};
