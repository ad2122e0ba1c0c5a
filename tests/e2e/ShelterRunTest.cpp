#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "core/Seam.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/testing/TempFolder.h"
#include "flow/GameRun.h"
#include "flow/LogicMainScene.h"
#include "flow/ShelterScene.h"
#include "flow/ShelterSceneManagers.h"
#include "scene/Dianti.h"
#include "scene/Door.h"
#include "scene/GameCamera.h"
#include "scene/Garage.h"
#include "scene/Hero.h"
#include "scene/HeroManager.h"
#include "scene/House.h"
#include "scene/HouseManager.h"
#include "scene/ShelterSceneViews.h"
#include "tests/e2e/GameFixture.h"
#include "world/GameData.h"
#include "world/HeroData.h"
#include "world/HouseData.h"
#include "world/ShelterViews.h"
#include "world/WorldTypes.h"

// A run started through the title's new-game path shows its shelter; floors added later join it, and
// the survivors' walking opens and closes the doors.
class ShelterRunTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::Random::Seed(20261229u);
        ASSERT_TRUE(LaunchToTitle());
        // The real shelter instead of the fixture's recorder of the main step's shelter calls.
        Seam<ShelterScene>::Set(&ShelterSceneManagers::Instance());
        main_ = LogicMainScene::MainScene();
        main_->CleanGame();
    }
    bool Expected(const std::string& message) const override {
        return message.rfind("dangelvalue=", 0) == 0;
    }
    LogicMainScene* main_ = nullptr;
};

TEST_F(ShelterRunTest, SlotOneBuildsTheShelterAndFloorsTwoToFourJoinIt) {
    ChooseNewGame(1, 0);
    main_->StartGame(1);
    ASSERT_TRUE(GameRun::Instance().Live());
    HouseManager& hm = HouseManager::Instance();
    ASSERT_TRUE(driver().RunUntil([&] { return hm.HouseTop && hm.garage && hm.garage->GarageTrans; }, 200))
        << hm.HouseList.size() << " rooms, node " << (hm.HouseTransParent ? "found" : "missing") << ", "
        << Join(Errors());
    EXPECT_EQ(hm.HouseList.size(), 3u);
    EXPECT_EQ(hm.DoorList.size(), 6u);
    for (int f = 2; f <= 4; ++f) hm.CreateNewFloor();
    ASSERT_TRUE(driver().RunUntil([&] { return hm.DoorList.size() == 6u + 3 * 4; }, 20));
    EXPECT_EQ(hm.HouseTop->transform()->localPosition().y, 675);
    for (const auto& house : hm.HouseList) EXPECT_TRUE(house->BaseTrans) << "room " << house->ID;

    // The walkers come and go: doors open and close again.
    std::set<const Door*> opened;
    std::set<const Door*> closedAgain;
    for (int frame = 0; frame < 1200; ++frame) {
        driver().Step();
        for (const auto& door : hm.DoorList) {
            if (door->DoorState == EDoorState::EDoor_open)
                opened.insert(door.get());
            else if (opened.count(door.get()))
                closedAgain.insert(door.get());
        }
        if (frame == 200) {
            const char* keep = std::getenv("SHELTER_SHOTS");
            engine::TempFolder folder;
            const std::filesystem::path dir = keep ? std::filesystem::path(keep) : folder.path();
            EXPECT_TRUE(driver().Screenshot((dir / "scenehouse-run-1280x720.png").string()));
        }
    }
    EXPECT_FALSE(opened.empty()) << "no door opened in 1200 frames";
    EXPECT_FALSE(closedAgain.empty()) << "no door closed again";
    main_->CleanGame();
    driver().Step(2);
    EXPECT_TRUE(hm.DoorList.empty());
    EXPECT_EQ(driver().Find("MapRoot_uipkg/house")->transform()->childCount(), 0);
}

namespace {

// Puts idle survivors on duty in a room as the room screen would.
void Staff(int houseId, int type, int count) {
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

}  // namespace

// After 2,400 frames every worker stands at its place, the guards roam their room, someone rode
// the elevator and doors opened and closed.
TEST_F(ShelterRunTest, SurvivorsWorkGuardAndRideInAFourFloorShelter) {
    // The real survivors' views instead of the fixture's recorder of the world's calls.
    Seam<ShelterViews>::Set(&ShelterSceneViews::Instance());
    ChooseNewGame(1, 0);
    main_->StartGame(1);
    ASSERT_TRUE(GameRun::Instance().Live());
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
            const char* keep = std::getenv("SHELTER_SHOTS");
            engine::TempFolder folder;
            const std::filesystem::path dir = keep ? std::filesystem::path(keep) : folder.path();
            EXPECT_TRUE(driver().Screenshot((dir / "scenehero-shelter-1280x720.png").string()));
        }
        for (size_t i = 0; i < roster.HeroList.size(); ++i) {
            float y = roster.HeroList[i]->Position().y;
            if (std::fabs(y - lastY[i]) > 100) ++rides;
            lastY[i] = y;
        }
        for (const auto& door : shelter.DoorList) {
            if (door->DoorState == EDoorState::EDoor_open) opened.insert(door.get());
            if (door->DoorState == EDoorState::EDoor_close && opened.count(door.get()))
                closedAgain.insert(door.get());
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
            EXPECT_EQ(p,
                      engine::Vector3(room->Position().x + base + 50.0f * index, room->Position().y + 15, 0))
                << d.ID;
        }
    }
    EXPECT_EQ(Join(Errors()), "");
}

// A press on a survivor released on it under 0.6 s later opens its sheet; a longer one does not.
TEST_F(ShelterRunTest, ATapOnASurvivorOpensItsSheetOnlyWhenQuick) {
    Seam<ShelterViews>::Set(&ShelterSceneViews::Instance());
    ChooseNewGame(1, 0);
    main_->StartGame(1);
    ASSERT_TRUE(GameRun::Instance().Live());
    HeroManager& roster = HeroManager::Instance();
    ASSERT_TRUE(driver().RunUntil(
        [&] {
            for (const auto& h : roster.HeroList)
                if (h->RootTrans() == nullptr) return false;
            return !roster.HeroList.empty();
        },
        40));
    driver().Step(10);
    roster.BUpdate = false;  // a survivor standing still under the finger, in the camera's view
    Hero& hero = *roster.HeroList.front();
    hero.SetPosition({-180, 0, 0});
    auto* camera = GameCamera::Instance->GetCamera();
    ASSERT_NE(camera, nullptr);
    // The middle of the survivor's collider, on the screen.
    engine::Vector3 middle = hero.ModelTrans()->TransformPoint({0, 1.77f, 0});
    engine::Vector2 at = camera->projection().WorldToScreenPoint(middle);
    EXPECT_EQ(Seam<ShelterScene>::Get().PickSurvivor(at.x, at.y), hero.UID());
    EXPECT_EQ(Seam<ShelterScene>::Get().PickSurvivor(at.x, at.y + 400), -1);
    const std::string opened = "HeroInfoUI " + std::to_string(hero.UID());
    // 19 frames of 1/32 s (0.59 s) between press and release open it, 20 (0.63 s) do not.
    for (const int frames : {19, 20}) {
        const int before = views().Count(opened);
        engine::Input::InjectPointerDown(0, at);
        driver().Step(frames);
        engine::Input::InjectPointerUp(0, at);
        driver().Step();
        EXPECT_EQ(views().Count(opened) - before, frames == 19 ? 1 : 0) << frames << " frames";
    }
}
