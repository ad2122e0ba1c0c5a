#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/FilePath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/io/Settings.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestDriver.h"
#include "flow/GameModule.h"
#include "flow/GameRun.h"
#include "flow/LogicMainScene.h"
#include "tables/DataManager.h"
#include "tests/flow/RecordingViews.h"
#include "ui/LoadingUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/PanelManager.h"
#include "world/GameData.h"
#include "world/MapDataManager.h"
#include "world/MapManager.h"

namespace {

std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<int> HeroIds() {
    std::vector<int> ids;
    for (const auto& h : GameData::Instance().HeroDataList) ids.push_back(h->ID);
    return ids;
}

// Whether the panel is shown, or asked for and still waiting for its layout (the main HUD has
// no layout yet, so asking is all that can be seen of it).
bool IsOpen(const std::string& panel) {
    PanelManager* manager = PanelManager::Instance();
    if (manager == nullptr) return false;
    if (engine::Transform* parent = manager->Parent()) {
        engine::Transform* shown = parent->Find(panel);
        if (shown != nullptr && shown->gameObject()->activeSelf()) return true;
    }
    const auto& open = manager->openList();
    return std::find(open.begin(), open.end(), panel) != open.end();
}

}  // namespace

// The real game, booted once up to the title (tables loaded, loading screen gone), in a private
// data folder; every case chooses slot 2 as the title screen would and starts it through the
// main step.
class GameRunTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        data_ = std::make_unique<engine::TempFolder>(true);
        driver_ = std::make_unique<engine::TestDriver>();
        GameModule::Register();
        views_ = std::make_unique<RecordingViews>();
        engine::Random::Seed(17);
        ASSERT_TRUE(driver_->Boot(GameModule::kFirstScene));
        ASSERT_TRUE(driver_->RunUntil(
            [] {
                return DataManager::Instance().LoadCount() == 4 && LogicMainScene::MainScene() != nullptr &&
                       !LogicMainScene::MainScene()->ShowingLoading() && !LoadingUI::Instance().mono;
            },
            400));
    }
    static void TearDownTestSuite() {
        views_.reset();
        driver_.reset();
        data_.reset();
    }

    void SetUp() override {
        ASSERT_NE(LogicMainScene::MainScene(), nullptr);
        main_ = LogicMainScene::MainScene();
        main_->CleanGame();
        views_->calls.clear();
        views_->aimedAt.clear();
        Choose(2);
        std::filesystem::remove(SlotPath());
    }

    static void Choose(int slot) {
        GameData& run = GameData::Instance();
        run.LoadIndex = slot;
        run.LaderIndex = 1;
        run.FileName = "GameData" + std::to_string(slot) + ".byte";
    }
    static std::string SlotPath() { return FilePath::GetDataFilePath(GameData::Instance().FileName); }

    static inline std::unique_ptr<engine::TempFolder> data_;
    static inline std::unique_ptr<engine::TestDriver> driver_;
    static inline std::unique_ptr<RecordingViews> views_;
    LogicMainScene* main_ = nullptr;
};

TEST_F(GameRunTest, SlotWithoutFileStartsANewRunOnDayOneAndSavesIt) {
    EXPECT_NE(MapManager::Instance, nullptr);  // the main scene carries the node list

    main_->StartGame(2);
    GameData& run = GameData::Instance();
    // The old run goes, the shelter is built, the camera aims at this run's target, the intro opens.
    EXPECT_EQ(views_->calls,
              (std::vector<std::string>{"clean shelter", "build shelter", "camera move cameraTarget",
                                        "aim cameraTarget 5 now", "StartGameUI"}));
    EXPECT_TRUE(GameRun::Instance().Live());
    EXPECT_EQ(run.day, 1);
    EXPECT_EQ(run.GetHeroTotleNum(), 6);
    EXPECT_EQ(run.HouseDataList.size(), 3u);
    EXPECT_FALSE(MapDataManager::Instance().MapOpenIDList.empty());
    ASSERT_TRUE(std::filesystem::is_regular_file(SlotPath()));
    EXPECT_EQ(engine::Settings::GetInt("day2"), 1);

    // The file holds the run just made: loading it gives the same survivors back.
    std::vector<int> made = HeroIds();
    ASSERT_TRUE(run.Load());
    EXPECT_EQ(HeroIds(), made);

    // The main HUD follows half a second later.
    EXPECT_FALSE(IsOpen("MainUI"));
    driver_->RunFor(0.6);
    EXPECT_TRUE(IsOpen("MainUI"));
}

TEST_F(GameRunTest, SavedSlotIsContinuedAsSavedAndNotOverwritten) {
    // A run of slot 2 played to day 7 with a survivor less, saved by the change of day.
    main_->StartGame(2);
    GameData& run = GameData::Instance();
    run.day = 7;
    run.food = 33;
    run.HeroDataList.erase(run.HeroDataList.begin() + 1);
    ASSERT_TRUE(run.Save());
    std::vector<int> saved = HeroIds();
    std::vector<uint8_t> bytes = ReadBytes(SlotPath());

    // Another slot is played in between, then slot 2 is chosen again.
    Choose(3);
    std::filesystem::remove(SlotPath());
    main_->StartGame(3);
    ASSERT_EQ(run.day, 1);
    ASSERT_NE(HeroIds(), saved);

    Choose(2);
    main_->StartGame(2);
    EXPECT_TRUE(GameRun::Instance().Live());
    EXPECT_EQ(run.day, 7);
    EXPECT_EQ(run.food, 33);
    EXPECT_EQ(HeroIds(), saved);
    EXPECT_EQ(ReadBytes(SlotPath()), bytes);
    EXPECT_TRUE(IsOpen("MainUI"));  // a later day opens the HUD at once
}

TEST_F(GameRunTest, DamagedSlotIsReportedAndLeftAlone) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // A good file to damage: a new game's save.
    main_->StartGame(2);
    std::vector<uint8_t> good = ReadBytes(SlotPath());
    ASSERT_GT(good.size(), 100u);
    std::vector<uint8_t> badLeader = good;
    badLeader[0] = 9;
    std::vector<uint8_t> survivorsRunPastEnd = good;
    survivorsRunPastEnd[32] = 0x7f;  // survivor count far beyond the file
    const std::vector<Case> cases = {
        {"empty", {}},
        {"ends inside the stores", std::vector<uint8_t>(good.begin(), good.begin() + 10)},
        {"ends inside the survivors", std::vector<uint8_t>(good.begin(), good.begin() + 200)},
        {"leader out of range", badLeader},
        {"survivor count past the end", survivorsRunPastEnd},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A run is being played in slot 3 when slot 2 is chosen.
        Choose(3);
        std::filesystem::remove(SlotPath());
        main_->StartGame(3);
        ASSERT_TRUE(GameRun::Instance().Live());
        driver_->RunFor(0.6);
        ASSERT_TRUE(IsOpen("MainUI"));

        Choose(2);
        WriteBytes(SlotPath(), c.bytes);
        views_->calls.clear();
        MessageBoxUI::Instance().tipstr.clear();

        main_->StartGame(2);
        EXPECT_FALSE(GameRun::Instance().Live());
        EXPECT_TRUE(GameRun::Instance().LastStartFailed());
        EXPECT_EQ(GameData::Instance().GetHeroTotleNum(), 0);
        EXPECT_TRUE(GameData::Instance().HouseDataList.empty());
        EXPECT_EQ(ReadBytes(SlotPath()), c.bytes);
        EXPECT_EQ(MessageBoxUI::Instance().tipstr, GameRun::DamagedSlotText());

        driver_->RunFor(1.0);
        EXPECT_FALSE(IsOpen("MainUI"));
        EXPECT_TRUE(IsOpen("MessageBoxUI"));
        EXPECT_EQ(ReadBytes(SlotPath()), c.bytes);
        // OK on the message goes back to the title.
        ASSERT_TRUE(MessageBoxUI::Instance().back_tip);
        MessageBoxUI::Instance().BtnOKClick(nullptr);
        EXPECT_EQ(views_->Count("LoginUI"), 1);
        EXPECT_EQ(views_->Count("build shelter"), 0);  // no run, no shelter
        driver_->RunFor(1.0);
    }
}

TEST_F(GameRunTest, CleanGameClearsTheRunAndKeepsTheSlotFile) {
    main_->StartGame(2);
    ASSERT_NE(main_->CameraTarget(), nullptr);
    ASSERT_GT(GameData::Instance().GetHeroTotleNum(), 0);
    std::vector<uint8_t> bytes = ReadBytes(SlotPath());

    main_->CleanGame();
    GameData& run = GameData::Instance();
    EXPECT_FALSE(GameRun::Instance().Live());
    EXPECT_TRUE(run.HeroDataList.empty());
    EXPECT_TRUE(run.EquipItemList.empty());
    EXPECT_TRUE(run.HouseDataList.empty());
    EXPECT_TRUE(run.TaskDataList.empty());
    EXPECT_TRUE(MapDataManager::Instance().MapOpenIDList.empty());
    EXPECT_TRUE(MapDataManager::Instance().MapSceneDataList.empty());
    EXPECT_EQ(ReadBytes(SlotPath()), bytes);

    // The camera target under the shelter node goes with the run.
    driver_->Step();
    EXPECT_EQ(main_->CameraTarget(), nullptr);
    engine::GameObject* house = driver_->Find("MapRoot_uipkg/house");
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(house->transform()->childCount(), 0);
}

TEST_F(GameRunTest, NoSlotNamedStartsNothingAndWritesNothing) {
    auto listing = [] {
        std::vector<std::string> files;
        for (const auto& e : std::filesystem::recursive_directory_iterator(data_->path()))
            files.push_back(e.path().string());
        std::sort(files.begin(), files.end());
        return files;
    };
    for (const std::string name : {"", "../GameData2.byte"}) {
        SCOPED_TRACE(name);
        std::vector<std::string> before = listing();
        GameData::Instance().FileName = name;
        MessageBoxUI::Instance().tipstr.clear();
        main_->StartGame(2);
        EXPECT_FALSE(GameRun::Instance().Live());
        EXPECT_EQ(GameData::Instance().GetHeroTotleNum(), 0);
        EXPECT_EQ(MessageBoxUI::Instance().tipstr, GameRun::DamagedSlotText());
        EXPECT_EQ(listing(), before);
        driver_->RunFor(1.0);
        EXPECT_FALSE(IsOpen("MainUI"));
    }
}

TEST_F(GameRunTest, EachRunAimsTheCameraAtItsOwnTarget) {
    // Two runs in one frame: the first run's target still waits for its destruction, under the same
    // path as the second's.
    main_->StartGame(2);
    engine::Ref<engine::GameObject> first(main_->CameraTarget());
    ASSERT_TRUE(first);
    Choose(3);
    std::filesystem::remove(SlotPath());
    main_->StartGame(3);
    engine::GameObject* second = main_->CameraTarget();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first.get());
    EXPECT_TRUE(first->pendingDestroy());
    ASSERT_EQ(views_->aimedAt.size(), 2u);
    EXPECT_EQ(views_->aimedAt[1], second);

    // The garage's car animation moves this run's target and aims again.
    main_->SetCarAniCamera();
    ASSERT_EQ(views_->aimedAt.size(), 3u);
    EXPECT_EQ(views_->aimedAt[2], second);
    EXPECT_EQ(second->transform()->localPosition(), (engine::Vector3{1422, 122, 0}));
    driver_->Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(main_->CameraTarget(), second);
}

TEST_F(GameRunTest, ADayOneHudWaitingOnItsTimerGoesWithItsRun) {
    // A new game opens the HUD half a second after the start; the run is left before that.
    main_->StartGame(2);
    ASSERT_EQ(GameData::Instance().day, 1);
    main_->CleanGame();
    driver_->RunFor(1.0);
    EXPECT_FALSE(IsOpen("MainUI"));
}
