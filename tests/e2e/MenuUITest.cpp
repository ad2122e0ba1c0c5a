/*
 * Runs a real game up to a started run and checks the menu panel by tapping scene paths, then
 * reading back what is shown and what the game data holds. The shared setup launches, starts run 1
 * and waits for the HUD, and a small hook lets a derived fixture write stored settings before that
 * launch. Tests usually change the singletons' data first and open the panel afterwards, because
 * the survivor list is built once per panel. The later tests cover reopening a panel during its
 * close tween and the link between the sound switch and the channels' mute state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/AudioTools.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "engine/io/Settings.h"
#include "engine/render/CharacterRig.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UILabel.h"
#include "flow/GameRun.h"
#include "flow/LogicMainScene.h"
#include "scene/Hero.h"
#include "scene/HeroManager.h"
#include "scene/HouseManager.h"
#include "tables/Language.h"
#include "tests/e2e/GameFixture.h"
#include "tests/e2e/ShotPixels.h"
#include "ui/MenuUI.h"
#include "ui/PopWordUI.h"
#include "world/EquipItem.h"
#include "world/GameData.h"
#include "world/HeroData.h"
#include "world/HouseData.h"
#include "world/WorldTypes.h"

namespace {

// The HUD and menu prefixes end in a slash so that child paths can be appended directly. The
// picker's path has none, because it is also looked up as an object itself, and its children are
// added with a leading slash.
constexpr const char* kHud = "UIRoot_uipkg/Camera/UIParent/MainUI/";
constexpr const char* kMenu = "UIRoot_uipkg/Camera/UIParent/MenuUI/";
constexpr const char* kToasts = "UIRoot_uipkg/Camera/UITips/PopWordUI";
constexpr const char* kPicker = "UIRoot_uipkg/Camera/UIParent/SelectEquipUI";

std::string Menu(const std::string& path) {
    return kMenu + path;
}

GameData& Game() {
    return GameData::Instance();
}

}  // namespace

// The menu opened from the HUD of a started run, tapped through the driver.
class MenuUITest : public GameFixture {
protected:
    // The order matters: the hook writes settings before the launch reads them, and the save slot
    // and language are set before StartGame. A failed ASSERT here makes gtest skip the test body,
    // so tests can use main_ and the HUD without checking them again.
    void SetUp() override {
        GameFixture::SetUp();
        BeforeLaunch();
        // A fixed seed makes the random draws of the launch and the new run repeat from one
        // execution to the next.
        engine::Random::Seed(8086u);
        ASSERT_TRUE(LaunchToTitle());
        UseTheShelterScene();  // the menu's floors and gear show on the shelter's views and actors
        main_ = LogicMainScene::MainScene();
        ASSERT_NE(main_, nullptr);
        Language::Type = 1;
        Game().LoadIndex = 1;
        Game().FileName = "GameData1.byte";
        Game().LaderIndex = 1;
        PopWordUI::Instance().Open();
        main_->StartGame(1);
        ASSERT_TRUE(GameRun::Instance().Live());
        // The HUD label marks the point from which the tests can tap HUD buttons.
        ASSERT_TRUE(driver().RunUntilShown(std::string(kHud) + "AnchorT/Label", 40));
    }

    // The HUD's survivors (1) or settings (2) button, then the open tween.
    void OpenMenu(int button) {
        // Any value other than 1 selects Button4. A failed ASSERT leaves only this helper: the
        // failure is recorded, but the calling test carries on.
        ASSERT_TRUE(driver().Tap(std::string(kHud) +
                                 (button == 1 ? "AnchorB/right/Button3" : "AnchorB/right/Button4")));
        ASSERT_TRUE(driver().RunUntilShown(Menu("close"), 20));
        // Lets the open tween finish, so later taps and screenshots meet the panel at its final
        // place.
        driver().RunFor(0.5);
    }

    // Waits until the close button is out of the scene, not just until the tap is taken, because
    // the panel still exists during its close tween. Without the wait, a following OpenMenu could
    // take the old panel's close button for the new one's.
    void CloseMenu() {
        ASSERT_TRUE(driver().Tap(Menu("close")));
        ASSERT_TRUE(driver().RunUntil([this] { return driver().FindAny(Menu("close")) == nullptr; }, 60));
    }

    // Returns -1 when the grid does not exist, which keeps a missing list apart from an empty one
    // that gives 0.
    int EntryCount() {
        engine::GameObject* grid = driver().FindAny(Menu("info/heroGrid"));
        return grid ? static_cast<int>(grid->transform()->children().size()) : -1;
    }

    // rfind with position 0 is a prefix test: "dangelvalue=3" matches, while the same text further
    // along in a message does not.
    bool Expected(const std::string& message) const override {
        return message.rfind("dangelvalue=", 0) == 0;
    }

    // Runs in the fresh data folder, before the game starts.
    virtual void BeforeLaunch() {}

    // Borrowed from the scene after the launch; the fixture never deletes it.
    LogicMainScene* main_ = nullptr;
};

// The same menu on a device where the sound was switched off in an earlier session.
class MenuUISoundOffTest : public MenuUITest {
protected:
    // "0" is the stored form of off and "1" of on. Written before the launch, it makes the game
    // come up with BSoundOpen false.
    void BeforeLaunch() override { engine::Settings::SetString(AudioTools::kSoundSetting, "0"); }
};

TEST_F(MenuUITest, SurvivorsButtonOpensTheListOnceAndSettingsTheSettingsTab) {
    OpenMenu(1);
    EXPECT_TRUE(driver().IsShown(Menu("info")));
    EXPECT_FALSE(driver().IsShown(Menu("setting")));
    EXPECT_EQ(EntryCount(), Game().GetHeroTotleNum());
    driver().Screenshot(ShotFile("hud-menu-1280.png"));

    // A survivor that dies while the list stands is not listed again: the list is built once.
    Game().HeroDataList.front()->HP = 0;
    // Leaving the survivors tab and coming back checks that a tab switch does not rebuild the
    // list.
    ASSERT_TRUE(driver().Tap(Menu("Grid/4")));
    EXPECT_TRUE(driver().IsShown(Menu("setting")));
    EXPECT_FALSE(driver().IsShown(Menu("info")));
    ASSERT_TRUE(driver().Tap(Menu("Grid/1")));
    EXPECT_EQ(EntryCount(), Game().GetHeroTotleNum());
    CloseMenu();
    // A new panel lists only the living.
    OpenMenu(1);
    // GetHeroTotleNum still counts the dead survivor. With N in the data, the old panel kept N
    // entries and the new one has N - 1.
    EXPECT_EQ(EntryCount(), Game().GetHeroTotleNum() - 1);
    CloseMenu();

    OpenMenu(2);
    EXPECT_TRUE(driver().IsShown(Menu("setting")));
    EXPECT_FALSE(driver().IsShown(Menu("info")));
}

// Eight survivors are more than the list's box holds: a drag or the wheel brings the last ones in
// and back out, and the list never leaves a gap at its ends.
TEST_F(MenuUITest, ALongSurvivorListScrollsByDragAndWheel) {
    int next = 0;
    // Finds one past the highest ID in use, so IDs 1, 2 and 4 give 5 for the first added survivor.
    // Entries are named by ID, and a duplicate would make two cards share one path. The survivors
    // are added before the menu opens because an open list would not pick them up.
    for (const auto& h : Game().HeroDataList) next = std::max(next, h->ID + 1);
    while (Game().GetHeroTotleNum() < 8) Game().HeroDataList.push_back(std::make_shared<HeroData>(next++, 1));
    OpenMenu(1);
    ASSERT_EQ(EntryCount(), 8);
    const std::string first = Menu("info/heroGrid/" + std::to_string(Game().HeroDataList.front()->ID));
    const std::string last = Menu("info/heroGrid/" + std::to_string(Game().HeroDataList.back()->ID));
    // Whether the card (every piece of its sliced frame) is drawn whole inside the list's box.
    auto whole = [&](const std::string& card) {
        // Draws afresh on each call, so the answer follows the list's current scroll position.
        const engine::DrawList list = driver().Draw();
        // A card with no draw commands counts as not whole, so a false result covers both a card
        // cut by the box and one that is not drawn.
        bool found = false;
        for (const engine::DrawCommand& c : list.commands) {
            if (c.object != card) continue;
            found = true;
            // Only the top and bottom edges are compared, with half a pixel of slack: in a clip
            // starting at 100 and 400 high, a card may reach from 99.5 to 500.5. One piece outside
            // is enough to fail the card.
            if (c.clipped && (c.rect.y < c.clip.y - 0.5f || c.rect.y + c.rect.h > c.clip.y + c.clip.h + 0.5f))
                return false;
        }
        return found;
    };
    EXPECT_TRUE(whole(first));
    EXPECT_FALSE(whole(last));
    driver().Screenshot(ShotFile("menu-list-top.png"));

    // A positive y distance moves the list towards its end, which is why the last card comes in
    // and the first goes out.
    ASSERT_TRUE(driver().Drag(first, {0, 700}, 10));
    driver().RunFor(0.3);
    EXPECT_TRUE(whole(last));
    EXPECT_FALSE(whole(first));
    driver().Screenshot(ShotFile("menu-list-dragged.png"));

    ASSERT_TRUE(driver().Wheel(last, 10));  // far past the top: it stops there
    EXPECT_TRUE(whole(first));
    EXPECT_FALSE(whole(last));
    // The negative count scrolls back to the end. Each wheel call is aimed at a card that is in
    // view at that moment: the last one after the drag, the first one here.
    ASSERT_TRUE(driver().Wheel(first, -10));
    EXPECT_TRUE(whole(last));
}

TEST_F(MenuUITest, SlotsRefuseExpeditionsAndOccupiedSlotsAndUnequipFreesThem) {
    std::shared_ptr<HeroData> hero;
    // There is no break, so the last survivor with a weapon is the one used.
    for (const auto& h : Game().HeroDataList)
        if (h->EquipID2 > 0) hero = h;
    ASSERT_NE(hero, nullptr) << "the starting survivors carry weapons";
    // Picks a survivor other than the armed one: the front of the list, or the back when the front
    // is the armed one. This relies on the run starting with at least two.
    auto out = Game().HeroDataList.front() == hero ? Game().HeroDataList.back() : Game().HeroDataList.front();
    out->State = HState_Task_Search;
    Hero* actor = HeroManager::Instance().GetHeroByID(hero->ID);
    ASSERT_NE(actor, nullptr);
    // The actor's character is created some time after the actor, so it must be waited for before
    // weaponKind is read through it.
    ASSERT_TRUE(driver().RunUntil([actor] { return actor->Character.get() != nullptr; }, 60)) << "dressed";
    using Weapon = engine::CharacterRig::WeaponKind;
    EXPECT_NE(actor->Character->weaponKind(), Weapon::None);
    OpenMenu(1);
    const std::string entry = Menu("info/heroGrid/" + std::to_string(hero->ID) + "/");
    engine::LogCapture log;
    ASSERT_TRUE(driver().Tap(entry + "2"));
    // Gives a wrongly opened picker two frames to appear before its absence is checked.
    driver().Step(2);
    EXPECT_EQ(driver().FindAny(kPicker), nullptr) << "occupied";

    ASSERT_TRUE(driver().Tap(Menu("info/heroGrid/" + std::to_string(out->ID) + "/1")));
    EXPECT_TRUE(Toasted(Language::outTip));
    EXPECT_TRUE(driver().ExpectText(Menu("info/heroGrid/" + std::to_string(out->ID) + "/state"),
                                    Language::GetLanguage(Language::souxun)));

    // Kept before the take-off, which sets EquipID2 to 0; the id is needed later to find the
    // item's row in the picker.
    const int weapon = hero->EquipID2;
    EXPECT_TRUE(driver().IsShown(entry + "2/x"));
    ASSERT_TRUE(driver().Tap(entry + "2/x"));
    EXPECT_FALSE(driver().IsShown(entry + "2/x")) << "no take-off mark on an empty slot";
    EXPECT_EQ(hero->EquipID2, 0);
    EXPECT_EQ(Game().GetWearEquipItem(weapon, hero->ID), nullptr);
    // The labels count from 1 and the attribute values from 0, so label 2 shows value 1.
    EXPECT_TRUE(driver().ExpectText(entry + "att/2", std::to_string(hero->GetAttValue(1))));
    EXPECT_EQ(actor->Character->weaponKind(), Weapon::None) << "the actor is disarmed";
    ASSERT_TRUE(driver().Tap(entry + "2"));
    ASSERT_TRUE(driver().RunUntilShown(std::string(kPicker) + "/ok", 20));
    driver().RunFor(0.5);

    // The picker's answer wears the weapon again; an unknown item changes nothing.
    ASSERT_TRUE(driver().Tap(std::string(kPicker) + "/ScrollView/Grid/" + std::to_string(weapon)));
    ASSERT_TRUE(driver().Tap(std::string(kPicker) + "/ok"));
    EXPECT_EQ(hero->EquipID2, weapon);
    EXPECT_TRUE(driver().IsShown(entry + "2/x"));
    EXPECT_TRUE(driver().ExpectText(entry + "att/2", std::to_string(hero->GetAttValue(1))));
    const Weapon armed = actor->Character->weaponKind();
    EXPECT_NE(armed, Weapon::None) << "the actor is armed again";
    // Called directly, since the picker's rows are named after real items and cannot deliver this
    // id. The call must log an error and leave both the data and the actor's weapon as they were.
    MenuUI::Instance().SelectEquipBack(987654);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "MenuUI.SelectEquipBack: no item 987654"));
    EXPECT_EQ(hero->EquipID2, weapon);
    EXPECT_EQ(actor->Character->weaponKind(), armed);
}

TEST_F(MenuUITest, BagStartsOnWeaponsAndNeverListsWornItems) {
    OpenMenu(1);
    ASSERT_TRUE(driver().Tap(Menu("Grid/2")));
    // Counts the items of a type that nobody wears: HeroID 0 means unworn, and each matching item
    // adds 1 through its bool.
    auto count = [this](int type) {
        int n = 0;
        for (const auto& item : Game().EquipItemList) n += item->type == type && item->HeroID == 0;
        return n;
    };
    auto listed = [this] {
        return static_cast<int>(
            driver().FindAny(Menu("package/infoequip/equipGrid"))->transform()->children().size());
    };
    // No type button has been tapped yet, so this shows that the bag opens on type 2.
    EXPECT_EQ(listed(), count(2));
    ASSERT_TRUE(driver().Tap(Menu("package/1")));
    // The count takes in every child of the grid, even one waiting to be destroyed, so a frame
    // passes before it is read.
    driver().Step();
    EXPECT_EQ(listed(), count(1));
    // Every helmet worn: none is listed.
    for (const auto& item : Game().EquipItemList)
        if (item->type == 1 && item->HeroID == 0) item->HeroID = Game().HeroDataList.front()->ID;
    // The items were changed behind the menu's back; going to the other type and returning makes
    // it list the helmets again.
    ASSERT_TRUE(driver().Tap(Menu("package/2")));
    ASSERT_TRUE(driver().Tap(Menu("package/1")));
    driver().Step();
    EXPECT_EQ(listed(), 0);
}

// The floors tab fills from the top: a new run's one floor has its row at the top of the panel,
// not at the bottom under three empty rows.
TEST_F(MenuUITest, TheBuiltFloorsStandFromTheTop) {
    ASSERT_EQ(Game().HouseFloor, 1);
    OpenMenu(1);
    ASSERT_TRUE(driver().Tap(Menu("Grid/3")));
    EXPECT_TRUE(driver().IsShown(Menu("house/f1")));
    EXPECT_FALSE(driver().IsShown(Menu("house/f2")));
    EXPECT_FLOAT_EQ(driver().FindAny(Menu("house/f1"))->transform()->localPosition().y, MenuUI::kTopFloorY);
    driver().Screenshot(ShotFile("menu-floors.png"));
}

// Below the built floors the next one to build waits as a locked row, named and explained in the
// chosen language; with every floor built there is none.
TEST_F(MenuUITest, TheNextFloorWaitsLockedBelowTheBuiltOnes) {
    // The tag names the floor after the built ones, so one built floor gives "2F". An empty tag
    // stands for the case where no locked row may appear.
    struct Case {
        int floors, language;
        const char* tag;
    };
    for (const Case& c : {Case{1, 1, "2F"}, Case{2, 3, "3F"}, Case{4, 1, ""}}) {
        SCOPED_TRACE(c.floors);
        while (Game().HouseFloor < c.floors) HouseManager::Instance().CreateNewFloor();
        Game().HouseFloor = c.floors;
        // Set before the menu opens, so the panel is built with the case's language.
        Language::Type = c.language;
        OpenMenu(1);
        ASSERT_TRUE(driver().Tap(Menu("Grid/3")));
        if (*c.tag == '\0') {
            EXPECT_FALSE(driver().IsShown(Menu("house/next")));
        } else {
            ASSERT_TRUE(driver().IsShown(Menu("house/next")));
            EXPECT_TRUE(driver().ExpectText(Menu("house/next/tag"), c.tag));
            EXPECT_TRUE(driver().ExpectText(Menu("house/next/Label"), Language::GetLanguage(MenuUI::kNextFloorText)));
            // The locked row sits one step down for each built floor: one step below the top row
            // with one floor, two steps with two.
            EXPECT_FLOAT_EQ(driver().FindAny(Menu("house/next"))->transform()->localPosition().y,
                            MenuUI::kTopFloorY - MenuUI::kFloorStep * static_cast<float>(c.floors));
        }
        CloseMenu();
        Language::Type = 1;
    }
}

TEST_F(MenuUITest, FloorRulesInOrder) {
    // The values held before the build button is tapped, and the toast expected in return. A
    // refusal must leave floors, morale, metal and elevators unchanged.
    struct Case {
        const char* what;
        int floors, happy, metal, idle;
        int32_t refusal;  // 0: built
    };
    // The last row fixes the price on one floor: 100 morale and 100 metal are used up, and 5 idle
    // survivors become 1. Four are taken, yet the row with exactly four idle is refused, so one
    // must stay behind. The 99 morale row misses the same price by a single point.
    const std::vector<Case> cases = {
        {"four floors", 4, 999, 999, 6, Language::maxfloor},
        {"morale short", 1, 99, 100, 6, Language::ziyuanbuzu},
        {"metal short", 2, 200, 199, 6, Language::ziyuanbuzu},
        {"four idle", 1, 100, 100, 4, Language::buildtip2},
        {"exactly enough", 1, 100, 100, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameData& run = Game();
        // The floors built in the shelter, rooms and elevator included; a case with fewer floors
        // only counts fewer.
        while (run.HouseFloor < c.floors) HouseManager::Instance().CreateNewFloor();
        run.HouseFloor = c.floors;
        run.happy = c.happy;
        run.metal = c.metal;
        int idle = 0;
        for (const auto& h : run.HeroDataList) {
            // An idle survivor here has no task state and an AP of 0. For a case with 4 idle, the
            // first four get AP 0 and the rest AP 1.
            h->State = HState_null;
            h->AP = idle < c.idle ? 0 : 1;
            idle += h->AP == 0;
        }
        // Confirms the preparation, and fails when the run has fewer survivors than the case wants
        // idle.
        ASSERT_EQ(static_cast<int>(run.GetNullTaskHeroList().size()), c.idle);
        OpenMenu(1);
        ASSERT_TRUE(driver().Tap(Menu("Grid/3")));
        if (c.floors >= 4) {
            EXPECT_TRUE(driver().ExpectText(Menu("house/need/2"), "--"));
        }
        const size_t elevators = HouseManager::Instance().DiantiList.size();
        ASSERT_TRUE(driver().Tap(Menu("house/buildButton")));
        if (c.refusal != 0) {
            EXPECT_EQ(HouseManager::Instance().DiantiList.size(), elevators);
            EXPECT_TRUE(Toasted(c.refusal));
            EXPECT_EQ(run.HouseFloor, c.floors);
            EXPECT_EQ(run.happy, c.happy);
            EXPECT_EQ(run.metal, c.metal);
            // A refusal leaves the menu open, so the test closes it; after a successful build the
            // menu closes by itself and is only waited for.
            CloseMenu();
        } else {
            EXPECT_EQ(run.happy, 0);
            EXPECT_EQ(run.metal, 0);
            EXPECT_EQ(run.GetNullTaskHeroList().size(), 1u);
            EXPECT_EQ(run.HouseFloor, c.floors + 1);
            EXPECT_EQ(HouseManager::Instance().DiantiList.size(), elevators + 1)
                << "the new floor's elevator stands in the shelter";
            ASSERT_TRUE(driver().RunUntil([this] { return driver().FindAny(Menu("close")) == nullptr; }, 60));
        }
        // Two neighbouring cases expect the same toast text, so one still on screen could pass for
        // the next case's answer.
        driver().RunFor(4.5);
    }
}

TEST_F(MenuUITest, MusicAndSoundToggleStoredSettings) {
    OpenMenu(2);
    // The label shows the current state, not the action a tap would take: it reads kaiqi while on
    // and guangbi after switching off.
    EXPECT_TRUE(driver().ExpectText(Menu("setting/1/Labels"), Language::GetLanguage(Language::kaiqi)));
    ASSERT_TRUE(driver().Tap(Menu("setting/1")));
    EXPECT_EQ(engine::Settings::GetString(AudioTools::kMusicSetting), "0");
    EXPECT_TRUE(driver().ExpectText(Menu("setting/1/Labels"), Language::GetLanguage(Language::guangbi)));
    ASSERT_TRUE(driver().Tap(Menu("setting/2")));
    EXPECT_FALSE(AudioTools::BSoundOpen);
    ASSERT_TRUE(driver().Tap(Menu("setting/2")));
    EXPECT_TRUE(AudioTools::BSoundOpen);
    EXPECT_EQ(engine::Settings::GetString(AudioTools::kSoundSetting), "1");
    ASSERT_TRUE(driver().Tap(Menu("setting/1")));
    EXPECT_EQ(engine::Settings::GetString(AudioTools::kMusicSetting), "1");
}

TEST_F(MenuUITest, LeavingCleansTheRunOnceAndReturnsToTheTitle) {
    OpenMenu(2);
    // The launch has already been through the title, so the count is taken first and must rise by
    // exactly one.
    const int titles = views().Count("LoginUI");
    ASSERT_TRUE(driver().Tap(Menu("setting/3")));
    driver().RunFor(0.7);
    EXPECT_FALSE(GameRun::Instance().Live());
    EXPECT_EQ(views().Count("LoginUI"), titles + 1);
    EXPECT_EQ(driver().FindAny(std::string(kHud) + "AnchorT/Label"), nullptr);
}

// A menu closed and opened again before its close tween ends shows what the new open asked for.
TEST_F(MenuUITest, OpenedAgainWhileClosingTheMenuShowsTheNewTab) {
    OpenMenu(1);
    ASSERT_TRUE(driver().IsShown(Menu("info")));
    // Known by its id: a new object may be made where a freed one was.
    engine::GameObject* first = driver().FindAny(Menu("close"));
    ASSERT_NE(first, nullptr);
    // Copied out as a number because the pointer is no longer valid once the first panel is
    // destroyed.
    const int old = first->GetInstanceID();
    ASSERT_TRUE(driver().Tap(Menu("close")));
    driver().Step();
    // Guards the premise: if the close had already finished, the rest would only test an ordinary
    // opening.
    ASSERT_NE(driver().FindAny(Menu("close")), nullptr) << "still closing";
    ASSERT_TRUE(driver().Tap(std::string(kHud) + "AnchorB/right/Button4"));
    // Waits for the settings tab, not the close button, since the old panel still has a close
    // button of its own. That is also why OpenMenu is not used here.
    ASSERT_TRUE(driver().RunUntilShown(Menu("setting"), 20));
    ASSERT_NE(driver().FindAny(Menu("close")), nullptr);
    EXPECT_NE(driver().FindAny(Menu("close"))->GetInstanceID(), old) << "built anew";
    EXPECT_FALSE(driver().IsShown(Menu("info")));
    // The first close's wait takes nothing with it; the new panel answers taps.
    driver().RunFor(1.0);
    EXPECT_TRUE(driver().IsShown(Menu("setting")));
    ASSERT_TRUE(driver().Tap(Menu("Grid/1")));
    EXPECT_TRUE(driver().IsShown(Menu("info")));
    EXPECT_EQ(EntryCount(), Game().GetHeroTotleNum());
}

TEST_F(MenuUITest, OpenedAgainWhileClosingHelpStartsOnItsFirstPage) {
    const std::string help = "UIRoot_uipkg/Camera/UIParent/HelpUI/";
    ASSERT_TRUE(driver().Tap(std::string(kHud) + "AnchorBL/help"));
    ASSERT_TRUE(driver().RunUntilShown(help + "btn/3", 20));
    driver().RunFor(0.5);
    // Moves help off its first page, so that a reopened panel keeping the old page would be
    // noticed.
    ASSERT_TRUE(driver().Tap(help + "btn/3"));
    ASSERT_TRUE(driver().IsShown(help + "task"));
    ASSERT_TRUE(driver().Tap(help + "close"));
    driver().Step();
    ASSERT_TRUE(driver().Tap(std::string(kHud) + "AnchorBL/help"));
    ASSERT_TRUE(driver().RunUntilShown(help + "heroinfo", 20));
    EXPECT_FALSE(driver().IsShown(help + "task"));
    // Runs on past the first close's tween, to show that its end does not take down or change the
    // reopened panel.
    driver().RunFor(1.0);
    EXPECT_TRUE(driver().IsShown(help + "heroinfo"));
}

// Sound stored as off at the start: switching it on in the menu unmutes the sound channels, so a
// sound started afterwards is heard; switching it off again mutes them.
TEST_F(MenuUISoundOffTest, SwitchingSoundOnUnmutesTheChannels) {
    ASSERT_FALSE(AudioTools::BSoundOpen);
    OpenMenu(2);
    EXPECT_TRUE(driver().ExpectText(Menu("setting/2/Labels"), Language::GetLanguage(Language::guangbi)));
    // PlaySound returns 0 when it starts nothing and a nonzero value otherwise, as the call after
    // the switch shows.
    EXPECT_EQ(AudioTools::PlaySound("ui_dianji_soundpkg", 1, 1), 0) << "off: nothing starts";
    ASSERT_TRUE(driver().Tap(Menu("setting/2")));
    EXPECT_TRUE(driver().ExpectText(Menu("setting/2/Labels"), Language::GetLanguage(Language::kaiqi)));
    EXPECT_EQ(engine::Settings::GetString(AudioTools::kSoundSetting), "1");
    // Taken just before the call, so that only a play started after switching on ends the wait;
    // earlier plays of the same sound do not count.
    const std::size_t before = driver().Sounds().CountOf("ui_dianji_soundpkg");
    EXPECT_NE(AudioTools::PlaySound("ui_dianji_soundpkg", 1, 1), 0);
    ASSERT_TRUE(
        driver().RunUntil([&] { return driver().Sounds().CountOf("ui_dianji_soundpkg") > before; }, 20));
    EXPECT_FALSE(driver().Sounds().PlaysOf("ui_dianji_soundpkg").back().muted);
    // Checks every channel, not only the one that played, because the switch has to reach them
    // all.
    for (int id = 0; id < AudioTools::SOUND_PLAYER_COUNT; ++id)
        EXPECT_FALSE(AudioTools::GetSoundPlayerByID(id)->audioSource->mute()) << "channel " << id;

    ASSERT_TRUE(driver().Tap(Menu("setting/2")));
    EXPECT_FALSE(AudioTools::BSoundOpen);
    for (int id = 0; id < AudioTools::SOUND_PLAYER_COUNT; ++id)
        EXPECT_TRUE(AudioTools::GetSoundPlayerByID(id)->audioSource->mute()) << "channel " << id;
}
