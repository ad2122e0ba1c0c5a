#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "core/FilePath.h"
#include "core/Seam.h"
#include "engine/core/LevelLoader.h"
#include "engine/core/Random.h"
#include "engine/io/Settings.h"
#include "flow/GameRun.h"
#include "flow/LogicMainScene.h"
#include "flow/ShelterSceneManagers.h"
#include "scene/Door.h"
#include "scene/EDoorState.h"
#include "scene/Hero.h"
#include "scene/HeroManager.h"
#include "scene/House.h"
#include "scene/HouseManager.h"
#include "scene/ShelterSceneViews.h"
#include "tests/e2e/GameFixture.h"
#include "world/GameData.h"
#include "world/HeroData.h"
#include "world/HouseData.h"
#include "world/WorldTypes.h"

namespace {

// A new run in slot 1 through the real start, with the shelter's views and walkers on it.
class ShelterRunTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::Random::Seed(424242u);
        ASSERT_TRUE(LaunchToTitle());
        ASSERT_EQ(engine::LevelLoader::loadedLevelName(), "MainScene");
        GameData& run = GameData::Instance();
        run.LoadIndex = 1;
        run.FileName = "GameData1.byte";
        std::filesystem::remove(FilePath::GetDataFilePath(run.FileName));
        run.PlayerName = "E2E";
        run.LaderIndex = 0;
        engine::Settings::SetString("name1", "E2E");
        engine::Settings::SetInt("lader1", 0);
        // The real shelter in place of the recording stand-ins.
        Seam<ShelterScene>::Set(&ShelterSceneManagers::Instance());
        Seam<ShelterViews>::Set(&ShelterSceneViews::Instance());
        LogicMainScene::MainScene()->StartGame(1);
        ASSERT_TRUE(GameRun::Instance().Live());
    }
    // Expected today: the main HUD is not built, so asking for it fails, and the rooms' buttons,
    // which sit on its world-button layer, are reported and left out.
    bool Expected(const std::string& message) const override {
        return message == "HouseScreens.GetActionParent: no screens installed" ||
               message == "ActionButton.Create: no world-button layer" || message.rfind("dangelvalue=", 0) == 0 ||
               message == "PanelManager CreatePanel: screen MainUI is not built" ||
               message == "BuildResData/ResUI/UIPKG/MainUI_uipkg: Load resource error!!!" ||
               message.rfind("StepScreens.OpenStartGameUI", 0) == 0;
    }
    // Puts survivors on duty in a room as the room screen would.
    static void Staff(int houseId, int type, int count) {
        GameData& run = GameData::Instance();
        auto room = run.GetHouseData(houseId);
        ASSERT_NE(room, nullptr);
        room->HouseType = type;
        for (const auto& h : run.HeroDataList) {
            if (count == 0) break;
            if (h->State != HState_null) continue;
            h->SetState(type == EHouseType_Defense ? HState_Defence : HState_Oduty, houseId);
            room->HeroIDList.push_back(h->ID);
            --count;
        }
    }
};

}  // namespace

TEST_F(ShelterRunTest, SurvivorsLiveInAFourFloorShelter) {
    HouseManager& shelter = HouseManager::Instance();
    for (int f = 0; f < 3; ++f) shelter.CreateNewFloor();
    ASSERT_EQ(GameData::Instance().HouseFloor, 4);
    // Kitchen and hospital on the ground floor, two guards in the defence room.
    Staff(11, EHouseType_kitchen, 2);
    Staff(12, EHouseType_Hospital, 2);
    Staff(10, EHouseType_Defense, 2);
    for (int id : {11, 12}) shelter.BuildHouse(id, GameData::Instance().GetHouseData(id)->HouseType);
    HeroManager& roster = HeroManager::Instance();
    ASSERT_EQ(roster.HeroList.size(), GameData::Instance().HeroDataList.size());

    std::set<const Door*> opened;
    std::set<const Door*> closedAgain;
    int rides = 0;
    std::vector<float> lastY(roster.HeroList.size(), 0);
    for (int frame = 1; frame <= 2400; ++frame) {
        driver().Step();
        if (frame == 200) {
            ASSERT_TRUE(driver().Screenshot("/tmp/scenehero-shelter-1280x720.png"));
        }
        for (size_t i = 0; i < roster.HeroList.size(); ++i) {
            float y = roster.HeroList[i]->Position().y;
            if (std::fabs(y - lastY[i]) > 100) ++rides;
            lastY[i] = y;
        }
        for (const auto& door : shelter.DoorList) {
            if (door->DoorState == EDoorState::EDoor_open) opened.insert(door.get());
            if (door->DoorState == EDoorState::EDoor_close && opened.count(door.get())) closedAgain.insert(door.get());
        }
    }
    EXPECT_GT(rides, 0);
    EXPECT_FALSE(opened.empty());
    EXPECT_FALSE(closedAgain.empty());
    for (const auto& h : roster.HeroList) {
        const HeroData& d = *h->herodata;
        engine::Vector3 p = h->Position();
        if (d.State == HState_Defence) {
            EXPECT_EQ(p.y, 0) << d.ID;
            EXPECT_LE(std::fabs(p.x), 160) << d.ID;
        } else if (d.State == HState_Oduty) {
            auto room = shelter.GetHouse(d.HouseID);
            ASSERT_NE(room, nullptr);
            auto record = GameData::Instance().GetHouseData(d.HouseID);
            int index = 0;
            while (record->HeroIDList[static_cast<size_t>(index)] != d.ID) ++index;
            float base = d.HouseID == 11 ? -164.0f : -70.0f;
            EXPECT_EQ(p, engine::Vector3(room->Position().x + base + 50.0f * index, room->Position().y + 15, 0)) << d.ID;
        }
    }
    EXPECT_EQ(Join(Errors()), "");
}
