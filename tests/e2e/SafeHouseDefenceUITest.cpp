/*
 * Moves survivors between the idle list and the guard list of the defence room's panel and checks
 * that the game data, both lists, the captions and the danger colour change together. Each test
 * starts a day, opens room 10 and compares what the panel shows with what GameData holds. Grid
 * entries are named by survivor ID, which is what lets a list on the screen be compared with a
 * list of IDs in the data. GameData, HeroManager and Language are shared state, so the test that
 * switches to English sets the language back to 1 at its end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "scene/HeroManager.h"
#include "tables/Language.h"
#include "tests/e2e/ShelterDayFixture.h"
#include "tests/e2e/ShotPixels.h"
#include "ui/MainUI.h"
#include "world/GameData.h"
#include "world/HeroData.h"
#include "world/HouseData.h"
#include "world/WorldTypes.h"

namespace {

const std::string kGuard = "UIRoot_uipkg/Camera/UIParent/SafeHouseDefenceUI/";
// The grid under ScrollViewr lists the survivors free to be posted, the one under ScrollViewl
// those on guard. A tap on an entry's Button moves it to the other grid.
const std::string kIdle = kGuard + "info/ScrollViewr/Grid";
const std::string kPosted = kGuard + "info/ScrollViewl/Grid";

GameData& Game() {
    return GameData::Instance();
}

}  // namespace

class SafeHouseDefenceUITest : public ShelterDayFixture {
protected:
    // Keeps the order of the entries, so comparisons with this list check order as well as
    // membership. A name that does not start with a number makes std::stoi throw, which fails the
    // test.
    std::vector<int> Listed(const std::string& grid) {
        std::vector<int> ids;
        for (const auto& name : Entries(grid)) ids.push_back(std::stoi(name));
        return ids;
    }
    // A missing label gives a transparent black instead of a null dereference, so the comparison
    // with an opaque red, orange or green fails with a readable value.
    engine::Color DangerColor() {
        engine::GameObject* go = driver().FindAny(kGuard + "info/right/dangerlabel");
        auto* l = go ? go->GetComponent<engine::UILabel>() : nullptr;
        return l ? l->color : engine::Color(0, 0, 0, 0);
    }
    // Returned by value: a snapshot that later taps do not change.
    std::vector<int> Defenders() { return Game().GetDefenceHouseData()->HeroIDList; }
};

TEST_F(SafeHouseDefenceUITest, PostingAndRemovingGuardsMovesThemAndChangesTheDanger) {
    StartDay(1, [] {
        // A strong one, to bring the danger down to nothing.
        auto strong = Game().HeroDataList.back();
        strong->Att[0] = 5000;
        // The survivor's EquipID2 and the HeroID of his items are cleared together, so that
        // neither side still refers to the other.
        strong->EquipID2 = 0;
        for (auto& item : Game().EquipItemList)
            if (item->HeroID == strong->ID) item->HeroID = 0;
    });
    ASSERT_TRUE(TapRoom(10, "SafeHouseDefenceUI/info/close"));
    // Taken from the data before the first tap, since posting somebody shortens the list.
    std::vector<int> idle;
    for (const auto& h : Game().GetNullTaskHeroList()) idle.push_back(h->ID);
    EXPECT_EQ(Listed(kIdle), idle);
    EXPECT_TRUE(Listed(kPosted).empty());
    EXPECT_TRUE(
        driver().ExpectText(kGuard + "info/label1", Language::GetLanguage(Language::fshouwei) + "(0)"));
    EXPECT_TRUE(driver().ExpectText(kGuard + "info/right/dangerlabel",
                                    Language::GetLanguage(Language::weixianzhi) + "100%"));
    EXPECT_EQ(DangerColor(), MainUI::DangerColor(100));
    EXPECT_TRUE(
        driver().ExpectText(kGuard + "info/right/xianjing", Language::GetLanguage(Language::xianjing) + "0"));

    const int first = idle.front();
    const std::string post = kIdle + "/" + std::to_string(first) + "/Button";
    ASSERT_TRUE(driver().Tap(post));
    EXPECT_EQ(Defenders(), std::vector<int>{first});
    EXPECT_EQ(Listed(kPosted), std::vector<int>{first});
    // This record is read again after the removal further down, so the later State and HouseID
    // checks see what the taps did to it.
    auto hero = Game().GetHeroDataByID(first);
    EXPECT_EQ(hero->State, HState_Defence);
    EXPECT_EQ(hero->HouseID, 10);
    EXPECT_TRUE(
        driver().ExpectText(kGuard + "info/label1", Language::GetLanguage(Language::fshouwei) + "(1)"));
    EXPECT_TRUE(driver().IsShown(kPosted + "/" + std::to_string(first) + "/mask"))
        << "the new defender is pressed";
    // With one ordinary guard the exact figure is not fixed here, only that it fell below 100. The
    // colour must then follow from that same figure.
    const int oneGuard = Game().GetSafeHouseDangerPct();
    EXPECT_LT(oneGuard, 100);
    EXPECT_EQ(DangerColor(), MainUI::DangerColor(oneGuard));

    // The strong one brings it to 0, green.
    const int strong = Game().HeroDataList.back()->ID;
    ASSERT_TRUE(driver().Tap(kIdle + "/" + std::to_string(strong) + "/Button"));
    driver().Step();
    EXPECT_TRUE(driver().ExpectText(kGuard + "info/right/dangerlabel",
                                    Language::GetLanguage(Language::weixianzhi) + "0%"));
    // The green is written out instead of being asked of MainUI::DangerColor, so a wrong colour in
    // that mapping would show up here too.
    EXPECT_EQ(DangerColor(), engine::Color(0, 1, 0.1764706f, 1));
    driver().Screenshot(ShotFile("rooms-defence-1280.png"));

    // Taken off: idle at once, at the end of the idle list, pressed.
    ASSERT_TRUE(driver().Tap(kPosted + "/" + std::to_string(first) + "/Button"));
    driver().Step();
    EXPECT_EQ(Defenders(), std::vector<int>{strong});
    EXPECT_EQ(hero->State, HState_null);
    EXPECT_EQ(hero->HouseID, 0);
    // An assertion, not an expectation: back() on an empty vector is undefined, so the test has to
    // stop first.
    ASSERT_FALSE(Listed(kIdle).empty());
    EXPECT_EQ(Listed(kIdle).back(), first);
    EXPECT_TRUE(driver().IsShown(kIdle + "/" + std::to_string(first) + "/mask"));

    // The flag is off while the room is open and on again once the panel has gone, so it is read
    // on both sides of the close.
    EXPECT_FALSE(HeroManager::Instance().BUpdate);
    ASSERT_TRUE(driver().Tap(kGuard + "info/close"));
    ASSERT_TRUE(WaitGone("SafeHouseDefenceUI"));
    EXPECT_TRUE(HeroManager::Instance().BUpdate);
    EXPECT_TRUE(driver().ExpectText(std::string(kPanels) + "MainUI/AnchorT/right/defense/Label", "1"))
        << "the HUD counts the defenders once the room closes";
    EXPECT_EQ(Defenders(), std::vector<int>{strong}) << "every change was final at once";
}

TEST_F(SafeHouseDefenceUITest, EnglishPutsOneBlankBeforeTheFigure) {
    StartDay(1, nullptr);
    // Set before the room is opened, so that the panel's captions are made in English. In language
    // 1 the figure follows the caption directly, as the test above expects.
    Language::Type = 3;
    ASSERT_TRUE(TapRoom(10, "SafeHouseDefenceUI/info/close"));
    EXPECT_TRUE(driver().ExpectText(kGuard + "info/right/dangerlabel",
                                    Language::GetLanguage(Language::weixianzhi) + " 100%"));
    EXPECT_TRUE(driver().ExpectText(kGuard + "info/right/xianjing", "Traps: 0"));
    Language::Type = 1;
}

// A survivor whose actor is missing is still listed and shown from his record, without a portrait.
class SafeHouseDefenceWithoutActorTest : public SafeHouseDefenceUITest {
protected:
    // The fixture's own expected messages stay expected; only this class adds the line about the
    // survivor.
    bool Expected(const std::string& message) const override {
        return SafeHouseDefenceUITest::Expected(message) ||
               message.find("SafeHouseDefenceUI.pressItem: survivor") != std::string::npos;
    }
};

TEST_F(SafeHouseDefenceWithoutActorTest, DetailsComeFromTheRunAndThePortraitIsOff) {
    StartDay(1, nullptr);
    const int first = Game().GetNullTaskHeroList().front()->ID;
    // Only the actor goes; the record stays in GameData and is fetched below. It has to go before
    // the room opens, because the details are checked without any tap on an entry.
    HeroManager::Instance().RemoveHero(first);
    ASSERT_TRUE(TapRoom(10, "SafeHouseDefenceUI/info/close"));
    auto hero = Game().GetHeroDataByID(first);
    EXPECT_TRUE(driver().IsShown(kGuard + "info/heroinfo"));
    // The labels count from 1 and the attributes from 0, so label 1 shows GetAttValue(0).
    EXPECT_TRUE(driver().ExpectText(kGuard + "info/heroinfo/att/1", std::to_string(hero->GetAttValue(0))));
    EXPECT_FALSE(driver().IsShown("HeroBodyRenderUI/Camera")) << "no portrait";
    // He can still be posted.
    ASSERT_TRUE(driver().Tap(kIdle + "/" + std::to_string(first) + "/Button"));
    EXPECT_EQ(Defenders(), std::vector<int>{first});
}

TEST_F(SafeHouseDefenceUITest, EveryIdleSurvivorCanBePostedThereIsNoLimit) {
    StartDay(1, [] {
        while (Game().GetHeroTotleNum() < 12) Game().AddAHero();
    });
    ASSERT_TRUE(TapRoom(10, "SafeHouseDefenceUI/info/close"));
    // Read once before posting begins: the list shrinks with each tap, so it cannot serve as the
    // loop's bound.
    const size_t idle = Listed(kIdle).size();
    ASSERT_GE(idle, 12u);
    // The first idle entry each time: the list closes up behind every posted survivor.
    for (size_t n = 1; n <= idle; ++n) {
        ASSERT_TRUE(driver().Tap(kIdle + "/" + std::to_string(Listed(kIdle).front()) + "/Button"));
        driver().Step();
        ASSERT_EQ(Defenders().size(), n);
    }
    EXPECT_TRUE(Listed(kIdle).empty());
    EXPECT_EQ(Listed(kPosted), Defenders());
    EXPECT_TRUE(driver().ExpectText(kGuard + "info/label1", Language::GetLanguage(Language::fshouwei) + "(" +
                                                                std::to_string(idle) + ")"));
}

TEST_F(SafeHouseDefenceUITest, TheDangerFigureTakesItsWarningColour) {
    const engine::Color red(1, 0, 0, 1), orange(1, 0.5764706f, 0, 1), green(0, 1, 0.1764706f, 1);
    struct Case {
        const char* what;
        int guardMelee;  // 0: nobody posted
        engine::Color colour;
        int low, high;  // the figure's band
    };
    // The bands tie colour to figure: 57% must be orange, 15% green and 100% red.
    const std::vector<Case> cases = {
        {"nobody on guard", 0, red, 100, 100},
        {"one weak guard on day 17", 100, orange, 20, 89},
        {"one giant", 100000, green, 0, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartDay(1, [] {
            Game().day = 17;
            auto guard = Game().HeroDataList.back();
            guard->Level = 1;
            guard->EquipID2 = 0;
            for (auto& item : Game().EquipItemList)
                if (item->HeroID == guard->ID) item->HeroID = 0;
        });
        auto guard = Game().HeroDataList.back();
        // Written after StartDay, as the setup lambda captures nothing and cannot see the case,
        // but before the room opens.
        guard->Att[0] = c.guardMelee;
        ASSERT_TRUE(TapRoom(10, "SafeHouseDefenceUI/info/close"));
        if (c.guardMelee > 0) {
            ASSERT_TRUE(driver().Tap(kIdle + "/" + std::to_string(guard->ID) + "/Button"));
            driver().Step();
        }
        const std::string text = driver().LabelText(kGuard + "info/right/dangerlabel");
        const std::string caption = Language::GetLanguage(Language::weixianzhi);
        ASSERT_EQ(text.rfind(caption, 0), 0u) << text;
        // std::stoi stops at the percent sign, so what follows the caption in "100%" is read as
        // 100.
        const int pct = std::stoi(text.substr(caption.size()));
        EXPECT_GE(pct, c.low) << text;
        EXPECT_LE(pct, c.high) << text;
        EXPECT_EQ(DangerColor(), c.colour) << text;
    }
}
