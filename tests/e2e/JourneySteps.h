#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/testing/ScenarioStep.h"

// Steps of a player's journey through the shipped game, shared by the end-to-end scenarios.
class JourneySteps {
public:
    static inline const std::string kTitle = "UIRoot_uipkg/Camera/UIParent/LoginUI/";
    static inline const std::string kLeaders = "UIRoot_uipkg/Camera/UIParent/ChoiceLeaderUI/";
    static inline const std::string kIntro = "UIRoot_uipkg/Camera/UIParent/StartGameUI/";
    static inline const std::string kHud = "UIRoot_uipkg/Camera/UIParent/MainUI/";
    static inline const std::string kMenu = "UIRoot_uipkg/Camera/UIParent/MenuUI/";
    static inline const std::string kGameOver = "UIRoot_uipkg/Camera/UIParent/GameOverUI/";

    // A check that `holds` is true, named `what`.
    static engine::ScenarioStep Expect(std::string what, std::function<bool()> holds);
    // The HUD up with the day and the stores as the run has them.
    static std::vector<engine::ScenarioStep> HudShows(int day);
    // The intro on day one, entered once its fade has gone, then closed.
    static std::vector<engine::ScenarioStep> IntroEntered();
    // Launch to the title, then a new game in slot 1 named Ann with leader 1.
    static std::vector<engine::ScenarioStep> NewGameSteps();
    // What is on screen, saved to the file and not blank.
    static engine::ScenarioStep ScreenDrawn(std::string what, std::string path);
    // The fade between the title and the run has cleared.
    static engine::ScenarioStep FadeGone();
    // The parts one after another.
    static std::vector<engine::ScenarioStep> Script(std::vector<std::vector<engine::ScenarioStep>> parts);
};
