/*
 * Taps the garage button and plays the car's departure and return through HouseManager, comparing
 * the calls recorded by the fixture's screens and walkers with the expected text. The timeline
 * tests advance the clock in unequal pieces and read the car and door between them, so each check
 * depends on the sum of the times before it. Part goes through the garage's transform and
 * therefore needs BuildShelter to have run.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIPanel.h"
#include "scene/Garage.h"
#include "scene/HouseManager.h"
#include "tables/Language.h"
#include "tests/scene/SceneFixture.h"
#include "world/GameData.h"

class GarageTest : public SceneTest {
protected:
    void AddSurvivor(int id, int state) {
        auto hero = std::make_shared<HeroData>();
        hero->ID = id;
        hero->State = state;
        GameData::Instance().HeroDataList.push_back(hero);
    }
    engine::Transform* Part(const char* path) const {
        return HouseManager::Instance().garage->GarageTrans->transform()->Find(path);
    }
};

TEST_F(GarageTest, TheButtonOpensTheMapUnlessTheShelterIsLeftUnguardedEarlyOn) {
    struct Case {
        int day;
        bool guard;
        bool idle;
        const char* result;
    };
    // The cases keep pointers into this string, so it has to outlive them.
    const std::string toast = "PopWordUI.Pop " + Language::GetLanguage(Language::shouweiTip) + " red";
    // The refusal needs all three conditions: an early day, no guard and an idle survivor.
    // Changing any one of them opens the map; day 5 is still refused and day 6 is not.
    const Case cases[] = {
        {3, false, true, toast.c_str()},   {3, true, true, "MapUI.Open 1"}, {6, false, true, "MapUI.Open 1"},
        {3, false, false, "MapUI.Open 1"}, {5, false, true, toast.c_str()},
    };
    AddSurvivor(1, 0);
    BuildShelter();
    Look({1574, 80, 0});
    for (const Case& c : cases) {
        GameData& data = GameData::Instance();
        data.day = c.day;
        data.GetDefenceHouseData()->HeroIDList = c.guard ? std::vector<int>{1} : std::vector<int>{};
        data.HeroDataList[0]->State = c.idle ? 0 : 2;
        // Emptied for each case, so that the comparison sees the calls of one tap only.
        screens.calls.clear();
        EXPECT_TRUE(driver.Tap("UIRoot_uipkg/Camera/action/ActionGarage"));
        EXPECT_EQ(screens.calls, std::vector<std::string>{c.result}) << "day " << c.day;
    }
}

TEST_F(GarageTest, TheCarLeavesOnItsTimeline) {
    BuildShelter();
    HouseManager::Instance().PlayCarAni();
    EXPECT_EQ(screens.calls, std::vector<std::string>{"SetCarAniCamera"});
    EXPECT_EQ(walkers.calls, std::vector<std::string>{"CheckCarAniHeroPos"});
    EXPECT_FALSE(Part("car")->gameObject()->activeSelf());
    RunSeconds(1.0);
    // 81 is the height of the closed door, to which it returns at the end of both trips.
    EXPECT_GT(Part("ani/door")->localPosition().y, 81) << "the door rises";
    RunSeconds(0.25);
    EXPECT_TRUE(Part("car")->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Part("car")->localPosition().x, -142) << "driving waits 0.5 s";
    EXPECT_EQ(Part("car")->localScale().x, 1);
    RunSeconds(6);
    EXPECT_FLOAT_EQ(Part("car")->localPosition().x, 1400);
    EXPECT_FLOAT_EQ(Part("ani/door")->localPosition().y, 81);
    EXPECT_EQ(driver.Sounds().CountOf("cardoor_soundpkg"), 1u);
}

TEST_F(GarageTest, TheCarReturnsAndTheTeamAppearsAtTwoPointOneSeconds) {
    GameData::Instance().TaskBackHeroIDList = {4, 5, 6};
    BuildShelter();
    HouseManager::Instance().PlayCarBackAni();
    // The car is mirrored for the way back; on the way out its x scale is 1.
    EXPECT_EQ(Part("car")->localScale().x, -1);
    RunSeconds(1.75);
    EXPECT_FLOAT_EQ(Part("car")->localPosition().x, -142);
    EXPECT_EQ(walkers.calls.size(), 1u) << "nobody shown yet";
    // This brings the clock to 2.15 s, just past the 2.1 s at which the team appears, in the order
    // of TaskBackHeroIDList.
    RunSeconds(0.4);
    EXPECT_EQ(walkers.calls, (std::vector<std::string>{"CheckCarAniHeroPos", "ShowReturner 4 at 1425",
                                                       "ShowReturner 5 at 1425", "ShowReturner 6 at 1425"}));
    // The clock reaches 3.95 s, just before the door closes; the next step takes it to 5.45 s.
    RunSeconds(1.8);
    EXPECT_GT(Part("ani/door")->localPosition().y, 150) << "open until 4 s";
    RunSeconds(1.5);
    EXPECT_FLOAT_EQ(Part("ani/door")->localPosition().y, 81) << "closed again from 4 s";
}

TEST_F(GarageTest, WithoutItsModelTheReturnersStillComeHome) {
    GameData::Instance().TaskBackHeroIDList = {7};
    HouseManager::Instance().CreatHouse();
    HouseManager::Instance().PlayCarBackAni();  // the garage has not arrived
    // With no model there is no car to wait for, so the returner is shown within the call itself,
    // before another frame runs.
    EXPECT_EQ(walkers.calls.back(), "ShowReturner 7 at 1425");
    Frame(3);
}
