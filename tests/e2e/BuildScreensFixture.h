#pragma once

#include <cstdint>
#include <string>

#include "tests/e2e/GameFixture.h"

class LogicMainScene;

// A new run on day 1 with its real shelter and HUD, for the room building screens: room 11 stays
// empty, its action button opens the room type choice.
class BuildScreensFixture : public GameFixture {
protected:
    static constexpr int kRoom = 11;
    static constexpr const char* kChoice = "UIRoot_uipkg/Camera/UIParent/BuildChoiceUI/";
    static constexpr const char* kBuilders = "UIRoot_uipkg/Camera/UIParent/BuildHouseUI/";
    static constexpr const char* kHud = "UIRoot_uipkg/Camera/UIParent/MainUI/";

    void SetUp() override;
    // The run at that screen size, with the HUD up and the room buttons placed.
    void StartRun(int screenWidth = engine::TestDriver::kScreenWidth,
                  int screenHeight = engine::TestDriver::kScreenHeight);

    static std::string Choice(const std::string& path) { return kChoice + path; }
    static std::string Builders(const std::string& path) { return kBuilders + path; }
    static std::string RoomButton(int room) { return "UIRoot_uipkg/Camera/action/Action" + std::to_string(room); }

    // The room's action button, then the open tween.
    ::testing::AssertionResult OpenChoice(int room = kRoom);
    // The choice's build button, then the builder screen's open tween.
    ::testing::AssertionResult OpenBuilders();
    // Runs until the panel below UIParent is gone.
    ::testing::AssertionResult WaitClosed(const std::string& panelPath);

    // Whether a toast with the text is up.
    bool Toasted(int32_t textId);
    int ToastCount(int32_t textId);

    bool Expected(const std::string& message) const override;

    LogicMainScene* main_ = nullptr;
};
