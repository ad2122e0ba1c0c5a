/*
 * Starts a run the way the title does and compares the HUD with the run's data, through labels,
 * colours, visibility, sounds and screenshots. StartRun fills GameData, starts the game and waits
 * for the panel; a test then edits the run and either calls a MainUI refresh or taps and presses
 * through the driver. GameData, MainUI and Language are singletons shared by the tests and the
 * game, so edits to them act on the live run. StartRun therefore comes before a test changes any
 * run data.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/io/Settings.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UILabel.h"
#include "flow/GameRun.h"
#include "flow/LogicMainScene.h"
#include "screens/MapUI.h"
#include "screens/NightUI.h"
#include "tables/DataManager.h"
#include "tables/Language.h"
#include "tables/LanguageConfig.h"
#include "tests/e2e/GameFixture.h"
#include "tests/e2e/ShotPixels.h"
#include "ui/HeroBodyRenderUI.h"
#include "ui/MainUI.h"
#include "ui/PanelManager.h"
#include "ui/PopWordUI.h"
#include "world/GameData.h"
#include "world/HeroData.h"
#include "world/HouseData.h"
#include "world/TaskData.h"
#include "world/WorldTypes.h"

namespace {

const std::string kFade = "UIRoot_uipkg/Camera/UIParent/ChangeDayEffectUI";
const std::string kGameOver = "UIRoot_uipkg/Camera/UIParent/GameOverUI";

// Ends in a slash because At appends a child path to it; the toast and map paths are used whole,
// so they have none.
constexpr const char* kPanel = "UIRoot_uipkg/Camera/UIParent/MainUI/";
constexpr const char* kToasts = "UIRoot_uipkg/Camera/UITips/PopWordUI";
constexpr const char* kMap = "UIRoot_uipkg/Camera/UIParent/MapUI";

// At("AnchorT/Label") gives UIRoot_uipkg/Camera/UIParent/MainUI/AnchorT/Label.
std::string At(const std::string& path) {
    return kPanel + path;
}

GameData& Game() {
    return GameData::Instance();
}

// Compares all four channels with a tolerance of 0.0001. That absorbs float rounding but is far
// below 1/255, about 0.0039, so two neighbouring 8-bit shades still count as different.
bool Near(engine::Color a, engine::Color b) {
    auto close = [](float x, float y) { return x - y < 1e-4f && y - x < 1e-4f; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

const engine::Color kBlack(0, 0, 0, 1);
const engine::Color kRed(1, 0, 0, 1);

}  // namespace

// The HUD on a run started the way the title starts one, on the shipped content, tapped and pressed
// through the driver.
class MainUITest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Seeded before the launch, so random draws made while launching and starting a run repeat
        // from one test to the next.
        engine::Random::Seed(5150u);
        ASSERT_TRUE(LaunchToTitle());
        main_ = LogicMainScene::MainScene();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use main_
        // without checking it.
        ASSERT_NE(main_, nullptr);
    }

    // A new run in slot 1 with leader 1, run until the HUD is up.
    void StartRun(int language = 1) {
        // The stored setting and the live value are set together, and before the panel exists, so
        // its captions are built in the chosen language.
        engine::Settings::SetInt(Language::LanguageTag, language);
        Language::Type = language;
        // The slot, file name, leader and player name have to be in place before StartGame is
        // called below.
        Game().LoadIndex = 1;
        Game().FileName = "GameData1.byte";
        Game().LaderIndex = 1;
        Game().PlayerName = "HUD";
        PopWordUI::Instance().Open();  // the title opens the toast layer
        main_->StartGame(1);
        ASSERT_TRUE(GameRun::Instance().Live());
        ASSERT_TRUE(driver().RunUntilShown(At("AnchorT/Label"), 40));
        driver().Step(2);
    }

    // Returns null when either the node or its label component is absent. Tests that read the
    // colour straight from the result rely on the panel having that label.
    engine::UILabel* LabelAt(const std::string& path) {
        engine::GameObject* go = driver().FindAny(At(path));
        return go ? go->GetComponent<engine::UILabel>() : nullptr;
    }

    // Survivors added to the run until it has `total`.
    void FillTo(int total) {
        // Can only add: a total at or below the present count changes nothing. On a run of 4,
        // FillTo(6) adds two survivors, with ids 1000 and 1001.
        int id = 1000;
        while (Game().GetHeroTotleNum() < total)
            Game().HeroDataList.push_back(std::make_shared<HeroData>(id++, 1));
    }

    // Undoes both sides of a guard posting, the survivor's state and the defence house's list. The
    // states are reset first because the list is what names the survivors; an id that matches no
    // survivor is skipped.
    void ClearGuards() {
        auto defence = Game().GetDefenceHouseData();
        ASSERT_NE(defence, nullptr);
        for (int id : defence->HeroIDList)
            if (auto h = Game().GetHeroDataByID(id)) h->SetState(HState_null, 0);
        defence->HeroIDList.clear();
    }


    // The shelter's danger is logged at error level on every reading, on purpose.
    bool Expected(const std::string& message) const override {
        // The rfind call with position 0 is a prefix test, so the reading after the equals sign
        // may vary, while allowed_ has to match the whole message. The check for an empty allowed_
        // keeps an empty message from being accepted by default.
        return message.rfind("dangelvalue=", 0) == 0 || (!allowed_.empty() && message == allowed_);
    }

    LogicMainScene* main_ = nullptr;
    // One more error line a test provokes on purpose.
    std::string allowed_;
};

// Reads the expected numbers from the run rather than fixing them here, so the test follows
// changes to the starting stores while still pinning the layout and the caption texts.
TEST_F(MainUITest, ArrivesOnDayOneWithTheRunsCountersAndCaptions) {
    engine::LogCapture log;
    StartRun();
    GameData& run = Game();
    EXPECT_TRUE(driver().ExpectText(At("AnchorT/Label"), "天数:1"));
    EXPECT_TRUE(driver().ExpectText(At("AnchorT/left/happy/Label"), std::to_string(run.happy)));
    EXPECT_TRUE(driver().ExpectText(At("AnchorT/left/metal/Label"), std::to_string(run.metal)));
    EXPECT_TRUE(driver().ExpectText(At("AnchorT/left/food/Label"), std::to_string(run.food)));
    // Power is shown as used/maximum in one label, unlike the other stores, which show a single
    // number.
    EXPECT_TRUE(driver().ExpectText(At("AnchorT/left/power/Label"), std::to_string(run.GetPowerUse()) + "/" +
                                                                        std::to_string(run.GetPowerMax())));
    EXPECT_TRUE(driver().ExpectText(At("AnchorT/right/people/Label"), std::to_string(run.GetHeroTotleNum())));
    EXPECT_TRUE(driver().ExpectText(At("AnchorT/right/safe/Label"),
                                    std::to_string(run.GetNullTaskHeroList().size())));
    EXPECT_TRUE(driver().ExpectText(At("AnchorT/right/task"), "任务+值日"));
    EXPECT_TRUE(driver().ExpectText(At("AnchorB/right/Button4/Label"), "设置"));
    // Built hidden: the four tips, the people tip and the left group.
    for (const char* hidden : {"AnchorT/left/happy/info", "AnchorT/left/food/info", "AnchorT/left/metal/info",
                               "AnchorT/left/power/info", "AnchorT/right/people/info", "AnchorL"})
        EXPECT_FALSE(driver().IsShown(At(hidden))) << hidden;
    // Day 1 is no tide day; nobody guards, so the danger is 100 and red, and the defence hint pulses.
    EXPECT_FALSE(driver().IsShown(At("AnchorBL/shichaoLabel")));
    EXPECT_TRUE(driver().ExpectText(At("AnchorBL/damageLabel"), "危险值:100%"));
    EXPECT_TRUE(Near(LabelAt("AnchorBL/damageLabel")->color, kRed));
    auto* hint = driver().FindAny(At("AnchorB/right/Button2/Sprite"))->GetComponent<engine::TweenScale>();
    EXPECT_TRUE(hint->enabled());
    auto* help = driver().FindAny(At("AnchorBL/help/Sprite"))->GetComponent<engine::TweenScale>();
    EXPECT_TRUE(help->enabled()) << "the help pulses on days 1 to 5";
    EXPECT_NE(HeroBodyRenderUI::Instance().renderTexture(), nullptr) << "the HUD builds the portrait rig";
    // The run has survivors, so the game over panel must not even exist yet.
    EXPECT_EQ(driver().Find(kGameOver), nullptr);

    // The result is not checked: this picture is for looking at and decides nothing in the test.
    driver().Screenshot(ShotFile("hud-main-1280.png"));
}

// Morale and metal turn red once they reach the cap. Food has a second bound and is also red below
// 10.
TEST_F(MainUITest, CountersTurnRedAtTheirBounds) {
    StartRun();
    GameData& run = Game();
    const int cap = run.GetMaxGoodsNum();
    struct Case {
        int happy, metal, food;
        engine::Color happyColor, metalColor, foodColor;
    };
    // The rows sit on both sides of each bound. Food 10 is black and 9 is red; in the last row
    // morale above the cap stays red, metal 0 stays black because it has no lower bound, and food
    // one under the cap is black.
    const std::vector<Case> cases = {
        {cap - 1, cap - 1, 10, kBlack, kBlack, kBlack},
        {cap - 1, cap - 1, 9, kBlack, kBlack, kRed},
        {cap, cap, cap, kRed, kRed, kRed},
        {cap + 5, 0, cap - 1, kRed, kBlack, kBlack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.happy) + "/" + std::to_string(c.metal) + "/" + std::to_string(c.food));
        run.happy = c.happy;
        run.metal = c.metal;
        run.food = c.food;
        // Writing the fields alone does not ask the HUD for anything; this call redraws the labels
        // from them.
        MainUI::Instance().UpdataTop();
        EXPECT_TRUE(Near(LabelAt("AnchorT/left/happy/Label")->color, c.happyColor));
        EXPECT_TRUE(Near(LabelAt("AnchorT/left/metal/Label")->color, c.metalColor));
        EXPECT_TRUE(Near(LabelAt("AnchorT/left/food/Label")->color, c.foodColor));
        EXPECT_TRUE(driver().ExpectText(At("AnchorT/left/food/Label"), std::to_string(c.food)));
    }
    // One floor holds 25: 24 stay black and the people tip stays away, 25 are red and show it.
    ASSERT_EQ(run.GetHouseMaxPeoplenNum(), 25);
    for (int total : {24, 25}) {
        SCOPED_TRACE(total);
        // The totals have to rise from 24 to 25, since FillTo cannot take survivors away.
        FillTo(total);
        MainUI::Instance().UpdataTop();
        EXPECT_TRUE(Near(LabelAt("AnchorT/right/people/Label")->color, total < 25 ? kBlack : kRed));
        ASSERT_TRUE(driver().Press(At("AnchorT/right/people"), 2));
        EXPECT_EQ(driver().IsShown(At("AnchorT/right/people/info")), total >= 25);
    }
}

TEST_F(MainUITest, DangerColoursAndTideDays) {
    struct Shade {
        int pct;
        engine::Color color;
    };
    const engine::Color green(0, 1, 0.1764706f, 1), orange(1, 0.5764706f, 0, 1);
    // Pairs on both sides of the two bounds: green up to 19, orange from 20 to 89, red from 90.
    // DangerColor is static and depends on the percentage given here, so it is checked before any
    // run exists.
    for (const Shade& s :
         std::vector<Shade>{{0, green}, {19, green}, {20, orange}, {89, orange}, {90, kRed}, {100, kRed}}) {
        EXPECT_TRUE(Near(MainUI::DangerColor(s.pct), s.color)) << s.pct;
    }
    StartRun();
    // Without a guard the danger reads 100, as on arrival; a posted guard lets the days be tried
    // in the guarded state.
    PostGuard();
    for (int day : {1, 5, 6, 7, 12, 18, 19}) {
        SCOPED_TRACE(day);
        Game().day = day;
        MainUI::Instance().UpdateDanger();
        // The expected percentage comes from the run, so this checks how the HUD shows the danger
        // and not how it is worked out.
        const int pct = Game().GetSafeHouseDangerPct();
        EXPECT_TRUE(driver().ExpectText(At("AnchorBL/damageLabel"), "危险值:" + std::to_string(pct) + "%"));
        EXPECT_TRUE(Near(LabelAt("AnchorBL/damageLabel")->color, MainUI::DangerColor(pct)));
        // Of these days 6, 12 and 18 divide by 6 and show the tide label; 1, 5, 7 and 19 hide it,
        // which covers the days just before and after a tide.
        EXPECT_EQ(driver().IsShown(At("AnchorBL/shichaoLabel")), day % 6 == 0);
    }
    // With a guard the defence hint rests at its own size.
    auto* hint = driver().FindAny(At("AnchorB/right/Button2/Sprite"));
    EXPECT_FALSE(hint->GetComponent<engine::TweenScale>()->enabled());
    // Stopping the tween alone could leave the sprite at whatever size the pulse had reached, so
    // the scale must be back at exactly 1 too.
    EXPECT_EQ(hint->transform()->localScale().x, 1.0f);
}

// A survivor is busy when on duty, holding action points or out with a team that has nights left,
// and is counted once even if two of these hold.
TEST_F(MainUITest, BusyCountsTeamsOutAndWorkersOnce) {
    StartRun();
    GameData& run = Game();
    // Taken once and kept as a local list, so the indexes stay fixed while the cases below make
    // these survivors busy. Indexes 0 to 3 are used, hence the check for at least four.
    auto idle = run.GetNullTaskHeroList();
    ASSERT_GE(idle.size(), 4u);
    struct Case {
        const char* what;
        std::function<void()> setup;
        int busy;
    };
    // The cases build on each other and must run in this order. The first survivor has both marks
    // but adds 1, the second makes 2, and the team of two makes 4. The last team has Day 0 and
    // adds nothing; counting its one member would give 5.
    const std::vector<Case> cases = {
        {"nobody", [] {}, 0},
        {"one on duty with action points too",
         [&] {
             idle[0]->State = HState_Oduty;
             idle[0]->AP = 2;
         },
         1},
        {"one with action points only", [&] { idle[1]->AP = 1; }, 2},
        {"a team of two with a night to go",
         [&] {
             auto t = std::make_shared<TaskData>();
             t->HeroIDList = {idle[2]->ID, idle[3]->ID};
             t->Day = 1;
             run.TaskDataList.push_back(t);
         },
         4},
        {"a team with no nights left",
         [&] {
             auto t = std::make_shared<TaskData>();
             t->HeroIDList = {idle[2]->ID};
             t->Day = 0;
             run.TaskDataList.push_back(t);
         },
         4},
    };
    for (const Case& c : cases) {
        c.setup();
        MainUI::Instance().UpdataTop();
        EXPECT_TRUE(driver().ExpectText(At("AnchorT/right/task/Label"), std::to_string(c.busy))) << c.what;
    }
}

// Up to day 5 the mission map opens only with a guard posted; from day 6 it opens either way. Days
// 5 and 6 are tried with and without one to fix the boundary.
TEST_F(MainUITest, MapButtonNeedsAGuardForTheFirstFiveDays) {
    StartRun();
    struct Case {
        int day;
        bool guard;
        bool opens;
    };
    for (const Case& c :
         std::vector<Case>{{5, false, false}, {5, true, true}, {6, false, true}, {6, true, true}}) {
        SCOPED_TRACE(std::to_string(c.day) + (c.guard ? " guarded" : " unguarded"));
        engine::LogCapture log;
        // Cleared in each case, because the guard posted by the case before would otherwise still
        // stand.
        ClearGuards();
        if (c.guard) PostGuard();
        Game().day = c.day;
        ASSERT_TRUE(driver().Tap(At("AnchorB/right/Button1")));
        driver().Step(2);
        const bool opened = driver().IsShown(kMap);
        EXPECT_EQ(opened, c.opens);
        // The map's type is looked at only if it opened, since a closed map says nothing about
        // this tap.
        EXPECT_TRUE(!opened || MapUI::Instance().type == 1) << "the day map";
        // Set only by an active toast whose text and red colour both match, so a hidden toast or
        // another message does not count as a refusal.
        bool refused = false;
        if (engine::GameObject* toasts = driver().FindAny(kToasts)) {
            for (engine::Transform* child : toasts->transform()->children()) {
                auto* label = child->GetComponent<engine::UILabel>();
                if (child->gameObject()->activeSelf() && label != nullptr &&
                    label->text == Language::GetLanguage(Language::shouweiTip) && Near(label->color, kRed))
                    refused = true;
            }
        }
        // A tap gives exactly one of two answers: the map without a refusal, or a refusal without
        // the map.
        EXPECT_EQ(refused, !c.opens);
        if (opened) {
            driver().RunFor(0.5);
            ASSERT_TRUE(driver().Tap(std::string(kMap) + "/type1/close"));
        }
        // A refusal still on screen would be found by the next case, which may expect the map and
        // no refusal.
        driver().RunFor(4.5);  // the toasts go
    }
}

// The refusal is seen, not only made: red text rises over the upper half of the screen and stays
// readable for as long as a player needs to read it.
TEST_F(MainUITest, TheMissionRefusalToastIsDrawnInRed) {
    StartRun();
    // Day 1 without a guard is a case in which the mission button refuses, which brings up the
    // toast.
    ClearGuards();
    Game().day = 1;
    driver().RunFor(1.0);
    ASSERT_TRUE(driver().Screenshot(ShotFile("toast-before.png")));
    const ShotPixels before = ShotPixels::Load(ShotFile("toast-before.png"));
    ASSERT_GT(before.width(), 0);
    // The band the toast rises through: from the middle to 300 units above it. The red words carry
    // a near-black outline, so they read over light art as well as over the night sky.
    const int top = before.height() / 2 - 340;
    const int bottom = before.height() / 2 + 30;
    // Both colours are counted before the tap, because the scene may already hold some red and
    // dark pixels in this band. The later shots must exceed these counts by a margin. In a shot
    // 720 rows high, the band runs from row 20 to row 390.
    const size_t redBefore = before.Near(0, top, before.width(), bottom, 255, 0, 0);
    const size_t inkBefore = before.Near(0, top, before.width(), bottom, 0, 0, 0, 20);
    ASSERT_TRUE(driver().Tap(At("AnchorB/right/Button1")));
    // The waits add up, so the shots are taken about 0.3 s and 1.8 s after the tap. The file names
    // use the wait times ten, giving toast-after-3.png and toast-after-15.png.
    for (double wait : {0.3, 1.5}) {
        SCOPED_TRACE(wait);
        driver().RunFor(wait);
        const std::string file = ShotFile("toast-after-" + std::to_string(static_cast<int>(wait * 10)) + ".png");
        ASSERT_TRUE(driver().Screenshot(file));
        const ShotPixels after = ShotPixels::Load(file);
        EXPECT_GT(after.Near(0, top, after.width(), bottom, 255, 0, 0), redBefore + 150);
        EXPECT_GT(after.Near(0, top, after.width(), bottom, 0, 0, 0, 20), inkBefore + 300);
    }
}

// The end-of-day question is modal and shows it: the HUD behind goes dark, a tap beside the box
// reaches nothing behind it and leaves the box up.
TEST_F(MainUITest, TheEndDayQuestionDimsTheHudAndKeepsTapsOffIt) {
    StartRun();
    // The question comes up only when nobody guards; with a guard, End Day would start the night
    // at once.
    ClearGuards();
    driver().RunFor(1.0);
    ASSERT_TRUE(driver().Screenshot(ShotFile("box-before.png")));
    const ShotPixels before = ShotPixels::Load(ShotFile("box-before.png"));
    const std::string box = "UIRoot_uipkg/Camera/UIParent/MessageBoxUI/";
    ASSERT_TRUE(driver().Tap(At("AnchorBL/nextDay")));
    ASSERT_TRUE(driver().RunUntilShown(box + "ButtonCancle", 20));
    driver().RunFor(0.5);
    ASSERT_TRUE(driver().Screenshot(ShotFile("box-open.png")));
    const ShotPixels open = ShotPixels::Load(ShotFile("box-open.png"));
    ASSERT_GT(open.width(), 0);
    // The top left corner, far from the box: darker by a good margin.
    auto brightness = [](const ShotPixels& shot) {
        // Averages the sum of three colour bytes, so the result lies between 0 and 765. It takes
        // every third pixel in the top left quarter of the width and height: 107 by 60 samples in
        // a 1280 by 720 shot. A shot without pixels would give 0/0, which fails the comparison
        // below instead of passing it.
        double sum = 0;
        int n = 0;
        for (int y = 0; y < shot.height() / 4; y += 3)
            for (int x = 0; x < shot.width() / 4; x += 3) {
                const uint32_t p = shot.At(x, y);
                sum += (p & 0xff) + ((p >> 8) & 0xff) + ((p >> 16) & 0xff);
                ++n;
            }
        return sum / n;
    };
    // A corner averaging 300 before has to fall below 180 under the dim.
    EXPECT_LT(brightness(open), brightness(before) * 0.6);
    // A tap on the HUD's mission button, under the dim: the box takes it and stays.
    EXPECT_FALSE(driver().Tap(At("AnchorB/right/Button1")));
    driver().Step(2);
    EXPECT_TRUE(driver().IsShown(box + "ButtonCancle"));
    EXPECT_FALSE(driver().IsShown(kMap));
    ASSERT_TRUE(driver().Tap(box + "ButtonCancle"));
}

// Follows one End Day through refusal, night and next day. The sound counts add up over the whole
// test, so they show whether the night was started, and how often.
TEST_F(MainUITest, EndDayAsksWithoutAGuardAndStartsTheNightOnce) {
    StartRun();
    engine::LogCapture log;
    ClearGuards();
    ASSERT_TRUE(driver().Tap(At("AnchorBL/nextDay")));
    ASSERT_TRUE(driver().RunUntilShown("UIRoot_uipkg/Camera/UIParent/MessageBoxUI/ButtonCancle", 20));
    EXPECT_TRUE(driver().ExpectText("UIRoot_uipkg/Camera/UIParent/MessageBoxUI/infoLabel",
                                    Language::GetLanguage(Language::nexttip)));
    ASSERT_TRUE(driver().Tap("UIRoot_uipkg/Camera/UIParent/MessageBoxUI/ButtonCancle"));
    // A full second passes before looking, so that a night started with a delay would be noticed
    // as well.
    driver().RunFor(1.0);
    EXPECT_EQ(driver().Sounds().CountOf("night_eff_soundpkg"), 0u) << "declining changes nothing";
    EXPECT_FALSE(driver().IsShown(kFade));

    // With a guard it goes at once; a second tap during the fade starts nothing more.
    PostGuard();
    ASSERT_TRUE(driver().Tap(At("AnchorBL/nextDay")));
    driver().Step(2);  // the clip arrives from the asset cache
    EXPECT_EQ(driver().Sounds().CountOf("night_eff_soundpkg"), 1u);
    EXPECT_TRUE(driver().IsShown(kFade));
    // The night screen has to be built by the time it is opened; this message would show that the
    // order was wrong.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "NightUI.Open: screen not built"));
    EXPECT_FALSE(driver().Tap(At("AnchorBL/nextDay"))) << "the fade's cover takes the second tap";
    driver().RunFor(0.7);
    EXPECT_EQ(driver().Sounds().CountOf("night_eff_soundpkg"), 1u);
    EXPECT_EQ(driver().Sounds().CountOf("night_time_soundpkg"), 1u);
    // The night view of the map is up, once, and the night above it; both close at the next day.
    EXPECT_TRUE(driver().IsShown(std::string(kMap) + "/type2"));
    int maps = 0;
    // Adds 1 for each direct child named MapUI, so a second map opened on top of the first is
    // caught even though it would look the same.
    for (engine::Transform* child : driver().FindAny("UIRoot_uipkg/Camera/UIParent")->transform()->children())
        maps += child->gameObject()->name() == "MapUI";
    EXPECT_EQ(maps, 1);
    EXPECT_TRUE(driver().IsShown("UIRoot_uipkg/Camera/UIParent/NightUI/TimeLabel"));
    // The test closes both screens itself instead of playing the night through to morning.
    NightUI::Instance().CloseUI();
    MapUI::Instance().CloseUI();
    driver().RunFor(0.5);

    // The next day's refresh lets End Day act again and announces a new room kind after 0.6 s.
    Game().day = 2;
    // DayWhilt uses up this flag: it is already false when the call returns, although the toast
    // comes later.
    MainUI::Instance().bShowNewHouse = true;
    MainUI::Instance().DayWhilt();
    EXPECT_FALSE(MainUI::Instance().bShowNewHouse);
    EXPECT_TRUE(driver().ExpectText(At("AnchorT/Label"), "天数:2"));
    // Just past the 0.6 s delay of the announcement.
    driver().RunFor(0.7);
    bool announced = false;
    for (engine::Transform* child : driver().FindAny(kToasts)->transform()->children()) {
        auto* label = child->GetComponent<engine::UILabel>();
        if (label && label->text == Language::GetLanguage(Language::kejianshexinfangjian)) announced = true;
    }
    EXPECT_TRUE(announced);
    // The guard is still posted, so no question comes up, and the clip's count goes from 1 to 2.
    ASSERT_TRUE(driver().Tap(At("AnchorBL/nextDay")));
    driver().Step(2);
    EXPECT_EQ(driver().Sounds().CountOf("night_eff_soundpkg"), 2u);
}

TEST_F(MainUITest, StoreTipsShowOnPressWithTheDailyGain) {
    StartRun();
    GameData& run = Game();
    // A recreation room with two survivors of morale 7 and 8 and a dead one still listed.
    auto room = std::make_shared<HouseData>();
    room->ID = 77;
    room->HouseType = EHouseType_recreation;
    FillTo(run.GetHeroTotleNum() + 2);
    // FillTo has just added two survivors at the end of the list, so the last two entries are the
    // new ones.
    auto a = run.HeroDataList[run.HeroDataList.size() - 2];
    auto b = run.HeroDataList.back();
    a->Att[3] = 7;
    b->Att[3] = 8;
    // The last id matches no survivor and must add nothing to the gain.
    room->HeroIDList = {a->ID, b->ID, 999999};
    run.HouseDataList.push_back(room);
    // Below the cap, so the tip explains the store; at the cap, further down, the full-store text
    // takes its place.
    run.happy = 10;

    ASSERT_TRUE(driver().Press(At("AnchorT/left/happy"), 2));
    EXPECT_TRUE(driver().IsShown(At("AnchorT/left/happy/info")));
    // Morale 7 + 8 is 15, and 15 / 10 in whole numbers is 1, the remainder being dropped.
    EXPECT_TRUE(driver().ExpectText(At("AnchorT/left/happy/info/num"), "每天+1"));
    EXPECT_TRUE(driver().ExpectText(At("AnchorT/left/happy/info/Label"),
                                    "士气：由娱乐室产出。\n建造房间、楼层和制作陷阱都要消耗士气。"));
    // Morale-doubling leader: 30 / 10.
    run.LaderIndex = 3;
    run.happy = run.GetMaxGoodsNum();
    ASSERT_TRUE(driver().Press(At("AnchorT/left/happy"), 2));
    EXPECT_TRUE(driver().ExpectText(At("AnchorT/left/happy/info/num"), "每天+3"));
    EXPECT_TRUE(
        driver().ExpectText(At("AnchorT/left/happy/info/Label"), Language::GetLanguage(Language::fullTip)));
    // The tip fades by itself.
    driver().RunFor(4.0);
    EXPECT_FALSE(driver().IsShown(At("AnchorT/left/happy/info")));

    // No kitchen: food gains nothing; power only shows its tip.
    ASSERT_TRUE(driver().Press(At("AnchorT/left/food"), 2));
    EXPECT_TRUE(driver().ExpectText(At("AnchorT/left/food/info/num"), "每天+0"));
    ASSERT_TRUE(driver().Press(At("AnchorT/left/power"), 2));
    EXPECT_TRUE(driver().IsShown(At("AnchorT/left/power/info")));
}

TEST_F(MainUITest, EnglishCaptionsAndTheOutgoingStaffRow) {
    StartRun(3);
    EXPECT_TRUE(driver().ExpectText(At("AnchorT/right/task"), Language::GetLanguage(Language::renwu)));
    // A literal caption pins the words in the language table; the comparisons made through
    // GetLanguage only show that the panel uses the right entry.
    EXPECT_TRUE(driver().ExpectText(At("AnchorBL/nextDay/Label"), "End Day"));
    EXPECT_TRUE(driver().ExpectText(At("AnchorT/left/power"), "Power"));
    EXPECT_TRUE(driver().ExpectText(At("AnchorT/right/people/info/Label"), Language::GetLanguage(814)));
    EXPECT_EQ(Language::GetLanguage(Language::outTip), "Outgoing staff");
    EXPECT_TRUE(driver().ExpectText(At("AnchorT/Label"), "Day: 1"));
    EXPECT_TRUE(driver().ExpectText(At("AnchorBL/damageLabel"), "Danger: 100%"));
    driver().Screenshot(ShotFile("hud-main-en.png"));
}

TEST_F(MainUITest, ARunWithoutSurvivorsOpensGameOver) {
    StartRun();
    engine::LogCapture log;
    // Takes the first panel down, so that the one created below is built from the emptied run.
    main_->CleanGame();
    driver().Step(2);
    // Built again on a run whose survivors are all gone.
    Game().HeroDataList.clear();
    Game().day = 4;
    if (PanelManager* manager = PanelManager::Instance()) manager->CreatePanel(EUILogicType::MainUI);
    // The HUD itself still comes up on an empty run, and the game over panel follows within 10
    // frames.
    ASSERT_TRUE(driver().RunUntilShown(At("AnchorT/Label"), 40));
    EXPECT_TRUE(driver().RunUntilShown(kGameOver, 10));
}

// The MainUI singleton outlives its panel, so a refresh can arrive when there is nothing to draw
// on and has to return quietly.
TEST_F(MainUITest, RefreshesDoNothingWithoutThePanel) {
    StartRun();
    main_->CleanGame();
    driver().Step(2);
    engine::LogCapture log;
    MainUI::Instance().UpdataTop();
    MainUI::Instance().UpdateDanger();
    MainUI::Instance().DayWhilt();
    // A danger reading would log its dangelvalue line, so an empty log also shows that
    // UpdateDanger stopped before taking one.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(MainUITest, AMissingChildIsReportedAndSkipped) {
    StartRun();
    engine::GameObject* danger = driver().FindAny(At("AnchorBL/damageLabel"));
    ASSERT_NE(danger, nullptr);
    // Taken out of the tree first, so the path stops leading to the label regardless of when the
    // destruction takes effect.
    danger->transform()->SetParent(nullptr);
    engine::Destroy(danger);
    driver().Step();
    engine::LogCapture log;
    // Set before the refresh, so that Expected already accepts the line when it is logged.
    allowed_ = "MainUI: no AnchorBL/damageLabel in the panel";
    // 6 divides by 6, so the tide label must show. That gives the refresh something visible to do
    // besides the missing label.
    Game().day = 6;
    MainUI::Instance().UpdateDanger();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "MainUI: no AnchorBL/damageLabel in the panel"));
    EXPECT_TRUE(driver().IsShown(At("AnchorBL/shichaoLabel"))) << "the rest of the refresh still runs";
}
