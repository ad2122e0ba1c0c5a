/*
 * Drives the room screen and its survivor picker by taps, and checks what is drawn against the
 * run's own data. Each test prepares room 11, and at times room 12, in the callback given to
 * StartDay, then opens the screen from the shelter and works its slots, trap choices and buttons.
 * The callback's changes are saved and read back, so survivors touched in it must be fetched again
 * afterwards. A workshop borrows its workers by raising AP, while a kitchen puts them on duty
 * through State and HouseID.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "scene/HeroManager.h"
#include "tables/Language.h"
#include "tests/e2e/ShelterDayFixture.h"
#include "tests/e2e/ShotPixels.h"
#include "world/GameData.h"
#include "world/HeroData.h"
#include "world/HouseData.h"
#include "world/TrapManager.h"
#include "world/WorldTypes.h"

namespace {

const std::string kRoom = "UIRoot_uipkg/Camera/UIParent/HouseFuncUI/";
const std::string kPicker = "UIRoot_uipkg/Camera/UIParent/ChoiceHeroUI/";

GameData& Game() {
    return GameData::Instance();
}

// Survivors with plain attributes and no gear, so that Survival is exactly `survival`.
std::shared_ptr<HeroData> Plain(int index, int survival) {
    auto hero = Game().HeroDataList.at(index);
    hero->Level = 1;
    hero->Att = {10, 10, 10, survival};
    hero->EquipID1 = 0;
    hero->EquipID2 = 0;
    // Gear is recorded on both sides, so clearing the two equip ids is half the work: the items
    // still point back through HeroID.
    for (auto& item : Game().EquipItemList)
        if (item->HeroID == hero->ID) item->HeroID = 0;
    return hero;
}

}  // namespace

// Readers for the room screen. A missing object yields a value that no expectation here matches
// (an empty name, transparent black, 9999), so it shows up as a failed comparison and not as a
// null access.
class HouseFuncUITest : public ShelterDayFixture {
protected:
    std::string Sprite(const std::string& path) {
        engine::GameObject* go = driver().FindAny(kRoom + path);
        auto* s = go ? go->GetComponent<engine::UISprite>() : nullptr;
        return s ? s->spriteName : "";
    }
    engine::Color LabelColor(const std::string& path) {
        engine::GameObject* go = driver().FindAny(kRoom + path);
        auto* l = go ? go->GetComponent<engine::UILabel>() : nullptr;
        return l ? l->color : engine::Color(0, 0, 0, 0);
    }
    // Counting stops at the first slot not shown: with 0, 1 and 2 visible the result is 3, and a
    // slot beyond a gap would not count.
    int Slots() {
        int n = 0;
        while (driver().IsShown(kRoom + "info/heros/" + std::to_string(n))) ++n;
        return n;
    }
    float RoomX() {
        engine::GameObject* go = driver().FindAny("UIRoot_uipkg/Camera/UIParent/HouseFuncUI");
        return go ? go->transform()->localPosition().x : 9999;
    }
    // Taps an empty slot, then the picker's entry for the survivor.
    void PickThroughPicker(int slot, int heroId) {
        // The slot has to be empty, since a tap on a filled one takes its survivor out of the
        // room.
        ASSERT_TRUE(driver().Tap(kRoom + "info/heros/" + std::to_string(slot)));
        ASSERT_TRUE(driver().RunUntilShown(kPicker + "close", 40));
        driver().RunFor(0.5);
        EXPECT_NEAR(RoomX(), -250, 0.5f) << "the room screen slides aside";
        // Entries are named by survivor id and not by row, so the list's order does not matter.
        ASSERT_TRUE(driver().Tap(kPicker + "info/ScrollView/Grid/" + std::to_string(heroId) + "/Button"));
        ASSERT_TRUE(WaitGone("ChoiceHeroUI"));
        driver().RunFor(0.5);
        EXPECT_NEAR(RoomX(), 0, 0.5f) << "and back";
    }
};

TEST_F(HouseFuncUITest, EachRoomTypeShowsItsPictureGroupAndSlots) {
    struct Case {
        int type;
        const char* sprite;
        const char* group;
        int slots;
        bool ok;
        int caption;  // the text row the group's own caption says what the room does with
    };
    // The workshop's single slot belongs to the trap selected on opening; a trap that needs two
    // workers gives two slots. It is also the one row with an ok button.
    const std::vector<Case> cases = {
        {EHouseType_make, "1832", "info/gongchang", 1, true, Language::xuyao},
        {EHouseType_recreation, "1830", "info/yule", 3, false, 157},
        {EHouseType_kitchen, "1826", "info/chufang", 3, false, 157},
        {EHouseType_Hospital, "1834", "info/hospital", 5, false, 1089},
    };
    const std::vector<std::string> groups = {"info/gongchang", "info/yule", "info/chufang", "info/hospital"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        StartDay(1, [&] { Game().GetHouseData(11)->HouseType = c.type; });
        ASSERT_TRUE(TapRoom(11, "HouseFuncUI/close"));
        EXPECT_EQ(Sprite("info/house"), c.sprite);
        EXPECT_TRUE(driver().ExpectText(kRoom + "info/house/Label", Language::GetHouseName(c.type)));
        // All four groups are checked, so one wrongly left on fails too: for a kitchen,
        // info/chufang is shown and the other three are hidden.
        for (const auto& g : groups) EXPECT_EQ(driver().IsShown(kRoom + g), g == c.group) << g;
        EXPECT_EQ(Slots(), c.slots);
        EXPECT_TRUE(driver().IsShown(kRoom + c.group + "/Label"));
        EXPECT_TRUE(driver().ExpectText(kRoom + c.group + "/Label", Language::GetLanguage(c.caption)));
        EXPECT_EQ(driver().IsShown(kRoom + "ok"), c.ok);
        EXPECT_TRUE(driver().ExpectText(kRoom + "info/heros/0", Language::GetLanguage(Language::kongque)));
        EXPECT_FALSE(HeroManager::Instance().BUpdate) << "the walkers stand still";
        ASSERT_TRUE(driver().Tap(kRoom + "close"));
        ASSERT_TRUE(WaitGone("HouseFuncUI"));
        EXPECT_TRUE(HeroManager::Instance().BUpdate);
    }
}

TEST_F(HouseFuncUITest, WorkshopRefusesWithoutWorkersThenMakesATrapWithAPickedOne) {
    StartDay(1, [] { Game().GetHouseData(11)->HouseType = EHouseType_make; });
    ASSERT_TRUE(TapRoom(11, "HouseFuncUI/close"));
    EXPECT_TRUE(driver().ExpectText(kRoom + "info/gongchang/tip", Language::GetXianjingName(0)));
    // The trap selected on opening costs 15 morale, 15 metal and 0 power, in the order of the
    // labels.
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(
            driver().ExpectText(kRoom + "info/gongchang/use/" + std::to_string(n), n < 3 ? "15" : "0"));
    // Read before the refused attempt, so the differences at the end cover both taps: one trap and
    // one payment, not two.
    const int happy = Game().happy, metal = Game().metal, traps = TrapManager::Instance().GetAllTrapNum();
    ASSERT_TRUE(driver().Tap(kRoom + "ok"));
    EXPECT_TRUE(Toasted(Language::traptip2));
    EXPECT_EQ(Game().happy, happy);
    EXPECT_EQ(TrapManager::Instance().GetAllTrapNum(), traps);

    auto worker = Game().GetNullTaskHeroList().front();
    PickThroughPicker(0, worker->ID);
    EXPECT_EQ(worker->AP, 1) << "lent to the workshop";
    EXPECT_TRUE(driver().ExpectText(kRoom + "info/heros/0", worker->GetName()));
    ASSERT_EQ(Game().GetHouseData(11)->HeroIDList, std::vector<int>{worker->ID});

    ASSERT_TRUE(driver().Tap(kRoom + "ok"));
    EXPECT_TRUE(Toasted(Language::zhizuochenggong));
    EXPECT_EQ(TrapManager::Instance().GetAllTrapNum(), traps + 1);
    EXPECT_EQ(Game().happy, happy - 15);
    EXPECT_EQ(Game().metal, metal - 15);
    // The room's list is emptied but AP stays at 1, so leaving the slot does not make the worker
    // idle. Closing the screen without making a trap puts AP back to 0 instead.
    EXPECT_EQ(worker->AP, 1) << "busy for the rest of the day";
    EXPECT_TRUE(Game().GetHouseData(11)->HeroIDList.empty());
    ASSERT_TRUE(WaitGone("HouseFuncUI"));
}

// Costs are tested when a different trap is selected, and the label colours and the answer to ok
// rest on that test. A change of morale therefore shows nothing until the next tap that changes
// the selection.
TEST_F(HouseFuncUITest, TrapChoiceTestsCostsAndSetsTheWorkers) {
    // Workshop 10 and recreation 20 of the 50 power: 20 free.
    StartDay(1, [] {
        Game().GetHouseData(11)->HouseType = EHouseType_make;
        Game().GetHouseData(12)->HouseType = EHouseType_recreation;
        Game().happy = 10;
    });
    ASSERT_TRUE(TapRoom(11, "HouseFuncUI/close"));
    const engine::Color red(1, 0, 0, 1), white(1, 1, 1, 1);
    EXPECT_EQ(LabelColor("info/gongchang/use/1"), red) << "morale 10 of 15";
    EXPECT_EQ(LabelColor("info/gongchang/use/2"), white);
    // The selected trap again changes nothing: its costs are not tested again.
    Game().happy = 100;
    ASSERT_TRUE(driver().Tap(kRoom + "info/gongchang/1"));
    EXPECT_EQ(LabelColor("info/gongchang/use/1"), red);
    ASSERT_TRUE(driver().Tap(kRoom + "info/gongchang/2"));
    EXPECT_EQ(LabelColor("info/gongchang/use/1"), white);
    // Power is judged apart from morale: trap 3 needs 20 and 50 - 10 - 20 = 20 is free, so its
    // label stays white although morale is low again.
    Game().happy = 10;
    ASSERT_TRUE(driver().Tap(kRoom + "info/gongchang/3"));
    EXPECT_EQ(LabelColor("info/gongchang/use/3"), white) << "free power equal to the need passes";
    ASSERT_TRUE(driver().Tap(kRoom + "info/gongchang/4"));
    EXPECT_EQ(LabelColor("info/gongchang/use/3"), red) << "30 needed, 20 free";
    ASSERT_TRUE(driver().Tap(kRoom + "info/gongchang/3"));
    EXPECT_EQ(Slots(), 2);
    // A copy taken before either pick, so idle[1] still means the second survivor once the first
    // is busy.
    auto idle = Game().GetNullTaskHeroList();
    PickThroughPicker(0, idle[0]->ID);
    PickThroughPicker(1, idle[1]->ID);
    ASSERT_TRUE(driver().Tap(kRoom + "ok"));
    EXPECT_TRUE(Toasted(Language::ziyuanbuzu)) << "tested at selection";

    // Down to a one-worker trap: the second worker is released.
    ASSERT_TRUE(driver().Tap(kRoom + "info/gongchang/2"));
    driver().Step();
    EXPECT_EQ(Slots(), 1);
    EXPECT_EQ(idle[1]->AP, 0);
    // The surplus is cut from the end: the worker in slot 1 goes and the one in slot 0 keeps its
    // place.
    EXPECT_EQ(Game().GetHouseData(11)->HeroIDList, std::vector<int>{idle[0]->ID});
    ASSERT_TRUE(driver().Tap(kRoom + "info/gongchang/3"));
    driver().Step();
    EXPECT_EQ(Slots(), 2);
    EXPECT_TRUE(driver().ExpectText(kRoom + "info/heros/1", Language::GetLanguage(Language::kongque)));

    // Closing a workshop hands its workers back.
    ASSERT_TRUE(driver().Tap(kRoom + "close"));
    ASSERT_TRUE(WaitGone("HouseFuncUI"));
    EXPECT_EQ(idle[0]->AP, 0);
    EXPECT_TRUE(Game().GetHouseData(11)->HeroIDList.empty());
}

// Survival is summed first, doubled for a matching leader, and divided by ten last with the
// fraction dropped. 45 + 52 + 38 = 135 gives 13, where tenths taken one by one would give 4 + 5 +
// 3 = 12. Doubled it is 270 and gives 27, where doubling the finished 13 would give 26.
TEST_F(HouseFuncUITest, OutputIsSurvivalOverTenDoubledForTheRoomsLeader) {
    struct Case {
        int leader;
        int type;
        std::vector<int> survival;
        const char* group;
        int output;
    };
    // Leader 5 doubles the kitchen and leader 3 recreation; leader 3 in a kitchen shows that the
    // bonus is tied to the room type. One survivor with 9 yields 0, the low edge of the rounding.
    const std::vector<Case> cases = {
        {1, EHouseType_kitchen, {45, 52, 38}, "info/chufang", 13},
        {5, EHouseType_kitchen, {45, 52, 38}, "info/chufang", 27},
        {3, EHouseType_kitchen, {45, 52, 38}, "info/chufang", 13},
        {3, EHouseType_recreation, {45, 52, 38}, "info/yule", 27},
        {1, EHouseType_recreation, {9}, "info/yule", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.leader) + " " + std::to_string(c.type));
        StartDay(c.leader, [&] {
            auto room = Game().GetHouseData(11);
            room->HouseType = c.type;
            for (size_t i = 0; i < c.survival.size(); ++i) {
                auto hero = Plain(static_cast<int>(i), c.survival[i]);
                // An assignment has two sides, the survivor's state with its room and the room's
                // list of ids, and the setup writes both.
                hero->SetState(HState_Oduty, 11);
                room->HeroIDList.push_back(hero->ID);
            }
        });
        ASSERT_TRUE(TapRoom(11, "HouseFuncUI/close"));
        EXPECT_TRUE(driver().ExpectText(kRoom + c.group + "/num", std::to_string(c.output)));
        EXPECT_TRUE(
            driver().ExpectText(kRoom + c.group + "/num/Label", "/" + Language::GetLanguage(Language::tian)));
    }
}

TEST_F(HouseFuncUITest, SlotsTakeOutAtOnceAndClosingKeepsTheRoomsWorkers) {
    std::vector<int> ids;
    StartDay(1, [&] {
        auto room = Game().GetHouseData(11);
        room->HouseType = EHouseType_kitchen;
        for (int i = 0; i < 2; ++i) {
            // Survival 40 and 50 sum to 90, an output of 9; with the first taken out, 50 leaves 5.
            auto hero = Plain(i, 40 + 10 * i);
            hero->SetState(HState_Oduty, 11);
            room->HeroIDList.push_back(hero->ID);
            ids.push_back(hero->ID);
        }
    });
    // The run was read back from its file: look the survivors up again.
    auto first = Game().GetHeroDataByID(ids[0]);
    auto second = Game().GetHeroDataByID(ids[1]);
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(TapRoom(11, "HouseFuncUI/close"));
    EXPECT_TRUE(driver().ExpectText(kRoom + "info/chufang/num", "9"));
    ASSERT_TRUE(driver().Tap(kRoom + "info/heros/0"));
    EXPECT_EQ(first->State, HState_null);
    // HouseID alone does not tell that a survivor is at work: it still reads 11 here while State
    // is already null.
    EXPECT_EQ(first->HouseID, 11) << "kept";
    EXPECT_TRUE(driver().ExpectText(kRoom + "info/heros/0", second->GetName())) << "the later one moves up";
    EXPECT_TRUE(driver().ExpectText(kRoom + "info/chufang/num", "5"));
    auto picked = Game().GetNullTaskHeroList().front();
    // Slot 1 is the empty one now, because the remaining worker moved to slot 0.
    PickThroughPicker(1, picked->ID);
    EXPECT_EQ(picked->State, HState_Oduty);
    EXPECT_EQ(picked->HouseID, 11);
    ASSERT_TRUE(driver().Tap(kRoom + "close"));
    ASSERT_TRUE(WaitGone("HouseFuncUI"));
    EXPECT_EQ((Game().GetHouseData(11)->HeroIDList), (std::vector<int>{second->ID, picked->ID}));
    EXPECT_EQ(second->State, HState_Oduty);
}

// With nobody idle the picker says so in place of an empty list, in the chosen language.
TEST_F(HouseFuncUITest, AnEmptyPickerSaysWhy) {
    StartDay(1, [&] {
        Game().GetHouseData(11)->HouseType = EHouseType_kitchen;
        // Everyone is on duty in room 12, while room 11's own list stays empty, so its slot 0 is
        // still free to open the picker.
        for (const auto& h : Game().HeroDataList) h->SetState(HState_Oduty, 12);
    });
    ASSERT_TRUE(TapRoom(11, "HouseFuncUI/close"));
    ASSERT_TRUE(driver().Tap(kRoom + "info/heros/0"));
    ASSERT_TRUE(driver().RunUntilShown(kPicker + "close", 40));
    driver().RunFor(0.5);
    EXPECT_EQ(driver().FindAny(kPicker + "info/ScrollView/Grid")->transform()->childCount(), 0);
    EXPECT_TRUE(driver().ExpectText(kPicker + "info/none", Language::GetLanguage(1083)));
    EXPECT_TRUE(driver().IsShown(kPicker + "info/none"));
    EXPECT_FALSE(driver().IsShown(kPicker + "info/heroinfo"));
    driver().Screenshot(ShotFile("picker-empty.png"));
}

// The closing panel and the new one share a path and overlap in time. Removing the old one must
// not take the new one with it, and the new one's taps must act on room 12.
TEST_F(HouseFuncUITest, AnotherRoomOpenedWhileTheScreenClosesGetsANewPanelThatStays) {
    StartDay(1, [] {
        Game().GetHouseData(11)->HouseType = EHouseType_kitchen;
        Game().GetHouseData(12)->HouseType = EHouseType_recreation;
    });
    // Both rooms in view: 12 first (the view is dragged to it), then 11 beside it.
    ASSERT_TRUE(TapRoom(12, "HouseFuncUI/close"));
    ASSERT_TRUE(driver().Tap(kRoom + "close"));
    ASSERT_TRUE(WaitGone("HouseFuncUI"));
    ASSERT_TRUE(TapRoom(11, "HouseFuncUI/close"));
    // The close tween has begun (its background is gone) when the next room's button is tapped.
    ASSERT_TRUE(driver().Tap(kRoom + "close"));
    // Tapped without a WaitGone in between, which would let the old panel finish and end the
    // overlap under test.
    ASSERT_TRUE(driver().Tap(std::string(kButtons) + "Action12"));
    driver().RunFor(1.0);
    ASSERT_TRUE(driver().IsShown(kRoom + "close")) << "the new panel outlives the old one's removal";
    EXPECT_TRUE(
        driver().ExpectText(kRoom + "info/house/Label", Language::GetHouseName(EHouseType_recreation)));
    EXPECT_TRUE(driver().IsShown(kRoom + "info/yule"));
    EXPECT_FALSE(driver().IsShown(kRoom + "info/chufang"));
    // Its handlers reach the new panel: a slot opens the picker, whose answer lands in room 12.
    auto picked = Game().GetNullTaskHeroList().front();
    PickThroughPicker(0, picked->ID);
    EXPECT_EQ(Game().GetHouseData(12)->HeroIDList, std::vector<int>{picked->ID});
    EXPECT_TRUE(driver().ExpectText(kRoom + "info/heros/0", picked->GetName()));
}

TEST_F(HouseFuncUITest, ASeventhTrapOfATypeIsRefusedAndNothingIsPaid) {
    StartDay(1, [] {
        Game().GetHouseData(11)->HouseType = EHouseType_make;
        // Six traps of type 1 are the most that one type may have. The workshop opens with type 1
        // selected, so the next one would be the seventh.
        for (int i = 0; i < 6; ++i) TrapManager::Instance().TrapList.emplace_back(1);
    });
    ASSERT_EQ(TrapManager::Instance().GetAllTrapNum(), 6) << "the traps were saved and read back";
    ASSERT_TRUE(TapRoom(11, "HouseFuncUI/close"));
    auto worker = Game().GetNullTaskHeroList().front();
    PickThroughPicker(0, worker->ID);
    const int happy = Game().happy, metal = Game().metal;
    ASSERT_TRUE(driver().Tap(kRoom + "ok"));
    EXPECT_TRUE(Toasted(Language::traptip1));
    EXPECT_EQ(TrapManager::Instance().GetAllTrapNum(), 6);
    EXPECT_EQ(Game().happy, happy);
    EXPECT_EQ(Game().metal, metal);
    // The worker stays in the slot after the refusal, so the second ok needs no new pick; trap 2
    // also takes one worker.
    EXPECT_EQ(Game().GetHouseData(11)->HeroIDList, std::vector<int>{worker->ID});
    driver().RunFor(0.5);
    EXPECT_TRUE(driver().IsShown(kRoom + "close")) << "the screen stays open";
    // Another type is still made.
    ASSERT_TRUE(driver().Tap(kRoom + "info/gongchang/2"));
    ASSERT_TRUE(driver().Tap(kRoom + "ok"));
    EXPECT_TRUE(Toasted(Language::zhizuochenggong));
    // The limit is per type: 6 of type 1 and 1 of type 2 make 7.
    EXPECT_EQ(TrapManager::Instance().GetAllTrapNum(), 7);
}
