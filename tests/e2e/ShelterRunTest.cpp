#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "core/Seam.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/testing/TempFolder.h"
#include "flow/GameRun.h"
#include "flow/LogicMainScene.h"
#include "flow/ShelterScene.h"
#include "flow/ShelterSceneManagers.h"
#include "scene/Dianti.h"
#include "scene/Door.h"
#include "scene/Garage.h"
#include "scene/House.h"
#include "scene/HouseManager.h"
#include "tests/e2e/GameFixture.h"
#include "world/GameData.h"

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
        return message.rfind("dangelvalue=", 0) == 0 ||
               message == "PanelManager CreatePanel: screen MainUI is not built" ||
               message == "BuildResData/ResUI/UIPKG/MainUI_uipkg: Load resource error!!!" ||
               message.find("StartGameUI") != std::string::npos;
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
