/*
 * Plays the nightly events of GameEventManager with scripted random answers and compares the views
 * opened, the draws requested and the state left behind. CheckEvent walks through numbered steps,
 * returns true when it stops at an event and goes on from CheckIndex at the next call, until it
 * returns false for the end of the night. Night starts each evening by setting the day and
 * resetting the walk, while the chance counters carry over from night to night. Scripted values
 * must follow the order of the steps: help, robbers, trader, broadcast, then the attack on the
 * shelter.
 */
#include <gtest/gtest.h>

#include "engine/io/Settings.h"
#include "tests/world/WorldFixture.h"
#include "world/GameData.h"
#include "world/GameEventManager.h"
#include "world/HeroData.h"
#include "world/MapDataManager.h"
#include "world/MapSceneData.h"
#include "world/TaskData.h"
#include "world/WorldTypes.h"

namespace {

class EventTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Leader 1 and 50 metal keep the robber and trader steps open: leader 3 stops the robber
        // counter, and the trader wants more than 10 metal.
        run().InitHouse();
        run().LaderIndex = 1;
        run().metal = 50;
    }
    GameData& run() { return GameData::Instance(); }
    GameEventManager& ev() { return GameEventManager::Instance(); }
    void Night(int day) {
        run().day = day;
        // ResetDay puts CheckIndex back to 0 and clears the attack flag, but HelpPct,
        // BusinessmanPct and RobberPct stay. Clearing the recorded calls and draws lets each test
        // compare one night alone.
        ev().ResetDay();
        views_.calls.clear();
        random_->ClearRequests();
    }
    // Posts a guard strong enough that the shelter's danger is 0 on quiet days.
    void StrongGuard() {
        auto h = std::make_shared<HeroData>(5, 10);
        h->Level = 1;
        // The fighting value is half of the first entry, so 2000 makes a guard worth 1000.
        h->Att = {2000, 0, 0, 0};
        run().HeroDataList.push_back(h);
        run().GetDefenceHouseData()->HeroIDList = {5};
    }
    std::shared_ptr<TaskData> Away(int scene, int type, int day, int attack = 1000) {
        // Ids start at 100 to stay clear of guard 5, and the growing list keeps them distinct
        // while no hero is removed.
        auto h = std::make_shared<HeroData>(100 + static_cast<int>(run().HeroDataList.size()), 10);
        h->Level = 1;
        // Doubled because the fighting value is half of this entry; `attack` is therefore the
        // value the expedition really fights with.
        h->Att = {attack * 2, 0, 0, 0};
        run().HeroDataList.push_back(h);
        auto t = std::make_shared<TaskData>();
        t->SceneID = scene;
        t->TaskType = type;
        t->Day = day;
        t->HeroIDList = {h->ID};
        run().TaskDataList.push_back(t);
        return t;
    }
    std::shared_ptr<MapSceneData> State(int id, bool seen = false) {
        auto s = std::make_shared<MapSceneData>(id);
        s->BSee = seen;
        s->food_num = 10;
        MapDataManager::Instance().MapSceneDataList.push_back(s);
        return s;
    }
    // Runs the whole night, answering every draw from `script`; the calls made.
    std::vector<std::string> RunNight(std::initializer_list<double> script) {
        Script(script);
        int guard = 0;
        // The counter ends the loop after about twenty calls, so a CheckEvent that never reports
        // the end fails the test instead of hanging it.
        while (ev().CheckEvent() && guard++ < 20) {
        }
        return views_.calls;
    }
};

TEST_F(EventTest, FirstDaysBringOnlyNoticesAndAttacks) {
    StrongGuard();
    for (int day = 1; day <= 6; ++day) {
        Night(day);
        auto calls = RunNight({1});  // the one attack draw (R(10) at danger 0) misses
        std::vector<std::string> want;
        if (day == 3) want.push_back("EventUI.Open 8");
        if (day == 4) want.push_back("EventUI.Open 9");
        if (day == 6) want.push_back("EventUI.Open 6");
        EXPECT_EQ(calls, want) << "day " << day;
        // The three chance counters don't move in the first six days; the next test but one sees
        // them rise from day 7.
        EXPECT_EQ(ev().HelpPct + ev().BusinessmanPct + ev().RobberPct, 0);
        EXPECT_EQ(ev().CheckIndex, 9);
        // Day 6 asks for no draw because the attack on that night is certain.
        EXPECT_EQ(Draws(), day == 6 ? std::vector<std::string>{} : std::vector<std::string>{"0,10"}) << day;
    }
}

TEST_F(EventTest, StepsResumeWhereTheyStopped) {
    Night(3);
    EXPECT_TRUE(ev().CheckEvent());
    // The notice ends the call at step 5, so the attack step is left for the next call.
    EXPECT_EQ(ev().CheckIndex, 5);
    EXPECT_EQ(views_.calls, std::vector<std::string>{"EventUI.Open 8"});
    Script({99});  // nobody guards: danger 100, the attack draw always hits
    EXPECT_TRUE(ev().CheckEvent());
    EXPECT_TRUE(ev().bSafeHouseAttacked);
    EXPECT_FALSE(ev().CheckEvent());
    EXPECT_FALSE(ev().CheckEvent());
    ev().ResetDay();
    EXPECT_FALSE(ev().bSafeHouseAttacked);
    EXPECT_EQ(ev().CheckIndex, 0);
}

TEST_F(EventTest, HelpCallCounter) {
    StrongGuard();
    Night(7);
    // The help draw is 0, but a hit needs a draw below the counter, which is still 0. The miss
    // raises HelpPct by 2 and BusinessmanPct by 5, so on day 8 a draw of 1 is below 2 and hits.
    EXPECT_EQ(RunNight({0, 99, 5}), std::vector<std::string>{});
    EXPECT_EQ(ev().HelpPct, 2);
    EXPECT_EQ(ev().BusinessmanPct, 5);
    Night(8);
    EXPECT_EQ(RunNight({1, 99, 5}), std::vector<std::string>{"EventUI.Open 1"});
    EXPECT_EQ(ev().HelpPct, 0);
    // The call that raised the help event stopped before the trader step.
    EXPECT_EQ(ev().BusinessmanPct, 10);
}

TEST_F(EventTest, FullQuietNightDrawOrder) {
    // No guard is posted here, so the danger is 100 and the third draw, the shelter attack, also
    // runs over 100 instead of 10.
    Night(7);
    RunNight({50, 50, 99});
    EXPECT_EQ(Draws(), (std::vector<std::string>{"0,100", "0,100", "0,100"}));
}

TEST_F(EventTest, RobberCounterAndLeaderThree) {
    StrongGuard();
    ev().TianyinghaoGuangboDay = 16;  // no broadcast
    Night(16);
    RunNight({99, 99, 5});
    EXPECT_EQ(ev().RobberPct, 2);  // no expedition: the counter still rises

    run().LaderIndex = 3;
    Night(17);
    RunNight({99, 99, 5});
    EXPECT_EQ(ev().RobberPct, 2);
}

TEST_F(EventTest, RobbersTakeAnExpedition) {
    StrongGuard();
    ev().TianyinghaoGuangboDay = 20;
    ev().RobberPct = 10;
    auto a = Away(101, ETask_Search, 2);
    auto b = Away(102, ETask_Search, 2);
    Night(20);
    // The robbers' draw of 9 is just below the counter of 10. The last value is an index into the
    // expeditions, so 1 takes b, whose Day becomes -100 while a keeps its 2.
    Script({99, 9, 1});  // help misses, robbers hit, pick the second expedition
    EXPECT_TRUE(ev().CheckEvent());
    EXPECT_EQ(views_.calls, std::vector<std::string>{"EventUI.Open 2 task 102"});
    EXPECT_EQ(b->Day, -100);
    EXPECT_EQ(a->Day, 2);
    EXPECT_EQ(ev().RobberPct, 0);
}

TEST_F(EventTest, RobbersPickingTheFinalExpeditionRaiseNothing) {
    StrongGuard();
    ev().TianyinghaoGuangboDay = 20;
    ev().RobberPct = 10;
    ev().BusinessmanPct = 50;
    auto t = Away(93, ETask_Search, 2);
    Night(20);
    // Picking scene 93 uses up the hit and resets RobberPct, but opens nothing, so the same call
    // runs on to the trader. There 10 is below 50 and shop 1 opens.
    Script({99, 0, 0, 10, 1});  // help misses, robbers hit, pick 93; the trader comes with shop 1
    EXPECT_TRUE(ev().CheckEvent());
    EXPECT_EQ(views_.calls, std::vector<std::string>{"EventUI.ShopOpen 1"});
    EXPECT_EQ(t->Day, 2);
    EXPECT_EQ(ev().RobberPct, 0);
    EXPECT_EQ(ev().BusinessmanPct, 0);
}

TEST_F(EventTest, TraderNeedsMoreThanTenMetal) {
    StrongGuard();
    ev().BusinessmanPct = 50;
    run().metal = 10;
    Night(8);
    RunNight({99, 0, 5});
    EXPECT_TRUE(views_.calls.empty());
    // The draw of 0 would have hit a counter of 50. Having just 10 metal counts as a miss, so the
    // counter goes up by 5 instead of back to 0.
    EXPECT_EQ(ev().BusinessmanPct, 55);
}

TEST_F(EventTest, BroadcastEveryFifteenDays) {
    StrongGuard();
    ev().HelpPct = -100;  // keep the help call away
    ev().BusinessmanPct = -100;
    // More than fifteen days must have passed since the last broadcast. Days 15 and 31 are exactly
    // fifteen after 0 and 16, so no broadcast draw is scripted; days 16 and 32 each get one.
    Night(15);
    RunNight({0, 0, 5});
    EXPECT_TRUE(views_.calls.empty());
    Night(16);
    EXPECT_EQ(RunNight({99, 99, 49, 5}), std::vector<std::string>{"EventUI.Open 4"});
    EXPECT_EQ(ev().TianyinghaoGuangboDay, 16);
    Night(31);
    EXPECT_TRUE(RunNight({99, 99, 5}).empty());
    Night(32);
    EXPECT_TRUE(RunNight({99, 99, 50, 5}).empty());  // 50 is not below 50
    EXPECT_EQ(ev().TianyinghaoGuangboDay, 16);
}

TEST_F(EventTest, RaidsOnUnclaimedPoints) {
    StrongGuard();
    auto hospital = Away(73, ETask_Search, 1);
    auto power = Away(92, ETask_Search, 1);
    auto notLast = Away(55, ETask_Search, 2);
    auto scout = Away(40, ETask_See, 1);
    run().PowerMTake[2] = 0;
    State(73);
    State(92);
    State(40);
    Night(3);
    EXPECT_TRUE(ev().CheckEvent());  // the notice
    // One call raises both raids, since the expeditions at 73 and 92 are searches on their last
    // day. The other two differ in one point each: 55 has a day left and 40 is not a search.
    EXPECT_TRUE(ev().CheckEvent());
    EXPECT_EQ(views_.calls, (std::vector<std::string>{"EventUI.Open 8", "NightUI.AddTaskEventPH 73",
                                                      "NightUI.AddTaskEventPH 92"}));
    EXPECT_TRUE(hospital->BAttacked && power->BAttacked);
    EXPECT_FALSE(notLast->BAttacked || scout->BAttacked);

    // With the points claimed, the same expedition on its last day must be left alone.
    run().HospitalTake = 1;
    run().PowerMTake = {1, 1, 1};
    hospital->BAttacked = false;
    Night(2);
    Script({1, 1});
    ev().CheckEvent();
    EXPECT_FALSE(hospital->BAttacked);
}

TEST_F(EventTest, AmbushesOnTheLastNight) {
    StrongGuard();
    State(101);
    State(102);
    State(93);
    auto strong = Away(101, ETask_Search, 1);     // d below 0: no draw, success
    auto doomed = Away(102, ETask_Search, 1, 1);  // d above 30
    auto rescued = Away(102, ETask_Search, 1, 1);
    rescued->BSendRecude = true;
    auto final = Away(93, ETask_Search, 1, 1);
    auto early = Away(102, ETask_Search, 2, 1);
    Night(2);
    // One scripted value is enough, as the strong expedition is settled without a draw and the
    // other three are passed over. 99 is the highest draw, so it can be below d + 40 only if d is
    // above 59.
    Script({99});  // doomed: 99 < d + 40
    EXPECT_TRUE(ev().CheckEvent());
    EXPECT_EQ(views_.calls, std::vector<std::string>{"NightUI.AddTaskEvent 102 true"});
    EXPECT_TRUE(doomed->BAttacked);
    EXPECT_EQ(doomed->ResultType, ETaskResult_Fail);
    EXPECT_EQ(strong->ResultType, ETaskResult_Success);
    EXPECT_FALSE(strong->BAttacked);
    EXPECT_EQ(rescued->ResultType, ETaskResult_null);
    EXPECT_EQ(final->ResultType, ETaskResult_null);
    EXPECT_EQ(early->ResultType, ETaskResult_null);
}

TEST_F(EventTest, FinalRescueCall) {
    StrongGuard();
    auto& map = MapDataManager::Instance();
    // Seven of ten maps are open, above the limit of 60 %, and scene 92 below has been seen; map
    // 32 opens when both hold.
    map.MapOpenIDList = {31, 1, 2, 3, 4, 5, 6};  // 70 % open
    State(92, true);
    Night(10);
    Script({99, 99, 5});
    ev().CheckEvent();
    EXPECT_TRUE(map.bMapOpen(32));
    EXPECT_EQ(views_.calls.at(0), "PopWordUI.Pop green " + TestText(59));

    auto t = Away(93, ETask_Search, 2);
    for (int night = 0; night < 2; ++night) {
        Night(11 + night);
        Script({99, 99});
        EXPECT_TRUE(ev().CheckEvent());
        // The walk stops at step 8, before the shelter attack, so no answer for that draw is
        // scripted.
        EXPECT_EQ(ev().CheckIndex, 8);
        // Night clears the recorded calls, so 1 means once on this night, not once in total.
        EXPECT_EQ(views_.Count("NightUI.AddTaskEventPH 93"), 1);
    }
    EXPECT_EQ(engine::Settings::GetInt("lader_5"), 1);
    Night(13);
    Script({99, 99});
    ev().CheckEvent();
    EXPECT_EQ(views_.Count("PopWordUI.Pop green " + TestText(62)), 0);
}

TEST_F(EventTest, MapThirtyTwoNeedsMoreThanSixtyPercent) {
    StrongGuard();
    auto& map = MapDataManager::Instance();
    map.MapOpenIDList = {31, 1, 2, 3, 4, 5};  // exactly 60 %
    State(92, true);
    Night(10);
    RunNight({99, 99, 5});
    EXPECT_FALSE(map.bMapOpen(32));
    map.MapOpenIDList.push_back(6);
    // The share now passes at 70 %, which leaves the unseen scene 92 as the one reason for map 32
    // to stay closed.
    map.GetSceneData(92)->BSee = false;
    Night(10);
    RunNight({99, 99, 5});
    EXPECT_FALSE(map.bMapOpen(32));
}

TEST_F(EventTest, ShelterAttackChance) {
    struct Case {
        int day;
        bool guard;
        int draw;
        bool attacked;
        std::vector<std::string> draws;
    };
    const Case cases[] = {
        {6, true, 0, true, {}},        // horde night: certain
        {5, true, 0, true, {"0,10"}},  // danger 0: one night in ten
        {5, true, 1, false, {"0,10"}},
        {5, false, 99, true, {"0,100"}},  // danger 100
    };
    for (const auto& c : cases) {
        // StrongGuard adds hero 5 anew each time, so both lists are emptied first; this also gives
        // the unguarded case its danger of 100.
        run().GetDefenceHouseData()->HeroIDList.clear();
        run().HeroDataList.clear();
        if (c.guard) StrongGuard();
        Night(c.day);
        // Step 8 is the shelter attack. Jumping there skips the help and trader draws, so Draws()
        // shows the attack draw alone.
        ev().CheckIndex = 8;
        if (!c.draws.empty()) Script(std::vector<int>{c.draw});
        EXPECT_EQ(ev().CheckEvent(), c.attacked) << "day " << c.day;
        EXPECT_EQ(ev().bSafeHouseAttacked, c.attacked);
        EXPECT_EQ(Draws(), c.draws) << "day " << c.day;
    }
}

TEST_F(EventTest, DangerOfFiveUsesTheOneInTenDraw) {
    // Day 8 with one map of ten open: q = 72.
    struct Case {
        int defender;  // fighting value
        int danger;
        int draw;
        bool attacked;
        std::string range;
    };
    // The guard's value is set against q: 67 gives 100 - 6700 / 72 = 6.94, cut to 6, and 68 gives
    // 5.56, cut to 5. Above 5 the danger itself is the chance in a hundred; at 5 the draw runs
    // over ten and hits on 0 alone, so a draw of 4 misses.
    const Case cases[] = {
        {67, 6, 5, true, "0,100"},   // 6: attacked when R(100) < 6
        {67, 6, 6, false, "0,100"},  //
        {68, 5, 0, true, "0,10"},    // 5: one night in ten
        {68, 5, 4, false, "0,10"},   // a draw below 5 no longer hits
    };
    for (const auto& c : cases) {
        run().GetDefenceHouseData()->HeroIDList.clear();
        run().HeroDataList.clear();
        auto h = std::make_shared<HeroData>(5, 10);
        h->Level = 1;
        h->Att = {c.defender * 2, 0, 0, 0};
        run().HeroDataList.push_back(h);
        run().GetDefenceHouseData()->HeroIDList = {5};
        MapDataManager::Instance().MapOpenIDList = {1};
        run().day = 8;
        // Checked before the night runs, so a change in the danger formula shows up here and not
        // as a puzzling attack result. Day, open maps and guard must be set by now.
        ASSERT_EQ(run().GetSafeHouseDangerPct(), c.danger);
        Night(8);
        ev().CheckIndex = 8;
        Script(std::vector<int>{c.draw});
        EXPECT_EQ(ev().CheckEvent(), c.attacked) << "danger " << c.danger << " draw " << c.draw;
        EXPECT_EQ(Draws(), std::vector<std::string>{c.range}) << "danger " << c.danger;
    }
}

TEST_F(EventTest, DangerOfThreeIsAttackedOnlyOnAZeroDraw) {
    // Guard worth 50 on day 7: q = 21, danger 0; lower the guard until the danger is 3.
    auto h = std::make_shared<HeroData>(5, 10);
    h->Level = 1;
    h->Att = {41, 0, 0, 0};  // fighting value 20: 100 - 2000 / 21 = 4.76 -> 4
    run().HeroDataList.push_back(h);
    run().GetDefenceHouseData()->HeroIDList = {5};
    run().day = 7;
    // The 41 is halved to 20 with the fraction dropped. Keeping 20.5 would give 100 - 2050 / 21 =
    // 2.38 and a danger of 2.
    ASSERT_EQ(run().GetSafeHouseDangerPct(), 4);
    Night(7);
    ev().CheckIndex = 8;
    // 3 is below the danger of 4 and still misses, which shows that the draw is not compared with
    // the danger in this range.
    Script({3});
    EXPECT_FALSE(ev().CheckEvent());
    // The miss has moved the walk past the attack, so it is set back to try the same step again on
    // the same night.
    ev().CheckIndex = 8;
    Script({0});
    EXPECT_TRUE(ev().CheckEvent());
}

}  // namespace
