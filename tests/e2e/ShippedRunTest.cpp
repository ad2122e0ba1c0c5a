#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/FilePath.h"
#include "engine/core/LevelLoader.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "engine/io/Settings.h"
#include "flow/GameRun.h"
#include "flow/LogicMainScene.h"
#include "tables/DataManager.h"
#include "tests/e2e/GameFixture.h"
#include "world/EquipItem.h"
#include "world/GameData.h"
#include "world/GameEventManager.h"
#include "world/HeroData.h"
#include "world/HouseData.h"
#include "world/MapDataManager.h"
#include "world/MapSceneData.h"
#include "world/PassiveNight.h"
#include "world/TaskData.h"
#include "world/WorldTypes.h"

namespace {

std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

GameData& Game() {
    return GameData::Instance();
}

// Reads every name and text the screens show of the run, so that ids without rows get logged.
void TouchTexts() {
    for (const auto& h : Game().HeroDataList) (void)h->GetName();
    for (const auto& e : Game().EquipItemList) {
        (void)e->GetName();
        (void)e->GetDesc();
    }
    for (const auto& s : MapDataManager::Instance().MapSceneDataList) (void)s->GetName();
    for (const auto& t : Game().TaskDataList) {
        (void)t->GetTaskName();
        (void)t->GetTeamHeroName();
    }
}

}  // namespace

// The real game on the shipped content (tables encoded by the build, the shipped map node list),
// launched for each test until the loading panel has closed, in a private data folder.
class ShippedRunTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::Random::Seed(20261226u);
        ASSERT_TRUE(LaunchToTitle());
        ASSERT_EQ(engine::LevelLoader::loadedLevelName(), "MainScene");
        main_ = LogicMainScene::MainScene();
        main_->CleanGame();
    }

    // The shelter's danger is logged at error level on every reading, on purpose.
    bool Expected(const std::string& message) const override {
        return message.rfind("dangelvalue=", 0) == 0;
    }

    // Day plan: two guards in the defence room, then teams of three idle survivors (at most two
    // out at once). A team goes to the first open point without a team that still has something
    // to do there: scouting an unseen point, recruiting where people are while food allows,
    // searching otherwise. On odd days one team scouts, unseen points first; when food is short,
    // points seen to hold food are searched before anything else.
    void PlanDay() {
        auto idle = Game().GetNullTaskHeroList();
        auto defence = Game().GetDefenceHouseData();
        ASSERT_NE(defence, nullptr);
        while (defence->HeroIDList.size() < 2 && idle.size() > 3) {
            auto h = idle.back();
            idle.pop_back();
            h->SetState(HState_Defence, defence->ID);
            defence->HeroIDList.push_back(h->ID);
        }
        // The room-building screens are not built: once, a kitchen is built in the
        // first empty room as they would, when the stores and free power cover its cost (morale
        // 70, metal 60, power 10) and three idle builders are busy for the rest of the day.
        // From then on the kitchen is staffed with two survivors as the room screen would.
        if (Game().GetHouseTypeNum(EHouseType_kitchen) == 0 && idle.size() >= 3 && Game().happy >= 70 &&
            Game().metal >= 60 && Game().GetPowerMax() - Game().GetPowerUse() >= 10) {
            for (const auto& room : Game().HouseDataList) {
                if (room->HouseType != EHouseType_null) continue;
                room->HouseType = EHouseType_kitchen;
                Game().ChangeHappy(-70);
                Game().ChangeMetal(-60);
                for (int i = 0; i < 3; ++i) idle[static_cast<std::size_t>(i)]->AP = 1;
                idle.erase(idle.begin(), idle.begin() + 3);
                ++kitchens;
                break;
            }
        }
        for (const auto& room : Game().HouseDataList) {
            if (room->HouseType != EHouseType_kitchen) continue;
            while (room->HeroIDList.size() < 2 && idle.size() > 3) {
                auto h = idle.back();
                idle.pop_back();
                h->SetState(HState_Oduty, room->ID);
                room->HeroIDList.push_back(h->ID);
            }
        }
        const int mouths = Game().GetHeroTotleNum();
        const bool hungry = Game().food < 4 * mouths;
        auto send = [&](const std::shared_ptr<MapSceneData>& s, int type) {
            auto t = std::make_shared<TaskData>(s->ID, type);
            t->SetHeroList({idle[0]->ID, idle[1]->ID, idle[2]->ID});
            idle.erase(idle.begin(), idle.begin() + 3);
            Game().AddTask(t);
            ++sent;
            ++sentByType[type];
            visited.insert(s->ID);
        };
        auto free = [&](const std::shared_ptr<MapSceneData>& s) {
            return !s->BSafeHouse && !Game().GetTaskBySceneID(s->ID) && !s->BClear();
        };
        while (idle.size() >= 3 && Game().TaskDataList.size() < 2) {
            std::shared_ptr<MapSceneData> pick;
            int type = ETask_See;
            if (hungry) {
                for (const auto& s : MapDataManager::Instance().MapSceneDataList)
                    if (free(s) && s->BSee && s->food_num > 0) {
                        pick = s;
                        type = ETask_Search;
                        break;
                    }
            }
            const bool scouting =
                Game().day % 2 == 0 || std::any_of(Game().TaskDataList.begin(), Game().TaskDataList.end(),
                                                   [](const auto& t) { return t->TaskType == ETask_See; });
            for (const auto& s : MapDataManager::Instance().MapSceneDataList) {
                if (pick || scouting) break;
                if (free(s) && !s->BSee) pick = s;
            }
            for (const auto& s : MapDataManager::Instance().MapSceneDataList) {
                if (pick) break;
                if (!free(s)) continue;
                pick = s;
                type = (s->people_num > 0 && !hungry && mouths < 10) ? ETask_Call : ETask_Search;
            }
            if (!pick) return;
            send(pick, type);
        }
    }

    // The night as a passive player plays it (the event screen is not built); then the teams
    // due come home.
    void PlayNight() {
        const PassiveNight::Outcome night = PassiveNight::Play();
        events += night.events;
        attacks += night.attacks;
        for (const auto& t : night.resolved) {
            ++resolved;
            if (t->ResultType == ETaskResult_Success) ++succeeded;
            recruits += static_cast<int>(t->CallHeroIDList.size());
            looted += static_cast<int>(t->EquipIdList.size());
            for (int id : t->EquipIdList) lootIds.insert(id);
        }
        const std::size_t out = Game().TaskDataList.size();
        bool back = Game().RemoveEndTask();
        EXPECT_EQ(back, Game().TaskDataList.size() < out);
        for (int id : Game().TaskBackHeroIDList) {
            auto h = Game().GetHeroDataByID(id);
            if (h) {
                EXPECT_EQ(h->State, HState_null) << "survivor " << id << " came back";
            }
        }
        returned += static_cast<int>(out - Game().TaskDataList.size());
    }

    int sent = 0;
    int kitchens = 0;
    int sentByType[4] = {0, 0, 0, 0};
    int resolved = 0;
    int succeeded = 0;
    int returned = 0;
    int recruits = 0;
    int looted = 0;
    int events = 0;
    int attacks = 0;
    std::set<int> visited;
    std::set<int> lootIds;

protected:
    LogicMainScene* main_ = nullptr;
};

TEST_F(ShippedRunTest, EveryLeaderStartsANewRunOnDayOneAndSavesItsSlot) {
    struct Case {
        int leader;
        int slot;
        int survivors;
        std::vector<int> worn;  // item ids worn by survivors 6, 7, 8
    };
    const std::vector<Case> cases = {
        {0, 1, 8, {20, 60, 20}}, {1, 2, 6, {20, 60, 20}}, {2, 3, 6, {20, 60, 20}},
        {3, 1, 6, {20, 60, 20}}, {4, 2, 6, {25, 25, 40}}, {5, 3, 6, {20, 60, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("leader " + std::to_string(c.leader));
        engine::LogCapture log;
        engine::Random::Seed(100u + static_cast<uint32_t>(c.leader));
        ChooseNewGame(c.slot, c.leader);
        ASSERT_FALSE(std::filesystem::exists(SlotPath()));

        main_->StartGame(c.slot);
        ASSERT_TRUE(GameRun::Instance().Live());
        GameData& run = Game();
        EXPECT_EQ(run.day, 1);
        EXPECT_EQ(run.LaderIndex, c.leader);
        EXPECT_EQ(run.GetHeroTotleNum(), c.survivors);
        std::set<int> ids;
        for (const auto& h : run.HeroDataList) ids.insert(h->ID);
        EXPECT_EQ(ids.size(), run.HeroDataList.size()) << "survivor ids repeat";
        for (int id = 5; id <= 10; ++id) EXPECT_TRUE(ids.count(id)) << "survivor " << id;
        for (std::size_t i = 0; i < c.worn.size(); ++i) {
            int hero = 6 + static_cast<int>(i);
            EXPECT_NE(run.GetWearEquipItem(c.worn[i], hero), nullptr)
                << "survivor " << hero << " wears " << c.worn[i];
        }
        EXPECT_EQ(run.HouseDataList.size(), 3u);
        EXPECT_NE(run.GetDefenceHouseData(), nullptr);
        EXPECT_FALSE(MapDataManager::Instance().MapOpenIDList.empty());
        EXPECT_NE(MapDataManager::Instance().GetSafeHouseData(), nullptr);

        // The slot file holds exactly this run, and the title's slot line can read its day.
        ASSERT_TRUE(std::filesystem::is_regular_file(SlotPath()));
        std::vector<uint8_t> bytes = ReadBytes(SlotPath());
        EXPECT_EQ(bytes, run.Serialize());
        EXPECT_EQ(engine::Settings::GetInt("day" + std::to_string(c.slot)), 1);
        EXPECT_EQ(engine::Settings::GetInt("lader" + std::to_string(c.slot)), c.leader);
        // Read back, the file gives the same run and leader.
        run.Clear();
        run.LaderIndex = (c.leader + 1) % 6;
        ASSERT_TRUE(run.Load());
        EXPECT_EQ(run.LaderIndex, c.leader);
        EXPECT_EQ(run.Serialize(), bytes);

        // Half a second of frames: the intro, the main HUD's request and the actors run on it.
        driver().RunFor(0.6);
        TouchTexts();
        EXPECT_TRUE(GameRun::Instance().Live());
        EXPECT_EQ(Errors(log), std::vector<std::string>{}) << Join(Errors(log));
        for (const auto& line : log.lines())
            EXPECT_EQ(line.message.find("[Application Update]"), std::string::npos) << line.message;
    }
}

// Seeded runs played with the world rules the night screen will use, on the shipped tables
// and map, saved and reloaded every day, then continued by the game from the slot.
TEST_F(ShippedRunTest, SixtyDaysOnTheShippedContentSavedAndReloadedEveryDay) {
    constexpr int kDays = 60;
    int daysTotal = 0;
    int dropped = 0;  // teams still out when a run ended
    std::set<std::size_t> openGrowth;
    for (uint32_t seed : {4242u, 7u, 31337u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::LogCapture log;
        main_->CleanGame();
        world().calls.clear();
        engine::Random::Seed(seed);
        ChooseNewGame(2, 1);
        main_->StartGame(2);
        ASSERT_TRUE(GameRun::Instance().Live());
        driver().RunFor(0.6);
        const std::size_t openAtStart = MapDataManager::Instance().MapOpenIDList.size();
        const int framesAtStart = driver().framesStepped();
        std::vector<uint8_t> saved = ReadBytes(SlotPath());
        int savedDay = 1;

        int lostOn = 0;
        for (int d = 1; d <= kDays; ++d) {
            SCOPED_TRACE("day " + std::to_string(d));
            ASSERT_EQ(Game().day, d);
            PlanDay();
            if (HasFatalFailure()) return;
            PlayNight();
            if (HasFatalFailure()) return;
            TouchTexts();
            Game().NextDay();
            driver().Step(2);
            if (world().Count("GameOverUI.Open") > 0) {
                lostOn = d;
                break;
            }
            ASSERT_EQ(Game().day, d + 1);

            // The change of day saved the slot; reading it back gives the same run.
            std::vector<uint8_t> bytes = ReadBytes(SlotPath());
            ASSERT_EQ(bytes, Game().Serialize());
            ASSERT_NE(bytes, saved);
            ASSERT_EQ(engine::Settings::GetInt("day2"), d + 1);
            const int danger = Game().GetSafeHouseDangerPct();
            const int openPct = MapDataManager::Instance().GetOpenPct();
            const std::size_t idle = Game().GetNullTaskHeroList().size();
            Game().Clear();
            MapDataManager::Instance().ClearData();
            GameEventManager::Instance().InitGame();
            ASSERT_TRUE(Game().Load());
            ASSERT_EQ(Game().Serialize(), bytes);
            ASSERT_EQ(Game().GetSafeHouseDangerPct(), danger);
            ASSERT_EQ(MapDataManager::Instance().GetOpenPct(), openPct);
            ASSERT_EQ(Game().GetNullTaskHeroList().size(), idle);
            saved = bytes;
            savedDay = d + 1;
        }
        // Every team sent has come back, or is still out.
        EXPECT_EQ(sent - returned - dropped, static_cast<int>(Game().TaskDataList.size()));
        dropped += static_cast<int>(Game().TaskDataList.size());
        const int daysPlayed = lostOn ? lostOn : kDays;
        daysTotal += daysPlayed;
        const std::size_t openAtEnd = MapDataManager::Instance().MapOpenIDList.size();
        openGrowth.insert(openAtEnd - openAtStart);
        std::cout << "seed " << seed << ": days " << daysPlayed << (lostOn ? " (lost)" : "") << " food "
                  << Game().food << " survivors " << Game().GetHeroTotleNum() << " open maps " << openAtStart
                  << " -> " << openAtEnd << "\n";

        // The run lasts, and scouting opened further maps.
        EXPECT_GE(daysPlayed, 20);
        EXPECT_GT(openAtEnd, openAtStart);
        EXPECT_GT(driver().framesStepped(), framesAtStart);
        EXPECT_EQ(Errors(log), std::vector<std::string>{}) << Join(Errors(log));

        // The game itself continues the slot as it was last saved (a lost run's last day too).
        main_->StartGame(2);
        ASSERT_TRUE(GameRun::Instance().Live());
        EXPECT_EQ(Game().day, savedDay);
        EXPECT_EQ(Game().Serialize(), saved);
        EXPECT_EQ(ReadBytes(SlotPath()), saved);
    }
    std::cout << "sent " << sent << " (see " << sentByType[ETask_See] << " search "
              << sentByType[ETask_Search] << " call " << sentByType[ETask_Call] << ") resolved " << resolved
              << " succeeded " << succeeded << " returned " << returned << " recruits " << recruits
              << " loot " << looted << " events " << events << " attacks " << attacks << " points "
              << visited.size() << "\n";

    // Together the runs sent every kind of team, and the teams came back with results.
    EXPECT_GE(daysTotal, 60);
    EXPECT_GE(sentByType[ETask_See], 6);
    EXPECT_GE(sentByType[ETask_Search], 6);
    EXPECT_GE(sentByType[ETask_Call], 1);
    EXPECT_GE(resolved, 30);
    EXPECT_GE(succeeded, resolved / 2);
    EXPECT_GE(recruits, 1);
    EXPECT_GE(looted, 1);
    EXPECT_GE(attacks, 3);
    EXPECT_EQ(kitchens, 3);

    // Every looted item id resolves in the shipped item table.
    engine::LogCapture log;
    for (int id : lootIds) EXPECT_NE(EquipItem(id).itemConfig, nullptr) << "looted item " << id;
    EXPECT_EQ(Errors(log), std::vector<std::string>{}) << Join(Errors(log));
}
