/*
 * Checks the survivor picker opened from a room's slots: whom it lists and in what order, what it
 * shows of the pressed survivor, and what a choice does to the room. A test shapes the game data
 * inside the StartDay callback, taps room 11, opens the picker from a slot and compares the
 * entries with the data. Entry names are survivor ids as text, which is how the expected lists are
 * built. The last test also calls HeroChoiceBack directly, to give answers that the picker isn't
 * asked for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "screens/HouseFuncUI.h"
#include "tables/Language.h"
#include "tests/e2e/ShelterDayFixture.h"
#include "tests/e2e/ShotPixels.h"
#include "ui/HeroBodyRenderUI.h"
#include "world/GameData.h"
#include "world/HeroData.h"
#include "world/HouseData.h"
#include "world/WorldTypes.h"

namespace {

// These two end in a slash so that child names can be appended; kGrid doesn't, and its users add
// one.
const std::string kRoom = "UIRoot_uipkg/Camera/UIParent/HouseFuncUI/";
const std::string kPicker = "UIRoot_uipkg/Camera/UIParent/ChoiceHeroUI/";
const std::string kGrid = kPicker + "info/ScrollView/Grid";

GameData& Game() {
    return GameData::Instance();
}

}  // namespace

class ChoiceHeroUITest : public ShelterDayFixture {
protected:
    std::vector<std::string> Listed() { return Entries(kGrid); }
    // Slots count from 0 here. The extra half after the close button appears gives the picker time
    // to settle before it is read or tapped.
    void OpenPicker(int slot) {
        ASSERT_TRUE(driver().Tap(kRoom + "info/heros/" + std::to_string(slot)));
        ASSERT_TRUE(driver().RunUntilShown(kPicker + "close", 40));
        driver().RunFor(0.5);
    }
    // The mask's entry, or "" when it is elsewhere.
    std::string MaskedEntry() {
        // While the mask can still be found directly under info it belongs to no entry; once an
        // entry is pressed it is looked for beneath that entry.
        auto mask = driver().FindAny(kPicker + "info/mask");
        if (mask != nullptr) return "";
        for (const auto& name : Listed())
            if (driver().IsShown(kGrid + "/" + name + "/mask")) return name;
        return "";
    }
};

TEST_F(ChoiceHeroUITest, NormalModeListsTheIdleArmedFirstAndPressesTheFirst) {
    std::vector<int> expected;
    StartDay(1, [&] {
        auto& heroes = Game().HeroDataList;
        heroes[0]->SetState(HState_Oduty, 12);  // in a room
        Game().GetHouseData(12)->HouseType = EHouseType_recreation;
        Game().GetHouseData(12)->HeroIDList.push_back(heroes[0]->ID);
        heroes[1]->SetState(HState_Defence, 10);  // on guard
        Game().GetDefenceHouseData()->HeroIDList.push_back(heroes[1]->ID);
        heroes[2]->AP = 1;                     // busy today
        heroes[3]->HP = heroes[3]->MaxHp / 2;  // wounded: still offered
        heroes[4]->EquipID2 = 0;               // unarmed: after the armed
        // Being unarmed takes both sides of the link: the survivor's EquipID2 is cleared above,
        // and here the items that name him as their owner are released.
        for (auto& item : Game().EquipItemList)
            if (item->HeroID == heroes[4]->ID) item->HeroID = 0;
        Game().GetHouseData(11)->HouseType = EHouseType_kitchen;
        // Collected last, after all the changes above, so the expected list reflects them. The
        // lambda captures by reference, which lets the result outlive it.
        for (const auto& h : Game().GetNullTaskHeroList()) expected.push_back(h->ID);
    });
    ASSERT_GE(expected.size(), 2u);
    ASSERT_TRUE(TapRoom(11, "HouseFuncUI/close"));
    OpenPicker(0);
    std::vector<std::string> want;
    for (int id : expected) want.push_back(std::to_string(id));
    EXPECT_EQ(Listed(), want);
    bool unarmedSeen = false;
    for (int id : expected) {
        const bool armed = Game().GetHeroDataByID(id)->GetAttackType() > 0;
        // Fails when an armed survivor follows an unarmed one: armed, armed, unarmed passes, while
        // unarmed, armed doesn't.
        EXPECT_FALSE(armed && unarmedSeen) << "armed survivors come first";
        unarmedSeen = unarmedSeen || !armed;
    }
    // Without at least one unarmed survivor in the list, the order check above would pass without
    // testing anything.
    EXPECT_TRUE(unarmedSeen);
    auto first = Game().GetHeroDataByID(expected[0]);
    EXPECT_TRUE(driver().IsShown(kPicker + "info/heroinfo"));
    EXPECT_TRUE(driver().ExpectText(kPicker + "info/heroinfo/att/4", std::to_string(first->GetAttValue(3))));
    EXPECT_TRUE(driver().ExpectText(kPicker + "info/heroinfo/level", std::to_string(first->Level)));
    EXPECT_EQ(MaskedEntry(), want[0]) << "the first entry is pressed without a tap";
    EXPECT_TRUE(driver().IsShown("HeroBodyRenderUI/Camera")) << "the portrait films him";
    (void)driver().Draw();  // the portrait camera films as the scene is drawn
    // Filmed at portrait size: his parts fill a good share of the picture, not a speck of it.
    float tallest = 0;
    const auto& film = HeroBodyRenderUI::Instance().renderTexture();
    ASSERT_NE(film, nullptr);
    for (const auto& c : film->contents().commands)
        if (c.rect.h < film->height()) tallest = std::max(tallest, c.rect.h);
    EXPECT_GT(tallest, film->height() / 8.0f);

    // Pressing another shows his details and moves the highlight.
    ASSERT_TRUE(driver().Press(kGrid + "/" + want[1], 2));
    auto second = Game().GetHeroDataByID(expected[1]);
    EXPECT_TRUE(driver().ExpectText(kPicker + "info/heroinfo/att/1", std::to_string(second->GetAttValue(0))));
    driver().Screenshot(ShotFile("rooms-picker-1280.png"));
}

TEST_F(ChoiceHeroUITest, HospitalModeListsOnlyTheWounded) {
    std::vector<int> wounded;
    StartDay(1, [&] {
        Game().GetHouseData(11)->HouseType = EHouseType_Hospital;
        auto& heroes = Game().HeroDataList;
        for (int i : {1, 4}) {
            // One point below the maximum is enough to count as wounded, which tests the edge of
            // the rule.
            heroes[i]->HP = heroes[i]->MaxHp - 1;
            wounded.push_back(heroes[i]->ID);
        }
    });
    ASSERT_TRUE(TapRoom(11, "HouseFuncUI/close"));
    OpenPicker(0);
    auto listed = Listed();
    // Both lists are sorted as text, so this test fixes who is listed but not in what order.
    std::sort(listed.begin(), listed.end());
    std::vector<std::string> want = {std::to_string(wounded[0]), std::to_string(wounded[1])};
    std::sort(want.begin(), want.end());
    EXPECT_EQ(listed, want);
    ASSERT_TRUE(driver().Tap(kGrid + "/" + std::to_string(wounded[1]) + "/Button"));
    ASSERT_TRUE(WaitGone("ChoiceHeroUI"));
    EXPECT_FALSE(driver().IsShown("HeroBodyRenderUI/Camera")) << "the portrait is off once the picker closes";
    auto patient = Game().GetHeroDataByID(wounded[1]);
    // The choice has to reach the survivor's own record too, not just close the picker.
    EXPECT_EQ(patient->State, HState_Oduty);
    EXPECT_EQ(patient->HouseID, 11);
}

TEST_F(ChoiceHeroUITest, AChoiceClosesThePickerAndTheAnswerRefusesListedIdsAndAFullRoom) {
    StartDay(1, [] { Game().GetHouseData(11)->HouseType = EHouseType_kitchen; });
    ASSERT_TRUE(TapRoom(11, "HouseFuncUI/close"));
    OpenPicker(0);
    // Copied before the tap, as the entries are gone once the picker closes. at(0) throws on an
    // empty list, which fails the test.
    const std::string first = Listed().at(0);
    const std::string button = kGrid + "/" + first + "/Button";
    // A choice closes the picker at once.
    ASSERT_TRUE(driver().Tap(button));
    ASSERT_TRUE(WaitGone("ChoiceHeroUI"));
    // A reference to the room's own list, so the size checks further down see each later change.
    const auto& list = Game().GetHouseData(11)->HeroIDList;
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(std::to_string(list[0]), first);
    // The first choice was made from slot 0, so slot 1 must still show the empty text.
    EXPECT_TRUE(driver().ExpectText(kRoom + "info/heros/1", Language::GetLanguage(Language::kongque)));

    // A second choice needs a new tap on an empty slot.
    ASSERT_TRUE(driver().Tap(kRoom + "info/heros/1"));
    ASSERT_TRUE(driver().RunUntilShown(kPicker + "close", 40));
    driver().RunFor(0.5);
    ASSERT_FALSE(Listed().empty());
    ASSERT_TRUE(driver().Tap(kGrid + "/" + Listed()[0] + "/Button"));
    ASSERT_TRUE(WaitGone("ChoiceHeroUI"));
    EXPECT_EQ(list.size(), 2u);

    // The answer for a survivor listed already, or for a full kitchen, changes nothing.
    HouseFuncUI::Instance().HeroChoiceBack(list[0]);
    // list[0] is already in the room, so the size stays at 2.
    EXPECT_EQ(list.size(), 2u);
    // The third survivor is added to show that the direct call does work when there is room;
    // otherwise the two refusals would prove little.
    auto third = Game().GetNullTaskHeroList().at(0);
    HouseFuncUI::Instance().HeroChoiceBack(third->ID);
    ASSERT_EQ(list.size(), 3u);
    // Read again because the third has left the idle list by now, so the first entry is a
    // different survivor.
    auto fourth = Game().GetNullTaskHeroList().at(0);
    HouseFuncUI::Instance().HeroChoiceBack(fourth->ID);
    EXPECT_EQ(list.size(), 3u);
    // A refused survivor must also stay off duty; an unchanged list alone wouldn't show that.
    EXPECT_EQ(fourth->State, HState_null);
}
