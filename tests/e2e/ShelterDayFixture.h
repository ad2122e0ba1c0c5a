#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/e2e/GameFixture.h"

// The game as it ships, past the title, on day 2 of a run in slot 1 that `setup` prepared (rooms,
// stores, survivors): the HUD is up and the shelter's room buttons can be tapped.
class ShelterDayFixture : public GameFixture {
protected:
    static constexpr const char* kPanels = "UIRoot_uipkg/Camera/UIParent/";
    static constexpr const char* kButtons = "UIRoot_uipkg/Camera/action/";

    // A new run with the leader, changed by setup and saved, then started from the title's slot.
    void StartDay(int leader, const std::function<void()>& setup,
                  int screenWidth = engine::TestDriver::kScreenWidth,
                  int screenHeight = engine::TestDriver::kScreenHeight);
    // Taps a room's action button and waits for the panel's widget at `path` (below kPanels).
    ::testing::AssertionResult TapRoom(int roomId, const std::string& path);
    // The names of the entries a grid lists now (shown, not on their way out), in order.
    std::vector<std::string> Entries(const std::string& grid);
    // Runs until the panel named is gone.
    ::testing::AssertionResult WaitGone(const std::string& panel);

    bool Expected(const std::string& message) const override;
};
