#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Transform.h"
#include "engine/render/CharacterRig.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UITexture.h"
#include "scene/Hero.h"
#include "scene/HeroManager.h"
#include "screens/HeroInfoUI.h"
#include "screens/SelectEquipUI.h"
#include "tables/Language.h"
#include "tests/e2e/ShelterActorFixture.h"
#include "tests/e2e/ShotPixels.h"
#include "ui/HeroBodyRenderUI.h"
#include "ui/MainUI.h"
#include "world/EquipItem.h"
#include "world/GameData.h"
#include "world/HeroData.h"

namespace {

const std::string kSheet = "UIRoot_uipkg/Camera/UIParent/HeroInfoUI/";
const std::string kPicker = "UIRoot_uipkg/Camera/UIParent/SelectEquipUI/";
const std::string kUIParent = "UIRoot_uipkg/Camera/UIParent";
constexpr int kMotoHelmet = 7;
constexpr int kRiotHelmet = 30;

GameData& Game() {
    return GameData::Instance();
}

int PanelsNamed(const std::string& name) {
    engine::GameObject* parent = engine::GameObject::Find(kUIParent);
    int n = 0;
    if (parent == nullptr) return -1;
    for (engine::Transform* child : parent->transform()->children())
        n += child->gameObject()->name() == name && !child->gameObject()->pendingDestroy();
    return n;
}

}  // namespace

// The survivor sheet over a day-one shelter, opened by a tap on a survivor.
class HeroInfoUITest : public ShelterActorFixture {
protected:
    // Taps the first survivor and runs the sheet's open tween; its record.
    std::shared_ptr<HeroData> OpenSheet() {
        Hero& actor = FirstActor();
        EXPECT_TRUE(TapSurvivor());
        EXPECT_TRUE(driver().RunUntilShown(kSheet + "info/close", 20));
        driver().RunFor(0.5);
        return actor.herodata;
    }

    void CloseSheet() {
        ASSERT_TRUE(driver().Tap(kSheet + "info/close"));
        ASSERT_TRUE(driver().WaitFor(
            "the sheet goes", [] { return PanelsNamed("HeroInfoUI") == 0; }, 60));
    }

    bool PortraitOn() { return driver().Find("HeroBodyRenderUI/Camera") != nullptr; }

    void ExpectAtts(const HeroData& h) {
        for (int n = 1; n <= 4; ++n)
            EXPECT_TRUE(driver().ExpectText(kSheet + "info/att/" + std::to_string(n),
                                            std::to_string(h.GetAttValue(n - 1))));
    }
};

// A click of any length on a survivor opens the sheet: quicker than a frame, one frame, held a while.
TEST_F(HeroInfoUITest, ClicksOfAnyLengthOpenTheSheet) {
    for (int hold : {0, 1, 6}) {
        SCOPED_TRACE(hold);
        ASSERT_TRUE(TapSurvivor(hold));
        ASSERT_TRUE(driver().RunUntilShown(kSheet + "info/close", 20));
        driver().RunFor(0.5);
        CloseSheet();
    }
}

// The tapped survivor's values: name, level, hit points, attributes with gear, the worn icons; the
// walkers stand still and the portrait films the survivor until the sheet closes.
TEST_F(HeroInfoUITest, ATappedSurvivorsSheetShowsItsValuesAndStopsTheWalkers) {
    Hero& actor = FirstActor();
    HeroData& h = *actor.herodata;
    h.HP = 37;
    h.MaxHp = 148;
    HeroManager::Instance().BUpdate = true;
    ASSERT_TRUE(TapSurvivor());
    ASSERT_TRUE(driver().RunUntilShown(kSheet + "info/close", 20));
    driver().RunFor(0.5);
    EXPECT_EQ(HeroInfoUI::Instance().heroid, h.ID);
    EXPECT_FALSE(HeroManager::Instance().BUpdate);
    EXPECT_TRUE(PortraitOn());
    EXPECT_TRUE(driver().IsShown(kSheet + "info/portrait"));
    EXPECT_TRUE(driver().ExpectText(kSheet + "info/name", h.GetName()));
    EXPECT_TRUE(driver().ExpectText(kSheet + "info/ProgressBar/level", std::to_string(h.Level)));
    auto* bar = driver().FindAny(kSheet + "info/ProgressBar")->GetComponent<engine::UIProgressBar>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->value(), 37.0f / 148.0f);
    ExpectAtts(h);
    EXPECT_TRUE(driver().ExpectText(kSheet + "info/titleLabel", Language::GetLanguage(Language::xingxunzhe)));
    EXPECT_TRUE(
        driver().ExpectText(kSheet + "info/1/Label", Language::GetLanguage(Language::zhuangbeitoukui)));
    EXPECT_TRUE(driver().ExpectText(kSheet + "info/2/Label", Language::GetLanguage(Language::zhuangbeiwuqi)));
    for (int slot = 1; slot <= 2; ++slot) {
        const int id = slot == 1 ? h.EquipID1 : h.EquipID2;
        const std::string icon = TextureOf(kSheet + "info/" + std::to_string(slot) + "/icon");
        if (id > 0) {
            EXPECT_NE(icon.find(Game().GetEquipItem(id)->GetIcon()), std::string::npos) << slot;
            EXPECT_FALSE(driver().IsShown(kSheet + "info/" + std::to_string(slot) + "/hint")) << slot;
        } else {
            EXPECT_EQ(icon, "") << slot;
            EXPECT_TRUE(driver().IsShown(kSheet + "info/" + std::to_string(slot) + "/hint")) << slot;
        }
    }
    CloseSheet();
    EXPECT_TRUE(HeroManager::Instance().BUpdate);
    EXPECT_FALSE(PortraitOn());
}

// An empty slot opens the picker; the pick is worn on the record, the bag and the actor, the
// attributes follow at once and level and hit points stay; the remove button takes it off again,
// and closing the sheet refreshes the HUD's danger only after such a change.
TEST_F(HeroInfoUITest, PutOnAndTakeOffUpdateRecordActorAttributesAndTheHudOnClose) {
    Hero& actor = FirstActor();
    HeroData& h = *actor.herodata;
    if (h.EquipID1 > 0) Game().WearOffEquip(h.ID, 1);
    actor.SetHelmet(0);
    AddPiece(kRiotHelmet);
    AddPiece(kMotoHelmet);
    auto danger = [] { return engine::GameObject::Find(std::string(kHud) + MainUI::kDamageLabel); };
    ASSERT_NE(danger(), nullptr);

    // Closing without a change leaves the HUD alone.
    OpenSheet();
    danger()->GetComponent<engine::UILabel>()->SetText("stale");
    CloseSheet();
    EXPECT_TRUE(driver().ExpectText(std::string(kHud) + MainUI::kDamageLabel, "stale"));

    OpenSheet();
    // Level and hit points as the sheet was built, though they change under it.
    const std::string level = driver().LabelText(kSheet + "info/ProgressBar/level");
    h.Level += 1;
    ASSERT_TRUE(driver().Tap(kSheet + "info/1"));
    ASSERT_TRUE(driver().RunUntilShown(kPicker + "ok", 20));
    driver().RunFor(0.5);
    EXPECT_EQ(SelectEquipUI::Instance().selectid, kMotoHelmet) << "the newest piece is selected";
    ASSERT_TRUE(driver().Tap(kPicker + "ok"));
    EXPECT_EQ(h.EquipID1, kMotoHelmet);
    ASSERT_NE(Game().GetWearEquipItem(kMotoHelmet, h.ID), nullptr);
    EXPECT_NE(Game().GetNotWearEquipItem(kRiotHelmet), nullptr);
    EXPECT_NE(actor.Character->Get("Helmet"), nullptr);
    ExpectAtts(h);
    EXPECT_EQ(driver().LabelText(kSheet + "info/ProgressBar/level"), level);
    ASSERT_TRUE(driver().WaitFor(
        "the picker goes", [] { return PanelsNamed("SelectEquipUI") == 0; }, 60));
    EXPECT_NE(TextureOf(kSheet + "info/1/icon").find(Game().GetEquipItem(kMotoHelmet)->GetIcon()),
              std::string::npos);
    EXPECT_TRUE(driver().IsShown(kSheet + "info/close")) << "the sheet stays";

    // A filled slot opens nothing; its remove button empties it.
    ASSERT_TRUE(driver().Tap(kSheet + "info/1"));
    driver().Step(4);
    EXPECT_EQ(PanelsNamed("SelectEquipUI"), 0);
    ASSERT_TRUE(driver().Tap(kSheet + "info/1/x"));
    EXPECT_EQ(h.EquipID1, 0);
    EXPECT_EQ(Game().GetWearEquipItem(kMotoHelmet, h.ID), nullptr);
    EXPECT_EQ(actor.Character->Get("Helmet"), nullptr);
    EXPECT_EQ(TextureOf(kSheet + "info/1/icon"), "");
    ExpectAtts(h);

    danger()->GetComponent<engine::UILabel>()->SetText("stale");
    CloseSheet();
    EXPECT_NE(driver().LabelText(std::string(kHud) + MainUI::kDamageLabel), "stale");
}

// A weapon swap reaches the actor's hands: off leaves it unarmed, a pick arms it.
TEST_F(HeroInfoUITest, AWeaponTakenOffAndPutOnArmsTheActor) {
    Hero& actor = FirstActor();
    HeroData& h = *actor.herodata;
    constexpr int kPistol = 20;
    AddPiece(kPistol);
    OpenSheet();
    if (h.EquipID2 > 0) {
        ASSERT_TRUE(driver().Tap(kSheet + "info/2/x"));
    }
    EXPECT_EQ(h.EquipID2, 0);
    EXPECT_EQ(actor.Character->weaponKind(), engine::CharacterRig::WeaponKind::None);
    ASSERT_TRUE(driver().Tap(kSheet + "info/2"));
    ASSERT_TRUE(driver().RunUntilShown(kPicker + "ok", 20));
    driver().RunFor(0.5);
    ASSERT_TRUE(driver().Tap(kPicker + "ScrollView/Grid/" + std::to_string(kPistol)));
    ASSERT_TRUE(driver().Tap(kPicker + "ok"));
    EXPECT_EQ(h.EquipID2, kPistol);
    EXPECT_EQ(actor.Character->weaponKind(), engine::CharacterRig::WeaponKind::Firearm);
    ExpectAtts(h);
}

// Emptying an empty slot changes nothing and marks nothing for the HUD.
TEST_F(HeroInfoUITest, EmptyingAnEmptySlotDoesNothing) {
    Hero& actor = FirstActor();
    HeroData& h = *actor.herodata;
    if (h.EquipID1 > 0) Game().WearOffEquip(h.ID, 1);
    OpenSheet();
    ASSERT_TRUE(driver().Tap(kSheet + "info/1/x"));
    EXPECT_FALSE(HeroInfoUI::Instance().bchangdanger);
    EXPECT_EQ(h.EquipID1, 0);
}

// A closing sheet takes no taps; a sheet opened while one stands is built anew for the new survivor
// and the old one's going leaves the new one bound.
TEST_F(HeroInfoUITest, AClosingSheetTakesNoTapsAndAReopenedSheetIsNew) {
    OpenSheet();
    ASSERT_TRUE(driver().Tap(kSheet + "info/close"));
    EXPECT_FALSE(driver().Tap(kSheet + "info/2"));
    driver().Step(4);
    EXPECT_EQ(PanelsNamed("SelectEquipUI"), 0) << "the closing sheet opened the picker";

    auto second = Game().HeroDataList.back();
    auto first = Game().HeroDataList.front();
    HeroInfoUI::Instance().Open(first->ID);
    driver().Step(2);
    engine::GameObject* before = HeroInfoUI::Instance().gameObject.get();
    HeroInfoUI::Instance().Open(second->ID);
    driver().RunFor(1.0);
    EXPECT_EQ(PanelsNamed("HeroInfoUI"), 1);
    ASSERT_TRUE(HeroInfoUI::Instance().mono) << "the old panel's going unbound the new one";
    EXPECT_NE(HeroInfoUI::Instance().gameObject.get(), before);
    EXPECT_TRUE(driver().ExpectText(kSheet + "info/name", second->GetName()));
    ASSERT_TRUE(driver().Tap(kSheet + "info/close"));
    EXPECT_TRUE(HeroManager::Instance().BUpdate);
}

// A survivor without an actor shows its record with the portrait off; an unknown survivor and a
// worn item the store lacks are logged and skipped.
TEST_F(HeroInfoUITest, MissingActorRecordAndItemAreLoggedAndSkipped) {
    auto lone = std::make_shared<HeroData>(4321, 1);
    lone->HP = 50;
    lone->EquipID2 = 987;  // no such piece in the store
    Game().HeroDataList.push_back(lone);
    Allow("wears item 987 that the run does not own");
    Allow("GetHeroDataByID not find herodata id=999999");
    engine::LogCapture log;
    HeroInfoUI::Instance().Open(lone->ID);
    ASSERT_TRUE(driver().RunUntilShown(kSheet + "info/close", 20));
    driver().RunFor(0.5);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "HeroInfoUI: survivor 4321 has no actor in the shelter"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "wears item 987 that the run does not own"));
    EXPECT_FALSE(PortraitOn());
    EXPECT_FALSE(driver().IsShown(kSheet + "info/portrait"));
    EXPECT_TRUE(driver().ExpectText(kSheet + "info/name", lone->GetName()));
    EXPECT_EQ(TextureOf(kSheet + "info/2/icon"), "");
    ASSERT_TRUE(driver().Tap(kSheet + "info/close"));
    driver().RunFor(1.0);

    HeroInfoUI::Instance().Open(999999);
    ASSERT_TRUE(driver().RunUntilShown(kSheet + "info/close", 20));
    driver().RunFor(0.5);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GetHeroDataByID not find herodata id=999999"));
    ASSERT_TRUE(driver().Tap(kSheet + "info/1"));
    driver().Step(4);
    EXPECT_EQ(PanelsNamed("SelectEquipUI"), 0);
    ASSERT_TRUE(driver().Tap(kSheet + "info/close"));
}

// The sheet of a geared survivor with its portrait, and the picker over it with a stocked store,
// drawn at 16:9 and 4:3.
class HeroScreensPictureTest : public HeroInfoUITest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        if (GetParam() == 1024) {
            screenWidth_ = 1024;
            screenHeight_ = 768;
        }
        HeroInfoUITest::SetUp();
    }
};

TEST_P(HeroScreensPictureTest, TheSheetAndThePickerAreDrawn) {
    Hero& actor = FirstActor();
    HeroData& h = *actor.herodata;
    h.HP = h.MaxHp * 2 / 3;
    if (h.EquipID2 > 0) Game().WearOffEquip(h.ID, 2);
    if (h.EquipID1 > 0) Game().WearOffEquip(h.ID, 1);
    for (int id : {1, 13, 60, 32, kRiotHelmet, 38}) AddPiece(id);
    AddPiece(20);
    Game().WearEquip(h.ID, 20);
    actor.SetEquip(20);
    OpenSheet();
    const std::string size = std::to_string(screenWidth_) + "x" + std::to_string(screenHeight_);
    const std::string sheet = ShotFile("hero-sheet-") + size + ".png";
    ASSERT_TRUE(driver().Screenshot(sheet));
    EXPECT_TRUE(ShotPixels::Load(sheet).Filled());
    // The helmet slot is empty: its remove button is greyed, the weapon's stays red.
    const engine::DrawList list = driver().Draw();
    const ShotPixels pixels = ShotPixels::Load(sheet);
    for (const auto& [slot, red] : {std::pair{1, false}, std::pair{2, true}}) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        const std::string x = kSheet + "info/" + std::to_string(slot) + "/x";
        const auto c = std::find_if(list.commands.begin(), list.commands.end(),
                                    [&](const engine::DrawCommand& d) { return d.object == x; });
        ASSERT_NE(c, list.commands.end());
        const size_t reds = pixels.Near(static_cast<int>(c->rect.x), static_cast<int>(c->rect.y),
                                        static_cast<int>(c->rect.x + c->rect.w), static_cast<int>(c->rect.y + c->rect.h),
                                        192, 66, 59, 40);
        if (red)
            EXPECT_GT(reds, 200u);
        else
            EXPECT_LT(reds, 20u);
    }
    ASSERT_TRUE(driver().Tap(kSheet + "info/1"));
    ASSERT_TRUE(driver().RunUntilShown(kPicker + "ok", 20));
    driver().RunFor(0.5);
    const std::string picker = ShotFile("hero-picker-") + size + ".png";
    ASSERT_TRUE(driver().Screenshot(picker));
    EXPECT_TRUE(ShotPixels::Load(picker).Filled());
    EXPECT_GT(ShotPixels::Load(sheet).Differing(ShotPixels::Load(picker)), 10000u);
}

INSTANTIATE_TEST_SUITE_P(Screens, HeroScreensPictureTest, ::testing::Values(1280, 1024));
