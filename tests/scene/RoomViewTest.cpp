/*
 * Follows room 11 through its world buttons, its model and its workers while it is built, used and
 * demolished. BuildRoom11 writes the type into the record, builds the shelter and turns the camera
 * to the room; the tests then tap buttons and read what the recording screens and walkers noted.
 * Timed changes are checked on both sides of their moment by stepping whole frames of 1/32 s.
 * Tests that build several shelters clean up and step a frame between them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIFollowTarget.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "scene/House.h"
#include "scene/HouseManager.h"
#include "tables/Language.h"
#include "tests/scene/SceneFixture.h"
#include "world/GameData.h"

namespace {

const std::string kButtons = "UIRoot_uipkg/Camera/action/";

}  // namespace

class RoomViewTest : public SceneTest {
protected:
    // Room 11 of the ground floor as type `type`, built, in view.
    void BuildRoom11(int type) {
        // The type has to be in the record before BuildShelter, which creates the room's view from
        // the records.
        GameData::Instance().GetHouseData(11)->HouseType = type;
        BuildShelter();
        Look({468, 80, 0});
    }
    // A missing button gives an empty name, so the comparison fails instead of dereferencing null.
    std::string Sprite(const std::string& button) const {
        engine::GameObject* go = Find(kButtons + button + "/Sprite");
        return go ? go->GetComponent<engine::UISprite>()->spriteName : "";
    }
    // Name of the node the button follows; empty if the button, its follower or the target is
    // missing.
    std::string Anchor(const std::string& button) const {
        engine::GameObject* go = Find(kButtons + button);
        auto* follow = go ? go->GetComponent<engine::UIFollowTarget>() : nullptr;
        return follow && follow->target ? follow->target->name() : "";
    }
};

// What a room of one type must show: the node its button follows, the icon and its width, the
// text's id in the language table, the call a tap records, and whether the demolish button is
// visible.
struct ButtonCase {
    int type;
    const char* anchor;
    const char* sprite;
    int width;
    int textId;
    const char* click;
    bool demolish;
};

TEST_F(RoomViewTest, EachTypeGetsItsButtonAndItsClick) {
    const ButtonCase cases[] = {
        {0, "defence", "4445", 36, Language::jianzao, "BuildChoiceUI.Open 11", false},
        {1, "func", "4445", 36, Language::anpai, "HouseFuncUI.Open 11", true},
        {2, "func", "4445", 36, Language::anpai, "HouseFuncUI.Open 11", true},
        {3, "func", "4445", 36, Language::anpai, "HouseFuncUI.Open 11", true},
        {6, "func", "4445", 36, Language::anpai, "HouseFuncUI.Open 11", false},
        {7, "defence", "9090", 28, Language::baohu, "SafeHouseDefenceUI.Open", false},
    };
    // Types 4 and 5 are absent because they show no button; the next test covers them.
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.type);
        BuildRoom11(c.type);
        EXPECT_EQ(Anchor("Action11"), c.anchor);
        EXPECT_EQ(Sprite("Action11"), c.sprite);
        EXPECT_EQ(Find(kButtons + "Action11/Sprite")->GetComponent<engine::UISprite>()->width, c.width);
        EXPECT_EQ(driver.LabelText(kButtons + "Action11/Label"), Language::GetLanguage(c.textId));
        EXPECT_EQ(driver.IsShown(kButtons + "Cancle11"), c.demolish);
        // Emptied so that entry 0 below is the call made by this tap.
        screens.calls.clear();
        EXPECT_TRUE(driver.Tap(kButtons + "Action11"));
        // Fatal on purpose: reading entry 0 of an empty list would be undefined.
        ASSERT_EQ(screens.calls.size(), 1u);
        EXPECT_EQ(screens.calls[0], c.click);
        HouseManager::Instance().Clean();
        Frame();
    }
}

TEST_F(RoomViewTest, APowerRoomOrWarehouseOffersNoClickButIsDemolishedIntoABuildButton) {
    for (int type : {4, 5}) {
        SCOPED_TRACE(type);
        BuildRoom11(type);
        EXPECT_FALSE(driver.IsShown(kButtons + "Action11"));
        EXPECT_FALSE(driver.IsShown(kButtons + "Cancle11"));
        // The lost shelter battle demolishes it directly.
        HouseManager::Instance().GetHouse(11)->XiaohuiConfimBack(true);
        // 6.6 s becomes 212 frames, or 6.625 s, just past the button's return at six and a half
        // seconds.
        RunSeconds(6.6);
        ASSERT_TRUE(driver.IsShown(kButtons + "Action11"));
        EXPECT_EQ(Anchor("Action11"), "defence");
        screens.calls.clear();
        EXPECT_TRUE(driver.Tap(kButtons + "Action11"));
        EXPECT_EQ(screens.calls, std::vector<std::string>{"BuildChoiceUI.Open 11"});
        HouseManager::Instance().Clean();
        Frame();
    }
}

TEST_F(RoomViewTest, BuildingAKitchenSwapsTheModelAtSixAndTheButtonsAtSixAndAHalf) {
    BuildRoom11(0);
    auto room = HouseManager::Instance().GetHouse(11);
    // Kept to show that the old model is still in place shortly before the swap.
    const std::string emptyModel = room->modelName;
    HouseManager::Instance().BuildHouse(11, 3);
    EXPECT_EQ(GameData::Instance().GetHouseData(11)->HouseType, 3) << "the record changes at once";
    Frame(2);
    EXPECT_FALSE(driver.IsShown(kButtons + "Action11"));
    ASSERT_NE(room->BaseTrans->transform()->Find("buildEffect"), nullptr);
    // With the two frames above this makes 2 + 186 = 188 frames, or 5.875 s, so the swap is still
    // ahead.
    RunSeconds(5.8);
    EXPECT_EQ(room->modelName, emptyModel);
    // Ten more frames reach about 6.19 s: the model has changed while the button is still hidden.
    RunSeconds(0.3);
    EXPECT_EQ(room->modelName, "house_kitchen_modelpkg");
    ASSERT_TRUE(room->HouseTrans);
    // Searching backwards from position 0 can match only at the start, so this tests the name's
    // prefix.
    EXPECT_EQ(room->HouseTrans->name().rfind("house_kitchen", 0), 0u);
    EXPECT_FALSE(driver.IsShown(kButtons + "Action11"));
    // Sixteen more frames reach about 6.69 s, past the button's return but with the effect still
    // attached.
    RunSeconds(0.5);
    EXPECT_TRUE(driver.IsShown(kButtons + "Action11"));
    EXPECT_EQ(Anchor("Action11"), "func");
    EXPECT_EQ(driver.LabelText(kButtons + "Action11/Label"), Language::GetLanguage(Language::anpai));
    EXPECT_TRUE(driver.IsShown(kButtons + "Cancle11"));
    EXPECT_NE(room->BaseTrans->transform()->Find("buildEffect"), nullptr);
    // Twenty more frames reach about 7.31 s, by which time the effect is gone.
    RunSeconds(0.6);
    EXPECT_EQ(room->BaseTrans->transform()->Find("buildEffect"), nullptr);
}

TEST_F(RoomViewTest, DemolishingAKitchenFreesItsWorkersAfterTheConfirmation) {
    GameData& data = GameData::Instance();
    for (int id : {1, 2}) {
        auto hero = std::make_shared<HeroData>();
        hero->ID = id;
        hero->HouseID = 11;
        hero->State = 2;
        hero->AP = 1;
        data.HeroDataList.push_back(hero);
    }
    // The assignment is kept on both sides, in the hero's HouseID and in the room's list;
    // demolition has to clear both.
    data.GetHouseData(11)->HeroIDList = {1, 2};
    BuildRoom11(3);
    EXPECT_TRUE(driver.Tap(kButtons + "Cancle11"));
    ASSERT_EQ(screens.calls.size(), 1u);
    EXPECT_EQ(screens.calls[0],
              "MessageBoxUI.OpenMassageConfim " + Language::GetLanguage(Language::xiaohuitip));
    // The recorder keeps the box's callback, so one opened box can be answered twice here, first
    // with Cancel and then with OK.
    screens.confirm(false);
    EXPECT_EQ(data.GetHouseData(11)->HouseType, 3) << "Cancel changes nothing";
    screens.confirm(true);
    EXPECT_EQ(data.GetHouseData(11)->HouseType, 0);
    EXPECT_TRUE(data.GetHouseData(11)->HeroIDList.empty());
    for (int id : {1, 2}) {
        EXPECT_EQ(data.GetHeroDataByID(id)->HouseID, 0);
        EXPECT_EQ(data.GetHeroDataByID(id)->State, 0);
        EXPECT_EQ(data.GetHeroDataByID(id)->AP, 1) << "busy marks stay";
    }
    // One call per worker, in the order of the room's list.
    EXPECT_EQ(walkers.calls, (std::vector<std::string>{"SetLayerNormal 1", "SetLayerNormal 2"}));
    EXPECT_EQ(screens.calls.back(), "MainUI.UpdataTop");
    Frame();
    EXPECT_FALSE(driver.IsShown(kButtons + "Cancle11"));
    // Queued before the wait, since the number is drawn during the rebuild; the 3 comes back in
    // the model's name below.
    random.Queue(3);  // the rebuilt empty room's number, 1 to 3
    RunSeconds(6.1);
    EXPECT_EQ(HouseManager::Instance().GetHouse(11)->modelName, "house_3_modelpkg");
}

TEST_F(RoomViewTest, CleanDuringTheBuildEffectLeavesNoTimerBehind) {
    BuildRoom11(0);
    HouseManager::Instance().BuildHouse(11, 1);
    Frame(2);
    HouseManager::Instance().Clean();
    // Eight seconds outlast the model swap, the button's return and the end of the effect, so a
    // timer that survived Clean would have fired.
    RunSeconds(8);
    EXPECT_EQ(driver.Find("MapRoot_uipkg/house")->transform()->childCount(), 0);
    EXPECT_EQ(Find("UIRoot_uipkg/Camera/action")->transform()->childCount(), 0);
}
