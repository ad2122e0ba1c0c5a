#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

#include "tests/world/WorldFixture.h"
#include "world/GameData.h"
#include "world/GameEventManager.h"
#include "world/HeroData.h"
#include "world/HouseData.h"
#include "world/MapDataManager.h"
#include "world/MapSceneData.h"
#include "world/PassiveNight.h"
#include "world/TaskData.h"
#include "world/TrapManager.h"
#include "world/WorldTypes.h"

namespace {

// Plays whole days through the world rules alone, with a seeded random source and fixed
// choices, saving at every change of day and going on from the file that was saved.
class RunTest : public WorldTest {
protected:
    GameData& run() { return GameData::Instance(); }

    // The day's choices: the kitchen and recreation room staffed, guards posted, the armed first,
    // until the shelter would win an attack, and one team sent from who is left.
    void PlanDay() {
        auto idle = run().GetNullTaskHeroList();
        auto kitchen = run().GetHouseData(11);
        auto fun = run().GetHouseData(12);
        auto defence = run().GetDefenceHouseData();
        auto post = [&](const std::shared_ptr<HouseData>& room, int state, size_t want) {
            while (room->HeroIDList.size() < want && !idle.empty()) {
                auto h = idle.back();
                idle.pop_back();
                h->SetState(state, room->ID);
                room->HeroIDList.push_back(h->ID);
            }
        };
        if (kitchen->HouseType == EHouseType_kitchen) post(kitchen, HState_Oduty, 2);
        if (fun->HouseType == EHouseType_recreation) post(fun, HState_Oduty, 1);
        while (!idle.empty() && run().GetSafeHouseDangerPct() > 20) {
            auto h = idle.front();
            idle.erase(idle.begin());
            h->SetState(HState_Defence, defence->ID);
            defence->HeroIDList.push_back(h->ID);
        }
        if (idle.size() >= 3 && run().TaskDataList.size() < 2) {
            // The first open point that is not the shelter, has no team and still has stock.
            for (const auto& s : MapDataManager::Instance().MapSceneDataList) {
                if (s->BSafeHouse || run().GetTaskBySceneID(s->ID) || s->BClear()) continue;
                int type = s->BSee ? (run().GetHeroTotleNum() < 12 ? ETask_Call : ETask_Search) : ETask_See;
                auto t = std::make_shared<TaskData>(s->ID, type);
                t->SetHeroList({idle[0]->ID, idle[1]->ID, idle[2]->ID});
                run().AddTask(t);
                break;
            }
        }
        if (run().day % 5 == 0 && run().metal > 40) {
            if (TrapManager::Instance().AddTrap(1 + run().day % 4)) {
                run().ChangeMetal(-30);
                ++trapsMade;
            }
        }
    }

    // The night as a passive player plays it; then the teams due come home.
    void PlayNight() {
        const PassiveNight::Outcome night = PassiveNight::Play();
        events += night.events;
        attacks += night.attacks;
        killed += night.dead;
        for (const auto& t : night.resolved) {
            ++resolved;
            if (t->ResultType == ETaskResult_Success) ++succeeded;
            recruits += static_cast<int>(t->CallHeroIDList.size());
        }
        run().RemoveEndTask();
        // Survivors who came home leave their rooms' lists when they were idle.
        for (const auto& room : run().HouseDataList) {
            auto& ids = room->HeroIDList;
            ids.erase(std::remove_if(ids.begin(), ids.end(),
                                     [&](int id) {
                                         auto h = run().GetHeroDataByID(id);
                                         return h && h->State == HState_null;
                                     }),
                      ids.end());
        }
    }

    int resolved = 0;
    int succeeded = 0;
    int recruits = 0;
    int events = 0;
    int attacks = 0;
    int trapsMade = 0;
    int killed = 0;

    void PlayThirtyDays(uint32_t seed);

    struct Snapshot {
        std::vector<uint8_t> bytes;
        int danger;
        int open;
        int power;
        std::vector<int> idle;
    };
    Snapshot Take() {
        Snapshot s;
        s.bytes = run().Serialize();
        s.danger = run().GetSafeHouseDangerPct();
        s.open = MapDataManager::Instance().GetOpenPct();
        s.power = run().GetPowerUse();
        for (const auto& h : run().GetNullTaskHeroList()) s.idle.push_back(h->ID);
        return s;
    }
};

TEST_F(RunTest, UpToThirtyDaysSavedAndReloadedEveryDay) {
    for (uint32_t seed : {20261226u, 2u, 4u}) {
        SCOPED_TRACE(seed);
        PlayThirtyDays(seed);
    }
    // Together the runs exercised the rules they are meant to: teams, recruits, events and attacks.
    EXPECT_GE(resolved, 10);
    EXPECT_GE(succeeded, 8);
    EXPECT_GE(recruits, 1);
    EXPECT_GE(events, 30);
    EXPECT_GE(attacks, 15);
    EXPECT_GE(trapsMade, 1);
}

void RunTest::PlayThirtyDays(uint32_t seed) {
    run().Clear();
    MapDataManager::Instance().ClearData();
    GameEventManager::Instance().InitGame();
    UseSeededRandom(seed);
    run().LaderIndex = 0;
    run().InitANewGameData();
    run().GetHouseData(11)->HouseType = EHouseType_kitchen;
    run().GetHouseData(12)->HouseType = EHouseType_recreation;
    int lost = 0;
    for (int d = 1; d <= 30; ++d) {
        PlanDay();
        PlayNight();
        views_.calls.clear();
        run().NextDay();
        if (std::count(views_.calls.begin(), views_.calls.end(), "GameOverUI.Open")) {
            lost = d;
            break;
        }
        Snapshot before = Take();
        run().Clear();
        MapDataManager::Instance().ClearData();
        GameEventManager::Instance().InitGame();
        ASSERT_TRUE(run().Load()) << "day " << d;
        if (HasFatalFailure()) return;
        Snapshot after = Take();
        ASSERT_EQ(after.bytes, before.bytes) << "day " << d;
        ASSERT_EQ(after.danger, before.danger) << "day " << d;
        ASSERT_EQ(after.open, before.open) << "day " << d;
        ASSERT_EQ(after.power, before.power) << "day " << d;
        ASSERT_EQ(after.idle, before.idle) << "day " << d;
    }
    std::cout << "seed " << seed << " lost on day " << lost << " ";
    std::cout << "resolved " << resolved << " succeeded " << succeeded << " recruits " << recruits
              << " events " << events << " attacks " << attacks << " killed " << killed << " survivors " << run().GetHeroTotleNum()
              << " open maps " << MapDataManager::Instance().MapOpenIDList.size() << " traps "
              << TrapManager::Instance().GetAllTrapNum() << " made " << trapsMade << "\n";
    // The night's attacks wear a passive shelter down, but not before the third week.
    if (lost != 0) {
        EXPECT_GE(lost, 18);
        EXPECT_EQ(run().day, lost + 1);
    } else {
        EXPECT_EQ(run().day, 31);
        EXPECT_GT(run().GetHeroTotleNum(), 0);
    }
    EXPECT_GT(MapDataManager::Instance().MapOpenIDList.size(), 0u);
}

}  // namespace
