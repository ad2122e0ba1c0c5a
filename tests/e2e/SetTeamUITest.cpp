/*
 * Drives the team selection screen through the UI driver and checks what the player sees against
 * the run's data. Most tests fix the number of survivors, make a point on the map, go through the
 * task choice to the team screen, then tap rows and slots and read labels, sprites, highlights and
 * the team list. The screens and the run are singletons, so a loop that opens the screen several
 * times has to close it before the next round. Later tests follow a sent team into the map, the
 * help event and the battle, and measure drawn names and toast pixels. A second fixture launches
 * at other screen sizes and saves pictures of both screens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/DrawCommand.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/UISprite.h"
#include "scene/Hero.h"
#include "scene/HeroManager.h"
#include "screens/BattleUI.h"
#include "screens/ChoiceTaskUI.h"
#include "screens/EventUI.h"
#include "screens/MapUI.h"
#include "screens/NightUI.h"
#include "screens/SetTeamUI.h"
#include "tables/DataManager.h"
#include "tables/Language.h"
#include "tests/e2e/ExpeditionFixture.h"
#include "tests/e2e/ShotPixels.h"
#include "ui/HeroBodyRenderUI.h"
#include "world/GameData.h"
#include "world/HeroData.h"
#include "world/MapDataManager.h"
#include "world/MapSceneData.h"
#include "world/TaskData.h"
#include "world/WorldServices.h"
#include "world/WorldTypes.h"

namespace {

constexpr int kKnife = 2;     // a one-handed melee weapon: attack type 1
// The two weapons differ in attack type so that the slot sprites can be told apart: the knife
// shows as "p1", the flare gun as "p2".
constexpr int kFlareGun = 9;  // a one-handed firearm: attack type 2

std::string Team(const std::string& path) {
    return std::string("UIRoot_uipkg/Camera/UIParent/SetTeamUI/") + path;
}
std::string Choice(const std::string& path) {
    return std::string("UIRoot_uipkg/Camera/UIParent/ChoiceTaskUI/") + path;
}
// A survivor's row in the list is named by his ID. Without `child` the path is the row itself,
// which describes him when tapped; with "Button" it is the control that puts him in the team.
std::string Entry(int id, const std::string& child = "") {
    return Team("info/ScrollViewr/Grid/" + std::to_string(id) + (child.empty() ? "" : "/" + child));
}
std::string Event(const std::string& path) {
    return std::string("UIRoot_uipkg/Camera/UIParent/EventUI/") + path;
}
// Slots count from 1 while teamIDList counts from 0, so the member at index 0 stands in slot 1.
std::string Slot(int k, const std::string& child) {
    return Team("info/team/Grid/" + std::to_string(k) + "/" + child);
}

GameData& Game() {
    return GameData::Instance();
}

}  // namespace

// The team selection opened from the task choice of a started run, tapped through the driver.
class SetTeamUITest : public ExpeditionFixture {
protected:
    // The argument is the language, so these tests begin in language 1; those that need another
    // set Language::Type before opening the screen.
    void SetUp() override {
        ExpeditionFixture::SetUp();
        StartRun(1);
    }

    // The task choice of the point, then the task button (confirmed when asked), then the team
    // selection.
    void OpenTeam(int point, int task) {
        // A failed ASSERT in this helper leaves only the helper, and the calling test runs on, so
        // the first failure reported is the one to read.
        OpenTaskChoice(point);
        ASSERT_TRUE(driver().Tap(Choice("info/" + std::to_string(task))));
        driver().Step(3);
        // The message box does not come up for every task. It gets three steps to appear, and its
        // absence is not a failure.
        const std::string ok = "UIRoot_uipkg/Camera/UIParent/MessageBoxUI/ButtonConfim";
        if (driver().IsShown(ok)) {
            ASSERT_TRUE(driver().Tap(ok));
        }
        ASSERT_TRUE(TeamShown());
    }

    // Taps the row's button without checking that he joined, because tests also use it for
    // survivors who are refused. The two steps let the list and slots follow before the caller
    // looks.
    void Send(int id) {
        ASSERT_TRUE(driver().Tap(Entry(id, "Button")));
        driver().Step(2);
    }

    // Closes the team screen first and waits until it is gone. The task choice may have closed
    // along with it, or never have been open as in help mode, so it is closed only if still shown.
    void CloseTeamAndChoice() {
        ASSERT_TRUE(driver().Tap(Team("info/close")));
        ASSERT_TRUE(driver().WaitFor(
            "the team selection closes", [this] { return Gone(Team("info")); }, 40));
        if (driver().IsShown(Choice("close"))) {
            ASSERT_TRUE(driver().Tap(Choice("close")));
            ASSERT_TRUE(driver().WaitFor(
                "the task choice closes", [this] { return Gone(Choice("info")); }, 10));
        }
    }

    // The name of the object the list highlight sits on.
    static std::string MaskedEntry() {
        // Each of the fallback strings is in brackets and can never equal an ID, so a comparison
        // with a row name fails with a readable reason instead of a null access.
        engine::Transform* mask = SetTeamUI::Instance().MaskTrans.get();
        if (mask == nullptr || mask->parent() == nullptr) return "(no highlight)";
        return mask->gameObject()->activeSelf() ? mask->parent()->gameObject()->name() : "(hidden)";
    }

    // Keeps the order of the list, so an index means the same survivor in both.
    std::vector<int> Ids(const std::vector<std::shared_ptr<HeroData>>& heroes) {
        std::vector<int> ids;
        for (const auto& h : heroes) ids.push_back(h->ID);
        return ids;
    }
};

// Five go at most: a sixth is refused with a toast and stays listed; each member fills the next
// slot with his name and attack-type sprite.
TEST_F(SetTeamUITest, ATeamOfFiveAndTheSixthRefused) {
    IdleSurvivors(0);
    std::vector<std::shared_ptr<HeroData>> six;
    // Even ones get a knife and odd ones nothing, so the sprite is tested both shown and hidden as
    // the slots fill.
    for (int k = 0; k < 6; ++k) six.push_back(AddSurvivor(5, k % 2 == 0 ? kKnife : 0));
    auto point = Point(true, 1, 1, 1, 0);
    OpenTeam(point->ID, ETask_Search);
    // Taken once before anybody is sent. Sent survivors drop out of the free list, so asking again
    // inside the loop would shift the indexes.
    const auto listed = Game().GetNullTaskHeroList();
    ASSERT_EQ(listed.size(), 6u);
    EXPECT_EQ(SetTeamUI::Instance().noTaskHeroNum, 6);
    // Built with the first listed survivor pressed: highlighted and described.
    EXPECT_EQ(MaskedEntry(), std::to_string(listed[0]->ID));
    EXPECT_TRUE(driver().IsShown(Team("info/heroinfo")));
    EXPECT_TRUE(driver().ExpectText(Team("info/heroinfo/att/1"), std::to_string(listed[0]->GetAttValue(0))));
    EXPECT_TRUE(driver().ExpectText(Team("info/team/2/danger"), "--")) << "unchanged until the team changes";
    // Every slot starts with the word for an empty place and without an attack sprite.
    for (int k = 1; k <= 5; ++k) {
        EXPECT_TRUE(driver().ExpectText(Slot(k, "Label"), Language::GetLanguage(Language::kongque)));
        EXPECT_FALSE(driver().IsShown(Slot(k, "Sprite")));
    }
    // Round k sends listed[k] and looks at slot k + 1: the first survivor goes to slot 1, the
    // fifth to slot 5.
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        Send(listed[k]->ID);
        EXPECT_FALSE(driver().IsShown(Entry(listed[k]->ID)));
        EXPECT_TRUE(driver().ExpectText(Slot(k + 1, "Label"), listed[k]->GetName()));
        EXPECT_TRUE(driver().IsShown(Slot(k + 1, "mask"))) << "the newest member is highlighted";
        // Slot 0 does not exist, so the check that the previous highlight went out starts with the
        // second member.
        if (k > 0) {
            EXPECT_FALSE(driver().IsShown(Slot(k, "mask")));
        }
        const bool armed = listed[k]->GetAttackType() > 0;
        EXPECT_EQ(driver().IsShown(Slot(k + 1, "Sprite")), armed);
        // The only weapon handed out here is the knife, so an armed member has to show "p1".
        if (armed) {
            EXPECT_EQ(SpriteAt(Slot(k + 1, "Sprite")), "p1");
        }
    }
    Send(listed[5]->ID);
    EXPECT_TRUE(Toasted(Language::duiwuyiman));
    EXPECT_TRUE(driver().IsShown(Entry(listed[5]->ID))) << "the sixth stays listed";
    EXPECT_EQ(SetTeamUI::Instance().teamIDList.size(), 5u);
    // The portrait films the last one described at a size a player sees.
    ASSERT_NE(driver().Find("HeroBodyRenderUI/Camera"), nullptr);
    ASSERT_NE(HeroBodyRenderUI::Instance().renderTexture(), nullptr);
    (void)driver().Draw();
    // The bounds start inside out, so the first command measured sets both edges. What is measured
    // is the portrait texture's own command list, not the screen's.
    float tallest = 0;
    float left = 1e9f;
    float right = -1e9f;
    for (const auto& c : HeroBodyRenderUI::Instance().renderTexture()->contents().commands) {
        // A plain fill is not part of the figure; counted in, it could make the portrait seem tall
        // and wide with nobody in it.
        if (c.kind == engine::DrawCommand::Kind::Fill) continue;
        tallest = std::max(tallest, c.rect.h);
        left = std::min(left, c.rect.x);
        right = std::max(right, c.rect.x + c.rect.w);
    }
    // The height shows that somebody is drawn large enough, the width below that it is one figure:
    // a row of survivors would spread over more than half of the texture.
    EXPECT_GT(tallest, 40.0f) << "the survivor fills the portrait";
    // One survivor, not the others standing next to them in the shelter.
    EXPECT_LT(right - left, HeroBodyRenderUI::kTextureSize * 0.5f);
    driver().Screenshot(ShotFile("team-setteam-1280.png"));
}

// A survivor caught walking when the team selection opens stands idle once described, not
// frozen in his stride.
TEST_F(SetTeamUITest, TheDescribedSurvivorStandsIdle) {
    IdleSurvivors(0);
    std::vector<std::shared_ptr<HeroData>> added;
    for (int k = 0; k < 3; ++k) added.push_back(AddSurvivor(5));
    // Set from inside the wait below. The loop there does not stop at the first match, so with
    // several walking the last one found is used.
    Hero* walker = nullptr;
    ASSERT_TRUE(driver().WaitFor("a survivor walks",
                                 [&] {
                                     for (const auto& h : added) {
                                         Hero* a = HeroManager::Instance().GetHeroByID(h->ID);
                                         if (a != nullptr && a->getLifeState() == ELifeState::Move) walker = a;
                                     }
                                     return walker != nullptr;
                                 },
                                 600));
    // The ID is kept and the actor looked up again after the screen opens, so the test does not
    // lean on a pointer taken before.
    const int id = walker->UID();
    auto point = Point(true, 1, 1, 1, 0);
    OpenTeam(point->ID, ETask_Search);
    walker = HeroManager::Instance().GetHeroByID(id);
    ASSERT_NE(walker, nullptr);
    // A tap on the row itself describes the survivor without putting him in the team.
    ASSERT_TRUE(driver().Tap(Entry(id)));
    driver().Step(10);
    // The logical state and the playing animation are checked apart, since an actor could count as
    // idle while his model still holds a walking pose.
    EXPECT_EQ(walker->getLifeState(), ELifeState::Idle);
    auto* animator = walker->RootTrans()->gameObject()->GetComponentInChildren<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Idle");
}

// The automatic fill takes the armed first, skips who is chosen already and stops at five.
TEST_F(SetTeamUITest, AutoFillTakesTheArmedFirstAndSkipsTheChosen) {
    IdleSurvivors(0);
    // Unarmed and armed are added in turn, so a fill that merely followed the list would give a
    // different team from the one expected.
    auto u1 = AddSurvivor(3);
    auto a1 = AddSurvivor(3, kKnife);
    auto u2 = AddSurvivor(3);
    auto a2 = AddSurvivor(3, kFlareGun);
    auto u3 = AddSurvivor(3);
    auto a3 = AddSurvivor(3, kKnife);
    auto point = Point(true, 1, 1, 1, 0);
    OpenTeam(point->ID, ETask_Search);
    Send(a2->ID);
    ASSERT_TRUE(driver().Tap(Team("info/ButtonAutoSetTeam")));
    driver().Step(2);
    // a2 was sent by hand and keeps slot 1. The fill then adds the other armed, a1 and a3, in list
    // order, and after them the unarmed u1 and u2, which makes five.
    const std::vector<int> expected = {a2->ID, a1->ID, a3->ID, u1->ID, u2->ID};
    EXPECT_EQ(SetTeamUI::Instance().teamIDList, expected);
    EXPECT_TRUE(driver().IsShown(Entry(u3->ID))) << "the sixth is left";
    EXPECT_FALSE(driver().IsShown(Entry(a3->ID)));
    // Slot 1 holds the flare gun, slot 2 a knife, and slot 4 the unarmed u1, so each kind of slot
    // is covered.
    EXPECT_EQ(SpriteAt(Slot(1, "Sprite")), "p2");
    EXPECT_EQ(SpriteAt(Slot(2, "Sprite")), "p1");
    EXPECT_FALSE(driver().IsShown(Slot(4, "Sprite")));
    // Unlike a single send, which highlights the newest member, the fill leaves no slot
    // highlighted.
    for (int k = 1; k <= 5; ++k) EXPECT_FALSE(driver().IsShown(Slot(k, "mask"))) << k;
    EXPECT_FALSE(Toasted(Language::duiwuyiman)) << "the fill stops without a toast";

    // Removing the first of the team moves the others up, re-lists him pressed and empties slot 5.
    ASSERT_TRUE(driver().Tap(Slot(1, "Label")));
    driver().Step(2);
    const std::vector<int> left = {a1->ID, a3->ID, u1->ID, u2->ID};
    EXPECT_EQ(SetTeamUI::Instance().teamIDList, left);
    EXPECT_TRUE(driver().ExpectText(Slot(1, "Label"), a1->GetName()));
    EXPECT_EQ(SpriteAt(Slot(1, "Sprite")), "p1");
    // Slot 3 held the armed a3 before the removal and holds u1 now, so a sprite left over from the
    // former member would show here.
    EXPECT_FALSE(driver().IsShown(Slot(3, "Sprite")));
    EXPECT_TRUE(driver().ExpectText(Slot(5, "Label"), Language::GetLanguage(Language::kongque)));
    EXPECT_TRUE(driver().IsShown(Entry(a2->ID)));
    EXPECT_EQ(MaskedEntry(), std::to_string(a2->ID));
    // An empty slot's label does nothing.
    ASSERT_TRUE(driver().Tap(Slot(5, "Label")));
    EXPECT_EQ(SetTeamUI::Instance().teamIDList, left);
}

// The danger shown for the chosen team: computed where the point is known or when scouting, 999%
// in red for searching or recruiting blind; "--" without members; yellow from 20.
TEST_F(SetTeamUITest, DangerColoursAndPlaceholders) {
    // One survivor makes the team's attack depend on him alone, and the same hero and point serve
    // all the cases.
    IdleSurvivors(1);
    auto hero = Game().HeroDataList.front();
    auto point = Point(true, 1, 1, 1, 0);
    const int v = MapDataManager::Instance().GetSceneDangerValue(point->ID);
    // The danger value is the divisor in the percentage below, so it has to be above zero.
    ASSERT_GT(v, 5);
    // The share of the danger left after the team's attack, cut to a whole number. With a danger
    // of 50, an attack of 40 leaves 20 and one of 41 leaves 18.
    auto pct = [v](int attack) { return static_cast<int>(100.0f - static_cast<float>(attack) * 100.0f / v); };
    int green = 0;  // the least attack that shows below 20
    while (pct(green) >= 20) ++green;
    struct Case {
        const char* what;
        bool scouted;
        int task;
        int attack;
        const char* danger;
        const char* sprite;
    };
    // The cases below store only pointers into these two strings, so both must live, unchanged,
    // until the loop is over.
    const std::string edgeYellow = std::to_string(pct(green - 1)) + "%";
    const std::string edgeGreen = std::to_string(pct(green)) + "%";
    // The three unscouted rows separate the tasks: scouting still gets a computed figure, while
    // searching and recruiting show 999% whatever the attack. An attack of three times the danger
    // would compute to -200 and has to show as 0%.
    const Case cases[] = {
        {"scouted, no attack", true, ETask_Search, 0, "100%", "yellow"},
        {"scouting blind, no attack", false, ETask_See, 0, "100%", "yellow"},
        {"just yellow", true, ETask_Call, green - 1, edgeYellow.c_str(), "yellow"},
        {"just green", true, ETask_Search, green, edgeGreen.c_str(), "green"},
        {"attack beyond the danger", true, ETask_See, v * 3, "0%", "green"},
        {"searching blind", false, ETask_Search, v * 3, "999%", "red"},
        {"recruiting blind", false, ETask_Call, 0, "999%", "red"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        point->BSee = c.scouted;
        // The first attribute is set to twice the attack the case counts with: an attack of 41 is
        // entered as 82.
        hero->Att = {c.attack * 2, 0, 0, 0};
        OpenTeam(point->ID, c.task);
        Send(hero->ID);
        EXPECT_TRUE(driver().ExpectText(Team("info/team/2/danger"), c.danger));
        EXPECT_EQ(SpriteAt(Team("info/team/2/type")), c.sprite);
        ASSERT_TRUE(driver().Tap(Slot(1, "Label")));
        driver().Step(2);
        EXPECT_TRUE(driver().ExpectText(Team("info/team/2/danger"), "--")) << "no member";
        // With the team empty again the colour depends on the point and task alone, so the "just
        // green" case goes back to yellow and the blind ones stay red.
        EXPECT_EQ(SpriteAt(Team("info/team/2/type")), c.scouted || c.task == ETask_See ? "yellow" : "red");
        CloseTeamAndChoice();
    }
}

// A point whose danger comes to nothing: the team's danger is logged and shown as 100.
TEST_F(SetTeamUITest, APointWithoutDangerShowsOneHundred) {
    IdleSurvivors(1);
    auto hero = Game().HeroDataList.front();
    hero->Att = {20, 0, 0, 0};
    auto point = Point(true, 1, 1, 1, 0);
    // Only the point's own value is cleared; the assertion after it makes sure that the computed
    // danger really comes to nothing before the screen is tested.
    point->DangerValue = 0;
    ASSERT_LE(MapDataManager::Instance().GetSceneDangerValue(point->ID), 0);
    const std::string line = "GetTaskDangerPct no danger value sceneid=" + std::to_string(point->ID);
    // The error is expected, so its exact text is entered before the screen opens. The log capture
    // is also started first, or a line written while opening would be missed.
    allowed_ = {line};
    engine::LogCapture log;
    OpenTeam(point->ID, ETask_Search);
    Send(hero->ID);
    EXPECT_TRUE(driver().ExpectText(Team("info/team/2/danger"), "100%"));
    EXPECT_EQ(SpriteAt(Team("info/team/2/type")), "yellow");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, line));
}

// The nights away and the title by task, point and language.
TEST_F(SetTeamUITest, NightsAndTitleByTaskAndLanguage) {
    IdleSurvivors(2);
    struct Case {
        int language;
        int task;
        bool scouted;
        const char* days;
    };
    // Scouting takes one night in either state of the point. Searching and recruiting take two at
    // a scouted point and three at an unscouted one, and English changes "day" to "days" above
    // one.
    const Case cases[] = {
        {3, ETask_See, false, "1 day"}, {3, ETask_Search, true, "2 days"}, {3, ETask_Call, false, "3 days"},
        {1, ETask_See, true, "1天"},     {1, ETask_Call, true, "2天"},      {2, ETask_Search, false, "3天"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.language) + " " + c.days);
        // Set before the screen opens, so that its texts are made in the language of the case.
        Language::Type = c.language;
        auto point = Point(c.scouted, 1, 1, 1, 0);
        OpenTeam(point->ID, c.task);
        EXPECT_TRUE(driver().ExpectText(Team("info/team/1/day"), c.days));
        const int word = c.task == ETask_Call     ? Language::zhaomu
                         : c.task == ETask_Search ? Language::souxun
                                                  : Language::zhencha;
        // Only language 3 puts a space between the task word and the word after it; the other two
        // join them directly.
        const std::string sp = c.language == 3 ? " " : "";
        EXPECT_TRUE(driver().ExpectText(Team("info/titleLabel"), Language::GetLanguage(word) + sp +
                                                                     Language::GetLanguage(Language::renwu)));
        EXPECT_TRUE(driver().ExpectText(Team("info/label2"), Language::GetLanguage(Language::kediaopaixcz)));
        EXPECT_TRUE(
            driver().ExpectText(Team("info/team/Label"), Language::GetLanguage(Language::paishuiqu) + ":"));
        EXPECT_TRUE(
            driver().ExpectText(Team("info/team/ButtonGo/Label"), Language::GetLanguage(Language::chufa)));
        EXPECT_TRUE(driver().IsShown(Team("info/team/1")));
        EXPECT_TRUE(driver().IsShown(Team("info/team/2")));
        CloseTeamAndChoice();
    }
}

// The longest name the name table makes, in each language, stays clear of its Send button. The
// window's font sets Latin letters about 0.62 em wide where the layout counts half an em, so the
// name's drawn run is widened by that much before it is measured against the button.
TEST_F(SetTeamUITest, TheLongestNameEndsBeforeItsSendButton) {
    // Finds, for each of the two name parts separately, the row with the longest text, and returns
    // both row numbers. Rows count from 1 and end at the first null one. Length is in bytes, and
    // the first of equally long rows wins.
    auto longest = [](int language) {
        int best1 = 1;
        int best2 = 1;
        size_t len1 = 0;
        size_t len2 = 0;
        for (int i = 1; const NameConfig* row = DataManager::Instance().GetNameConfig(i); ++i) {
            const std::string part1 = WorldServices::NamePart(row, 1, language);
            const std::string part2 = WorldServices::NamePart(row, 2, language);
            // Length and row number are replaced together, so the best row always belongs to the
            // stored length.
            if (part1.size() > len1) std::tie(len1, best1) = std::make_pair(part1.size(), i);
            if (part2.size() > len2) std::tie(len2, best2) = std::make_pair(part2.size(), i);
        }
        return std::make_pair(best1, best2);
    };
    // Joins the rectangles of all commands drawn by exactly this object into one box. Commands of
    // its children have other paths and do not count. The flag returned with the box tells
    // "nothing drawn" from a real box.
    auto box = [](const engine::DrawList& list, const std::string& object, bool textOnly) {
        engine::DrawRect r{};
        bool found = false;
        for (const engine::DrawCommand& c : list.commands) {
            if (c.object != object || c.rect.w <= 0) continue;
            if (textOnly && c.kind != engine::DrawCommand::Kind::Text) continue;
            engine::DrawRect at = c.rect;
            if (c.kind == engine::DrawCommand::Kind::Text) {
                // Each ASCII byte adds 0.12 of the font size, the gap between 0.62 and 0.5 em:
                // twelve letters at size 20 widen the run by 28.8. Bytes from 0x80 up belong to
                // other scripts and add nothing; the unsigned type keeps them from reading as
                // negative and passing the test.
                for (unsigned char ch : c.text)
                    if (ch < 0x80) at.w += 0.12f * static_cast<float>(c.fontSize);
            }
            if (found) {
                r.Enclose(at);
            } else {
                // The first rectangle is taken as it is. Enclosing it in the zeroed start value
                // would stretch the box to the screen's origin.
                r = at;
                found = true;
            }
        }
        return std::make_pair(found, r);
    };
    IdleSurvivors(0);
    std::vector<std::shared_ptr<HeroData>> heroes;
    // One survivor is made per language, each with that language's longest name. All three are
    // then measured in all three languages, because a row pair long in one may be short in
    // another.
    for (int language : {1, 2, 3}) {
        GameData& run = Game();
        const int id = run.AddAHero();
        auto hero = run.GetHeroDataByID(id);
        ASSERT_NE(hero, nullptr);
        std::tie(hero->NameIndex1, hero->NameIndex2) = longest(language);
        HeroManager::Instance().AddAHero(id);
        heroes.push_back(hero);
    }
    auto point = Point(true, 1, 1, 1, 0);
    for (int language : {1, 2, 3}) {
        Language::Type = language;
        OpenTeam(point->ID, ETask_See);
        driver().Step(2);
        const engine::DrawList list = driver().Draw();
        for (const auto& hero : heroes) {
            SCOPED_TRACE("language " + std::to_string(language) + ", " + hero->GetName());
            const auto [named, name] = box(list, Entry(hero->ID, "name"), true);
            const auto [buttoned, button] = box(list, Entry(hero->ID, "Button"), false);
            const auto [rowed, row] = box(list, Entry(hero->ID), false);
            // A missing name, button or row would leave a zero box, and the comparisons below
            // could pass on it.
            ASSERT_TRUE(named && buttoned && rowed);
            // At least 4 units must stay free between the widened name and the button.
            EXPECT_LE(name.x + name.w + 4, button.x) << "the name runs under its Send button";
            EXPECT_GE(name.x, row.x + 52) << "the name starts on its attack icon";
        }
        CloseTeamAndChoice();
    }
}

// Names of the usual lengths, from a short one to twelve letters, stand in the list at one size, no
// smaller than they need: a list whose names jump between sizes reads as broken.
TEST_F(SetTeamUITest, TheListedNamesOfUsualLengthsShareOneSize) {
    // A name row pair whose English name ("given family") has `length` letters and spaces.
    auto named = [](size_t length) {
        // Row i gives the given name (part 2) and row j the family name (part 1), and the 1 is the
        // space between: length 7 may be 3 + 1 + 3. The pair is returned as (j, i), the order in
        // which the caller fills NameIndex1 and NameIndex2.
        for (int i = 1; const NameConfig* a = DataManager::Instance().GetNameConfig(i); ++i) {
            for (int j = 1; const NameConfig* b = DataManager::Instance().GetNameConfig(j); ++j) {
                if (WorldServices::NamePart(a, 2, 3).size() + 1 + WorldServices::NamePart(b, 1, 3).size() == length)
                    return std::make_pair(j, i);
            }
        }
        // Rows start at 1, so zeros mean that no pair has this length; the caller checks for that
        // before using them.
        return std::make_pair(0, 0);
    };
    IdleSurvivors(0);
    std::vector<std::shared_ptr<HeroData>> heroes;
    for (size_t length : {7u, 9u, 11u, 12u}) {
        const auto [part1, part2] = named(length);
        ASSERT_GT(part1, 0) << "no name of " << length << " letters";
        const int id = Game().AddAHero();
        auto hero = Game().GetHeroDataByID(id);
        ASSERT_NE(hero, nullptr);
        hero->NameIndex1 = part1;
        hero->NameIndex2 = part2;
        HeroManager::Instance().AddAHero(id);
        heroes.push_back(hero);
    }
    struct Case {
        int language;
        int smallest;  // the size below which the names no longer read well
    };
    for (const Case& k : {Case{3, 16}, Case{1, 18}, Case{2, 18}}) {
        SCOPED_TRACE("language " + std::to_string(k.language));
        Language::Type = k.language;
        OpenTeam(Point(true, 1, 1, 1, 0)->ID, ETask_See);
        driver().Step(2);
        const engine::DrawList list = driver().Draw();
        std::vector<int> sizes;
        for (const auto& hero : heroes) {
            // Takes the first text command of each name and stops, so there is one size per
            // survivor and sizes[n] belongs to heroes[n].
            for (const engine::DrawCommand& c : list.commands) {
                if (c.object == Entry(hero->ID, "name") && c.kind == engine::DrawCommand::Kind::Text) {
                    sizes.push_back(c.fontSize);
                    break;
                }
            }
        }
        // With a name missing, the sizes would no longer line up with the survivors, and an empty
        // list would have no first entry to compare with.
        ASSERT_EQ(sizes.size(), heroes.size()) << "a name is not drawn";
        for (size_t n = 1; n < sizes.size(); ++n)
            EXPECT_EQ(sizes[n], sizes[0]) << heroes[n]->GetName() << " against " << heroes[0]->GetName();
        // Testing the first size is enough, as the loop above holds all the others equal to it.
        EXPECT_GE(sizes[0], k.smallest);
        CloseTeamAndChoice();
    }
}

// "Go" from the day map: the expedition joins the run with the team's states, is marked on the map,
// both screens close, and closing the map sends the car once. A second tap on "go" sends nothing.
TEST_F(SetTeamUITest, GoSendsOneTeamAndMarksTheMap) {
    IdleSurvivors(3);
    auto point = Point(true, 1, 1, 1, 0);
    // The IDs are taken before the team leaves, because those sent drop out of the free list and
    // the checks below still need them.
    const auto listed = Ids(Game().GetNullTaskHeroList());
    const std::string map = "UIRoot_uipkg/Camera/UIParent/MapUI/";
    MapUI::Instance().Open(1);
    const std::string pointPath =
        map + "map/info/" + std::to_string(point->MapID) + "/" + std::to_string(point->ID);
    ASSERT_TRUE(driver().RunUntilShown(map + "type1/close", 40));
    driver().RunFor(0.5);
    ASSERT_TRUE(driver().Tap(pointPath));
    // The number under "info" is the task type, the same one OpenTeam builds its path from; here
    // it is the search. This test goes through the map's own point rather than OpenTeam.
    ASSERT_TRUE(driver().RunUntilShown(Choice("info/2"), 20));
    ASSERT_TRUE(driver().Tap(Choice("info/2")));
    ASSERT_TRUE(TeamShown());
    // The first and third go and the second stays, so a check on the second shows that the
    // survivors not chosen keep their free state.
    Send(listed[0]);
    Send(listed[2]);
    ASSERT_TRUE(driver().Tap(Team("info/team/ButtonGo")));
    // Tapped again with no step in between, while the panel is still closing. The task count below
    // shows whether that second tap got through.
    EXPECT_FALSE(driver().Tap(Team("info/team/ButtonGo"))) << "the closing panel takes no tap";
    ASSERT_EQ(Game().TaskDataList.size(), 1u) << "one team however often go is tapped";
    const auto& task = *Game().TaskDataList.front();
    EXPECT_EQ(task.SceneID, point->ID);
    EXPECT_EQ(task.TaskType, ETask_Search);
    // Two days, as for any search at a scouted point.
    EXPECT_EQ(task.Day, 2);
    EXPECT_EQ(task.HeroIDList, (std::vector<int>{listed[0], listed[2]}));
    EXPECT_EQ(Game().GetHeroDataByID(listed[0])->State, HState_Task_Search);
    EXPECT_EQ(Game().GetHeroDataByID(listed[1])->State, HState_null);
    EXPECT_FALSE(HeroManager::Instance().GetHeroByID(listed[0])->BShow) << "the member's actor leaves";
    // Sending the team only raises this flag. The car leaves when the map closes, which lowers it
    // again, as checked at the end of the test.
    EXPECT_TRUE(MapUI::Instance().bShowCarAni);
    ASSERT_TRUE(driver().WaitFor(
        "both screens close", [this] { return Gone(Team("info")) && Gone(Choice("info")); }, 40));
    EXPECT_EQ(driver().Find("HeroBodyRenderUI/Camera"), nullptr) << "the portrait is off";
    ASSERT_NE(driver().FindAny(pointPath + "/task"), nullptr) << "the expedition's marker";
    EXPECT_TRUE(driver().ExpectText(pointPath + "/task/Label", "2"));
    // The point now holds an expedition: tapping it opens nothing.
    ASSERT_TRUE(driver().Tap(pointPath));
    driver().Step(4);
    EXPECT_FALSE(driver().IsShown(Choice("info")));
    // Counted just before the map closes, so the difference is the sound of this departure alone;
    // exactly one more means one car.
    const auto carDoor = driver().Sounds().CountOf("cardoor_soundpkg");
    ASSERT_TRUE(driver().Tap(map + "type1/close"));
    EXPECT_FALSE(MapUI::Instance().bShowCarAni) << "closing the map sends the car";
    driver().RunFor(0.5);
    EXPECT_EQ(driver().Sounds().CountOf("cardoor_soundpkg"), carDoor + 1);
}

// The refusal toast rises to the top of the screen, over the team panel's orange title plate: its
// words stand on a dark plate there, and no light art shows between them.
TEST_F(SetTeamUITest, TheRefusalToastReadsOverTheTitlePlate) {
    IdleSurvivors(2);
    auto point = Point(true, 1, 1, 1, 0);
    OpenTeam(point->ID, ETask_See);
    driver().RunFor(1.0);
    // No member was chosen, so "go" is refused with a toast.
    ASSERT_TRUE(driver().Tap(Team("info/team/ButtonGo")));
    ASSERT_TRUE(Toasted(Language::qiangtianjiaxiaodui));
    driver().RunFor(1.6);  // risen to the top, not yet fading
    // Where the words are drawn.
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    for (const engine::DrawCommand& c : driver().Draw().commands) {
        // The dark plate is left out because the area to measure is that of the words; with the
        // plate the box would reach past them.
        if (c.object.find("/UITips/PopWordUI/") == std::string::npos || c.object.find("/plate") != std::string::npos)
            continue;
        left = std::min(left, c.rect.x);
        top = std::min(top, c.rect.y);
        right = std::max(right, c.rect.x + c.rect.w);
        bottom = std::max(bottom, c.rect.y + c.rect.h);
    }
    ASSERT_LT(left, right) << "the toast draws no words";
    // Screen y grows downwards, so a small bottom edge means that the whole text is near the top.
    EXPECT_LT(bottom, 140.0f) << "the toast has risen over the title plate";
    const std::string file = ShotFile("team-toast-1280.png");
    ASSERT_TRUE(driver().Screenshot(file));
    const ShotPixels shot = ShotPixels::Load(file);
    ASSERT_GT(shot.width(), 0);
    // Light pixels among the red words and their dark outline: the plate or lettering behind.
    size_t light = 0, all = 0;
    // The box is cut to the picture's edges, since words may be drawn partly off the screen and a
    // pixel outside cannot be read.
    for (int y = std::max(0, static_cast<int>(top)); y < std::min(shot.height(), static_cast<int>(bottom)); ++y) {
        for (int x = std::max(0, static_cast<int>(left)); x < std::min(shot.width(), static_cast<int>(right)); ++x) {
            const uint32_t p = shot.At(x, y);
            // Looks at a single channel, bits 8 to 15, rather than the whole pixel, and adds 1 for
            // each value above 90.
            light += ((p >> 8) & 0xff) > 90;
            ++all;
        }
    }
    ASSERT_GT(all, 0u);
    // Fewer than one pixel in a hundred may be light, in whole numbers without rounding: among
    // 5000 pixels, 49 pass and 50 fail.
    EXPECT_LT(light * 100, all) << light << " of " << all << " pixels among the words are light";
}

// Opening the team selection again while it closes builds a new panel with an empty team: a second
// "go" does not send the last team again, and the old panel's end leaves the new one alone.
TEST_F(SetTeamUITest, OpeningAgainWhileItClosesBuildsAnew) {
    IdleSurvivors(4);
    auto point = Point(true, 1, 1, 1, 0);
    const auto listed = Ids(Game().GetNullTaskHeroList());
    MapUI::Instance().Open(1);
    ASSERT_TRUE(driver().RunUntilShown("UIRoot_uipkg/Camera/UIParent/MapUI/type1/close", 40));
    OpenTeam(point->ID, ETask_Search);
    Send(listed[0]);
    Send(listed[1]);
    ASSERT_TRUE(driver().Tap(Team("info/team/ButtonGo")));
    ASSERT_EQ(Game().TaskDataList.size(), 1u);
    // Opened directly and at once, without waiting, so that the old panel is still on its way out
    // when the new one is built.
    SetTeamUI::Instance().Open(point->ID, ETask_See);
    ASSERT_TRUE(TeamShown());
    driver().RunFor(1.0);  // past the old panel's close
    EXPECT_TRUE(SetTeamUI::Instance().teamIDList.empty());
    // Of the four survivors two have just left, so two are free.
    EXPECT_EQ(SetTeamUI::Instance().noTaskHeroNum, 2) << "those sent are not listed";
    ASSERT_NE(SetTeamUI::Instance().transform.get(), nullptr) << "the logic keeps the new panel";
    int panels = 0;
    // Counts the children by name, since a search by path would return one panel and hide a second
    // of the same name.
    for (engine::Transform* child : driver().FindAny("UIRoot_uipkg/Camera/UIParent")->transform()->children())
        panels += child->gameObject()->name() == "SetTeamUI";
    EXPECT_EQ(panels, 1);
    ASSERT_TRUE(driver().Tap(Team("info/team/ButtonGo")));
    EXPECT_TRUE(Toasted(Language::qiangtianjiaxiaodui));
    EXPECT_EQ(Game().TaskDataList.size(), 1u);
    // After the refusal the new panel must still work: the next survivor sent lands in slot 1, not
    // behind the former team.
    Send(listed[2]);
    EXPECT_TRUE(driver().ExpectText(Slot(1, "Label"), Game().GetHeroDataByID(listed[2])->GetName()));
}

// Help mode, opened by the help call's go: the defenders are listed and one stays home; go hands a
// copy of the squad to the event screen, whose mission plays the battle with them.
TEST_F(SetTeamUITest, HelpModeKeepsADefenderHome) {
    struct Case {
        int defenders;
        int taps;
        size_t team;
    };
    // The night stands behind the help call, held still.
    NightUI::Instance().Open();
    ASSERT_TRUE(driver().WaitFor(
        "the night opens", [] { return NightUI::Instance().mono.get() != nullptr; }, 40));
    auto hold = [] {
        NightUI::Instance().Stop();
        NightUI::Instance().time = 60;
    };
    hold();
    // A lone defender cannot be taken, so one tap leaves the team empty. Of three, two may go and
    // the third tap is refused. The case with three ends in a running battle that nothing here
    // closes, so it has to stay last.
    const Case cases[] = {{1, 1, 0}, {3, 3, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.defenders);
        // One survivor more than the defenders stays idle. Guards are posted from the front of the
        // list, so the idle one is at its back, where the check that he is not listed looks.
        IdleSurvivors(c.defenders + 1);
        std::vector<int> guards;
        for (int k = 0; k < c.defenders; ++k) {
            PostGuard(Game().HeroDataList[static_cast<size_t>(k)]);
            guards.push_back(Game().HeroDataList[static_cast<size_t>(k)]->ID);
        }
        Game().metal = 100;
        Game().food = 100;
        EventUI::Instance().Open(Evnet_Help);
        ASSERT_TRUE(driver().RunUntilShown(Event(EventUI::kGo), 20));
        driver().RunFor(0.5);
        ASSERT_TRUE(driver().Tap(Event(EventUI::kGo)));
        ASSERT_TRUE(TeamShown());
        EXPECT_TRUE(SetTeamUI::Instance().bHelpType);
        EXPECT_EQ(SetTeamUI::Instance().noTaskHeroNum, c.defenders);
        EXPECT_TRUE(
            driver().ExpectText(Team("info/titleLabel"), Language::GetLanguage(Language::jidongxiaodui)));
        EXPECT_TRUE(
            driver().ExpectText(Team("info/label2"), Language::GetLanguage(Language::kediapaishouwei)));
        EXPECT_FALSE(driver().IsShown(Team("info/team/1")));
        EXPECT_FALSE(driver().IsShown(Team("info/team/2")));
        EXPECT_EQ(driver().FindAny(Entry(Game().HeroDataList.back()->ID)), nullptr)
            << "the idle are not listed";
        for (int k = 0; k < c.taps; ++k) Send(guards[static_cast<size_t>(k)]);
        EXPECT_EQ(SetTeamUI::Instance().teamIDList.size(), c.team);
        EXPECT_TRUE(Toasted(Language::setTeamtip1));
        // With an empty team there is nothing to launch, so this case backs out through both
        // screens and leaves the way free for the next one.
        if (c.defenders == 1) {
            CloseTeamAndChoice();
            EXPECT_TRUE(driver().IsShown(Event(EventUI::kGo))) << "the event screen stays as it was";
            ASSERT_TRUE(driver().Tap(Event("info/cancle")));
            ASSERT_TRUE(driver().WaitFor(
                "the event closes", [this] { return Gone(Event("info")); }, 40));
            continue;
        }
        driver().Screenshot(ShotFile("team-help-1280.png"));
        // Takes the second member out so that the fill has work to do. It may bring the team back
        // to two but not to three, which would leave nobody at home.
        ASSERT_TRUE(driver().Tap(Slot(2, "Label")));
        ASSERT_TRUE(driver().Tap(Team("info/ButtonAutoSetTeam")));
        // A copy made before "go", to compare with the battle's list however the closing screen
        // treats its own.
        const std::vector<int> squad = SetTeamUI::Instance().teamIDList;
        ASSERT_EQ(squad.size(), 2u) << "the fill keeps one home too";
        ASSERT_TRUE(driver().Tap(Team("info/team/ButtonGo")));
        EXPECT_TRUE(Game().TaskDataList.empty()) << "help mode sends no expedition";
        EXPECT_EQ(BattleUI::Instance().heroIDList, squad) << "the mission fights with the squad";
        ASSERT_TRUE(driver().WaitFor(
            "the team selection closes", [this] { return Gone(Team("info")); }, 40));
        EXPECT_TRUE(driver().IsShown("UIRoot_uipkg/Camera/UIParent/BattleUI/battle")) << "the battle plays";
    }
}

// Nobody free: the list is empty, nothing is described, go is refused, and closing also closes the
// task choice.
TEST_F(SetTeamUITest, NoFreeSurvivor) {
    IdleSurvivors(2);
    // Posting everyone as a guard takes them off the free list, while the run still has its
    // survivors.
    for (const auto& hero : Game().HeroDataList) PostGuard(hero);
    auto point = Point(false, 1, 1, 1, 0);
    OpenTeam(point->ID, ETask_See);
    EXPECT_EQ(SetTeamUI::Instance().noTaskHeroNum, 0);
    EXPECT_FALSE(driver().IsShown(Team("info/heroinfo")));
    // The highlight still exists but is switched off, since there is no row for it to sit on.
    EXPECT_EQ(MaskedEntry(), "(hidden)");
    ASSERT_TRUE(driver().Tap(Team("info/team/ButtonGo")));
    EXPECT_TRUE(Toasted(Language::qiangtianjiaxiaodui));
    EXPECT_TRUE(Game().TaskDataList.empty());
    ASSERT_TRUE(driver().Tap(Team("info/close")));
    ASSERT_TRUE(driver().WaitFor(
        "both screens close", [this] { return Gone(Team("info")) && Gone(Choice("info")); }, 40));
}

// Both screens on a 4:3 screen and in English at 16:9, drawn with a team chosen, each shot saved
// and filled.
class TeamScreensPictureTest : public ExpeditionFixture {
protected:
    // Calls GameFixture's SetUp and passes over ExpeditionFixture's, as each test launches the
    // game itself in Shoot at its own screen size. The fixed seed makes the random draws repeat
    // from run to run.
    void SetUp() override {
        GameFixture::SetUp();
        engine::Random::Seed(1024u);
    }

    // Launches at the given size, starts a run and saves one picture of the task choice and one of
    // the team screen. The tag goes into both file names, so it must differ between tests or one
    // would overwrite the other's pictures.
    void Shoot(int width, int height, int language, const std::string& tag) {
        ASSERT_TRUE(LaunchAsShipped(width, height));
        // The launch ends at the login screen; the run can start only once its "new" button is
        // shown.
        ASSERT_TRUE(driver().RunUntilShown("UIRoot_uipkg/Camera/UIParent/LoginUI/Grid/new", 400));
        StartRun(language);
        IdleSurvivors(0);
        auto first = AddSurvivor(12, kKnife);
        AddSurvivor(4, kFlareGun);
        auto third = AddSurvivor(6);
        AddSurvivor(3);
        auto point = Point(true, 2, 1, 3, 0);
        OpenTaskChoice(point->ID);
        const std::string choiceShot = ShotFile("team-choice-") + tag + ".png";
        ASSERT_TRUE(driver().Screenshot(choiceShot));
        // An EXPECT, so an unfilled first picture is reported and the team screen is still
        // photographed.
        EXPECT_TRUE(ShotPixels::Load(choiceShot).Filled());
        ASSERT_TRUE(driver().Tap(Choice("info/2")));
        ASSERT_TRUE(TeamShown());
        // One survivor with a knife and one without are chosen, so the picture has a slot with an
        // attack sprite beside one without.
        ASSERT_TRUE(driver().Tap(Entry(first->ID, "Button")));
        ASSERT_TRUE(driver().Tap(Entry(third->ID, "Button")));
        driver().Step(2);
        const std::string teamShot = ShotFile("team-setteam-") + tag + ".png";
        ASSERT_TRUE(driver().Screenshot(teamShot));
        EXPECT_TRUE(ShotPixels::Load(teamShot).Filled());
    }
};

TEST_F(TeamScreensPictureTest, FourByThree) {
    // 1024 by 768 is the 4:3 shape, taken in language 1.
    Shoot(1024, 768, 1, "1024");
}

TEST_F(TeamScreensPictureTest, EnglishWide) {
    // 1280 by 720 is 16:9, with language 3, the English one.
    Shoot(1280, 720, 3, "1280-en");
}
