#pragma once

#include <string>

#include "tests/e2e/ShelterDayFixture.h"

// A shipped day of a new run for the room building screens: room 11 stays empty, its action button
// opens the room type choice.
class BuildScreensFixture : public ShelterDayFixture {
protected:
    static constexpr int kRoom = 11;
    static constexpr const char* kChoice = "UIRoot_uipkg/Camera/UIParent/BuildChoiceUI/";
    static constexpr const char* kBuilders = "UIRoot_uipkg/Camera/UIParent/BuildHouseUI/";
    static constexpr const char* kHud = "UIRoot_uipkg/Camera/UIParent/MainUI/";

    // The day at that screen size, with the HUD up and the room buttons placed.
    void StartRun(int screenWidth = engine::TestDriver::kScreenWidth,
                  int screenHeight = engine::TestDriver::kScreenHeight) {
        StartDay(1, nullptr, screenWidth, screenHeight);
    }

    static std::string Choice(const std::string& path) { return kChoice + path; }
    static std::string Builders(const std::string& path) { return kBuilders + path; }

    // The empty room's action button, then the open tween.
    ::testing::AssertionResult OpenChoice() { return TapRoom(kRoom, "BuildChoiceUI/info/buildButton"); }
    // The choice's build button, then the builder screen's open tween.
    ::testing::AssertionResult OpenBuilders() {
        auto tapped = driver().Tap(Choice("info/buildButton"));
        if (!tapped) return tapped;
        auto shown = driver().RunUntilShown(Builders("info/team/ButtonGo"), 20);
        if (!shown) return shown;
        driver().RunFor(0.5);
        return ::testing::AssertionSuccess();
    }
};
