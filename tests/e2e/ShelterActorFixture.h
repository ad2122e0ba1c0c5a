#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/GameFixture.h"

class Hero;
class HeroData;
class LogicMainScene;

// The shipped game with a new run in slot 1 at its HUD, every survivor's actor built and the
// walkers stopped, for the screens that open over the shelter.
class ShelterActorFixture : public GameFixture {
protected:
    void SetUp() override;

    // The actor of the first survivor under "MapRoot_uipkg/heros" (the one TapSurvivor reaches),
    // moved into the camera's view.
    Hero& FirstActor();
    // A tap on the first actor's model through the game camera, held for holdFrames frames (0: a
    // click quicker than a frame).
    ::testing::AssertionResult TapSurvivor(int holdFrames = 1);
    // The texture a UITexture at the path shows ("" when none or no texture widget).
    std::string TextureOf(const std::string& path);
    // A piece of item `id` added to the run's store; it is the newest piece.
    void AddPiece(int id);

    // Error lines holding `part` are expected by the test.
    void Allow(std::string part) { allowed_.push_back(std::move(part)); }
    bool Expected(const std::string& message) const override;

    // The screen the game is launched on (set before SetUp).
    int screenWidth_ = engine::TestDriver::kScreenWidth;
    int screenHeight_ = engine::TestDriver::kScreenHeight;

    static constexpr const char* kSurvivorModel = "MapRoot_uipkg/heros/herobase/Hero_modelpkg";
    static constexpr const char* kHud = "UIRoot_uipkg/Camera/UIParent/MainUI/";

    LogicMainScene* main_ = nullptr;

private:
    std::vector<std::string> allowed_;
};
