#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ScriptedRandom.h"
#include "engine/testing/LogCheck.h"
#include "engine/testing/TestDriver.h"
#include "scene/HouseScreens.h"
#include "scene/ShelterWalkers.h"

// Records the screens the views open; the world-button layer is the UI root's "action".
class RecordingScreens : public HouseScreens {
public:
    std::vector<std::string> calls;
    std::function<void(bool)> confirm;

    engine::Transform* GetActionParent() override;
    void BuildChoiceUIOpen(int id) override { calls.push_back("BuildChoiceUI.Open " + std::to_string(id)); }
    void HouseFuncUIOpen(int id) override { calls.push_back("HouseFuncUI.Open " + std::to_string(id)); }
    void SafeHouseDefenceUIOpen() override { calls.push_back("SafeHouseDefenceUI.Open"); }
    void MessageBoxUIOpenMassageConfim(const std::string& text, std::function<void(bool)> back) override;
    void PopWordUIPop(const std::string& info, PopColor color) override;
    void MapUIOpen(int mode) override { calls.push_back("MapUI.Open " + std::to_string(mode)); }
    void MainUIUpdataTop() override { calls.push_back("MainUI.UpdataTop"); }
    void SetCarAniCamera() override { calls.push_back("SetCarAniCamera"); }
};

// Walkers that stand where a test puts them (height within 5 of a door counts, as the roster does).
class StandingWalkers : public ShelterWalkers {
public:
    std::vector<engine::Vector3> standing;
    std::vector<std::string> calls;

    float GetHeorMinDistance(engine::Vector3 pos) override;
    void CheckCarAniHeroPos() override { calls.push_back("CheckCarAniHeroPos"); }
    void SetLayerNormal(int heroId) override { calls.push_back("SetLayerNormal " + std::to_string(heroId)); }
    void ShowReturner(int heroId, engine::Vector3 pos, float idleTime) override;
};

// The main scene's camera and shelter node with the UI root of the first scene, the shipped
// models and texts, a scripted random source and a log in which nothing unexpected may appear.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Frames of 1/32 s, each followed by the asset cache's step and the doors' step.
    void Frame(int frames = 1);
    void RunSeconds(double seconds);
    // Builds the run's shelter and waits until every view has arrived.
    void BuildShelter();
    // The game camera looks at a local point of the shelter node at once.
    void Look(engine::Vector3 local);
    engine::GameObject* Find(const std::string& path) const { return driver.FindAny(path); }

    engine::TestDriver driver;
    engine::LogCheck log;
    engine::ScriptedRandom random;
    RecordingScreens screens;
    StandingWalkers walkers;
    engine::GameObject* lookTarget = nullptr;
};
