#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/GameFixture.h"

class HeroData;
class MapSceneData;

// A run started on the shipped game, for the screens that send expeditions: map points set to a
// state, survivors with actors added, toasts read back.
class ExpeditionFixture : public GameFixture {
protected:
    static constexpr const char* kChoice = "UIRoot_uipkg/Camera/UIParent/ChoiceTaskUI/";
    static constexpr const char* kTeam = "UIRoot_uipkg/Camera/UIParent/SetTeamUI/";
    static constexpr const char* kBox = "UIRoot_uipkg/Camera/UIParent/MessageBoxUI/";

    void SetUp() override;
    // Starts a run in slot 1 with leader 1 in the language and runs until the HUD is up.
    void StartRun(int language);

    // A stocked point of an open map other than the shelter's, set to the given state.
    std::shared_ptr<MapSceneData> Point(bool scouted, int people, int metal, int food, int items);
    // Every survivor of the run taken off duty, then the roster cut to `count` idle unarmed ones
    // with actors (new survivors are added as recruits are).
    void IdleSurvivors(int count);
    // A new survivor with an actor, unarmed with the given attack, or armed with item `weapon`.
    std::shared_ptr<HeroData> AddSurvivor(int attack, int weapon = 0);
    // The survivor made a defender.
    static void PostGuard(const std::shared_ptr<HeroData>& hero);

    // Opens the task choice of the point and runs until it stands.
    void OpenTaskChoice(int point);
    // Runs until the team selection stands, its open tween done.
    ::testing::AssertionResult TeamShown();
    // The sprite a widget shows; "(none)" without a sprite there.
    std::string SpriteAt(const std::string& path);
    // Whether the panel at the path has gone.
    bool Gone(const std::string& panel);

    bool Expected(const std::string& message) const override;
    // Error lines a test provokes on purpose.
    std::vector<std::string> allowed_;
};
