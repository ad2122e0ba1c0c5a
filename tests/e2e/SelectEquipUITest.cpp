#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/TweenAlpha.h"
#include "scene/Hero.h"
#include "screens/SelectEquipUI.h"
#include "tables/Language.h"
#include "tests/e2e/ShelterActorFixture.h"
#include "ui/ScreenOpener.h"
#include "ui/UIBehaviourBase.h"
#include "world/EquipItem.h"
#include "world/GameData.h"
#include "world/HeroData.h"

namespace {

const std::string kPicker = "UIRoot_uipkg/Camera/UIParent/SelectEquipUI/";
const std::string kMenu = "UIRoot_uipkg/Camera/UIParent/MenuUI/";
const std::string kUIParent = "UIRoot_uipkg/Camera/UIParent";
constexpr int kKnitCap = 1;
constexpr int kMotoHelmet = 7;
constexpr int kRiotHelmet = 30;
constexpr int kPistol = 20;

GameData& Game() {
    return GameData::Instance();
}

int PickerPanels() {
    engine::GameObject* parent = engine::GameObject::Find(kUIParent);
    if (parent == nullptr) return -1;
    int n = 0;
    for (engine::Transform* child : parent->transform()->children())
        n += child->gameObject()->name() == "SelectEquipUI" && !child->gameObject()->pendingDestroy();
    return n;
}

}  // namespace

// The equipment picker on a day-one run, opened by its callers and tapped through the driver.
class SelectEquipUITest : public ShelterActorFixture {
protected:
    void SetUp() override {
        ShelterActorFixture::SetUp();
        // The store holds no unworn helmet but the pieces each test adds.
        auto& items = Game().EquipItemList;
        items.erase(std::remove_if(items.begin(), items.end(),
                                   [](const auto& e) { return e->type == 1 && e->HeroID == 0; }),
                    items.end());
    }

    // Opens the picker for `type`, recording each answer, and runs its open tween.
    void OpenPicker(int type) {
        SelectEquipUI::Instance().Open(type, [this](int id) { answers.push_back(id); });
        ASSERT_TRUE(driver().RunUntilShown(kPicker + "ok", 20));
        driver().RunFor(0.5);
    }

    // The entries' names, top to bottom.
    std::vector<std::string> Listed() {
        std::vector<std::string> names;
        engine::GameObject* grid = driver().FindAny(kPicker + "ScrollView/Grid");
        if (grid == nullptr) return {"no grid"};
        for (engine::Transform* child : grid->transform()->children())
            if (!child->gameObject()->pendingDestroy()) names.push_back(child->gameObject()->name());
        return names;
    }

    engine::Transform* Mask() { return SelectEquipUI::Instance().maskTrans.get(); }

    std::vector<int> answers;
};

// Newest first, worn pieces and other types left out, the newest selected with its icon and
// description; a tap moves the highlight and the selection.
TEST_F(SelectEquipUITest, ListsUnwornPiecesOfTheTypeNewestFirstAndSelectsTheNewest) {
    AddPiece(kKnitCap);
    AddPiece(kRiotHelmet);
    AddPiece(kPistol);
    AddPiece(kMotoHelmet);
    AddPiece(kKnitCap);
    Game().EquipItemList.back()->HeroID = Game().HeroDataList.front()->ID;  // worn by someone
    OpenPicker(1);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"7", "30", "1"}));
    EXPECT_EQ(SelectEquipUI::Instance().selectid, kMotoHelmet);
    ASSERT_NE(Mask(), nullptr);
    EXPECT_EQ(Mask()->parent()->gameObject()->name(), "7");
    auto moto = Game().GetEquipItem(kMotoHelmet);
    EXPECT_NE(TextureOf(kPicker + "icon").find(moto->GetIcon()), std::string::npos);
    EXPECT_TRUE(driver().ExpectText(kPicker + "desc", moto->GetDesc()));
    EXPECT_TRUE(driver().ExpectText(kPicker + "titleLabel", Language::GetLanguage(155)));
    EXPECT_TRUE(driver().ExpectText(kPicker + "ok/Label", Language::GetLanguage(156)));
    EXPECT_FALSE(driver().IsShown(kPicker + "item")) << "the template is hidden";

    ASSERT_TRUE(driver().Tap(kPicker + "ScrollView/Grid/30"));
    EXPECT_EQ(SelectEquipUI::Instance().selectid, kRiotHelmet);
    EXPECT_EQ(Mask()->parent()->gameObject()->name(), "30");
    EXPECT_TRUE(driver().ExpectText(kPicker + "desc", Game().GetEquipItem(kRiotHelmet)->GetDesc()));
    ASSERT_TRUE(driver().Tap(kPicker + "ok"));
    EXPECT_EQ(answers, std::vector<int>{kRiotHelmet});
}

// Nothing of the type: an empty list, the highlight out of sight, a word in place of the
// description, and "ok" does nothing.
TEST_F(SelectEquipUITest, AnEmptyStoreListsNothingAndOkDoesNothing) {
    OpenPicker(1);
    EXPECT_TRUE(Listed().empty());
    ASSERT_NE(Mask(), nullptr);
    EXPECT_EQ(Mask()->localPosition().y, 9999);
    EXPECT_EQ(SelectEquipUI::Instance().selectid, 0);
    EXPECT_TRUE(driver().ExpectText(kPicker + "desc", Language::GetLanguage(1070)));
    ASSERT_TRUE(driver().Tap(kPicker + "ok"));
    driver().RunFor(0.5);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(driver().IsShown(kPicker + "ok")) << "the picker stays";
}

// Two pieces of one item are two entries; the choice wears one, and the picker lists the other.
TEST_F(SelectEquipUITest, TwoPiecesOfAnItemAreListedTwiceAndWearingOneLeavesTheOther) {
    AddPiece(kMotoHelmet);
    AddPiece(kMotoHelmet);
    auto hero = Game().HeroDataList.front();
    if (hero->EquipID1 > 0) Game().WearOffEquip(hero->ID, 1);
    auto& items = Game().EquipItemList;
    items.erase(
        std::remove_if(items.begin(), items.end(),
                       [](const auto& e) { return e->type == 1 && e->ID != kMotoHelmet && e->HeroID == 0; }),
        items.end());
    SelectEquipUI::Instance().Open(1, [&](int id) { Game().WearEquip(hero->ID, id); });
    ASSERT_TRUE(driver().RunUntilShown(kPicker + "ok", 20));
    driver().RunFor(0.5);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"7", "7"}));
    ASSERT_TRUE(driver().Tap(kPicker + "ok"));
    EXPECT_EQ(hero->EquipID1, kMotoHelmet);
    ASSERT_TRUE(driver().WaitFor(
        "the picker goes", [] { return PickerPanels() == 0; }, 60));
    OpenPicker(1);
    EXPECT_EQ(Listed(), std::vector<std::string>{"7"});
}

// The callback runs once with the chosen id before the panel closes; a second tap on the closing
// picker, and a close without a choice, call nothing; the close fades the panel out.
TEST_F(SelectEquipUITest, TheCallbackRunsOnceAndAPlainCloseFadesOutCallingNothing) {
    AddPiece(kRiotHelmet);
    bool shownAtAnswer = false;
    SelectEquipUI::Instance().Open(1, [&](int id) {
        answers.push_back(id);
        shownAtAnswer = PickerPanels() == 1 && !SelectEquipUI::Instance().mono->closing();
    });
    ASSERT_TRUE(driver().RunUntilShown(kPicker + "ok", 20));
    driver().RunFor(0.5);
    ASSERT_TRUE(driver().Tap(kPicker + "ok"));
    EXPECT_FALSE(driver().Tap(kPicker + "ok"));
    EXPECT_EQ(answers, std::vector<int>{kRiotHelmet});
    EXPECT_TRUE(shownAtAnswer) << "the callback ran after the close";
    ASSERT_TRUE(driver().WaitFor(
        "the picker goes", [] { return PickerPanels() == 0; }, 60));

    answers.clear();
    OpenPicker(1);
    ASSERT_TRUE(driver().Tap(kPicker + "close"));
    engine::Ref<engine::TweenAlpha> fade =
        SelectEquipUI::Instance().gameObject->GetComponent<engine::TweenAlpha>();
    ASSERT_TRUE(fade);
    driver().RunFor(0.1);
    ASSERT_TRUE(fade);
    EXPECT_LT(fade->value(), 0.5f) << "two thirds through a 0.15 s fade";
    ASSERT_TRUE(driver().WaitFor(
        "the picker goes", [] { return PickerPanels() == 0; }, 60));
    EXPECT_TRUE(answers.empty());

    OpenPicker(1);
    ASSERT_TRUE(driver().Tap(kPicker + "bg"));
    ASSERT_TRUE(driver().WaitFor(
        "the picker goes", [] { return PickerPanels() == 0; }, 60));
    EXPECT_TRUE(answers.empty());
}

// Opened again while it closes, the picker is built anew for the new caller and outlives the old
// panel's close.
TEST_F(SelectEquipUITest, APickerOpenedWhileClosingIsNewAndStays) {
    AddPiece(kPistol);
    AddPiece(kMotoHelmet);
    OpenPicker(1);
    ASSERT_TRUE(driver().Tap(kPicker + "close"));
    std::vector<int> second;
    SelectEquipUI::Instance().Open(2, [&](int id) { second.push_back(id); });
    driver().RunFor(1.5);
    EXPECT_EQ(PickerPanels(), 1);
    ASSERT_TRUE(SelectEquipUI::Instance().mono);
    EXPECT_TRUE(driver().IsShown(kPicker + "ok"));
    EXPECT_EQ(SelectEquipUI::Instance().selectid, kPistol);
    ASSERT_TRUE(driver().Tap(kPicker + "ok"));
    EXPECT_EQ(second, std::vector<int>{kPistol});
    EXPECT_TRUE(answers.empty());
}

// Reached by type, the picker takes {slot type, callback} and refuses anything else.
TEST_F(SelectEquipUITest, OpenedByTypeItTakesTheSlotAndTheCallback) {
    Allow("SelectEquipUI.Open: expects {slot type, callback}");
    engine::LogCapture log;
    ScreenOpener::Open(EUILogicType::SelectEquipUI, {1});
    driver().Step(4);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SelectEquipUI.Open: expects {slot type, callback}"));
    EXPECT_EQ(PickerPanels(), 0);
    AddPiece(kKnitCap);
    ActionIntBack back = [this](int id) { answers.push_back(id); };
    ScreenOpener::Open(EUILogicType::SelectEquipUI, {1, back});
    ASSERT_TRUE(driver().RunUntilShown(kPicker + "ok", 20));
    driver().RunFor(0.5);
    ASSERT_TRUE(driver().Tap(kPicker + "ok"));
    EXPECT_EQ(answers, std::vector<int>{kKnitCap});
}

// The menu's empty slot opens the picker over the menu; the pick is worn and shown in the menu,
// which stays open.
TEST_F(SelectEquipUITest, TheMenusEquipPathReturnsToTheMenu) {
    AddPiece(kRiotHelmet);
    auto hero = Game().HeroDataList.front();
    if (hero->EquipID1 > 0) Game().WearOffEquip(hero->ID, 1);
    ASSERT_TRUE(driver().Tap(std::string(kHud) + "AnchorB/right/Button3"));
    ASSERT_TRUE(driver().RunUntilShown(kMenu + "close", 20));
    driver().RunFor(0.5);
    const std::string slot = kMenu + "info/heroGrid/" + std::to_string(hero->ID) + "/1";
    ASSERT_TRUE(driver().Tap(slot));
    ASSERT_TRUE(driver().RunUntilShown(kPicker + "ok", 20));
    driver().RunFor(0.5);
    ASSERT_TRUE(driver().Tap(kPicker + "ok"));
    EXPECT_EQ(hero->EquipID1, kRiotHelmet);
    ASSERT_TRUE(driver().WaitFor(
        "the picker goes", [] { return PickerPanels() == 0; }, 60));
    EXPECT_TRUE(driver().IsShown(kMenu + "close"));
    EXPECT_NE(TextureOf(slot + "/icon").find(Game().GetEquipItem(kRiotHelmet)->GetIcon()), std::string::npos);
    ASSERT_TRUE(driver().Tap(kMenu + "close"));
}
