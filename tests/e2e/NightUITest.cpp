#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/Seam.h"
#include "engine/core/DefaultRandom.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "engine/core/ScriptedRandom.h"
#include "engine/core/Transform.h"
#include "engine/io/Settings.h"
#include "engine/render/DrawCommand.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "flow/GameRun.h"
#include "flow/GameplayScreens.h"
#include "flow/LogicMainScene.h"
#include "screens/EventUI.h"
#include "screens/NightUI.h"
#include "tables/Language.h"
#include "tests/e2e/GameFixture.h"
#include "tests/e2e/ShotPixels.h"
#include "ui/PopWordUI.h"
#include "world/GameData.h"
#include "world/GameEventManager.h"
#include "world/HeroData.h"
#include "world/HouseData.h"
#include "world/MapDataManager.h"
#include "world/MapSceneData.h"
#include "world/PassiveNight.h"
#include "world/TaskData.h"
#include "world/WorldTypes.h"

namespace {

const std::string kNight = "UIRoot_uipkg/Camera/UIParent/NightUI/";
const std::string kHud = "UIRoot_uipkg/Camera/UIParent/MainUI/";
const std::string kFade = "UIRoot_uipkg/Camera/UIParent/ChangeDayEffectUI";

std::string At(const std::string& path) { return kNight + path; }
const std::string kMap = "UIRoot_uipkg/Camera/UIParent/MapUI/";

// What of a command shows on the screen: its box cut by its clip; empty when nothing shows.
engine::DrawRect Shown(const engine::DrawCommand& c) {
    engine::DrawRect r = c.rect;
    if (!c.clipped) return r;
    const float x0 = std::max(r.x, c.clip.x);
    const float y0 = std::max(r.y, c.clip.y);
    const float x1 = std::min(r.x + r.w, c.clip.x + c.clip.w);
    const float y1 = std::min(r.y + r.h, c.clip.y + c.clip.h);
    return engine::DrawRect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
bool Meet(const engine::DrawRect& a, const engine::DrawRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
// The shown box of everything the object drew (its own commands only); false when it drew nothing.
bool ShownBox(const engine::DrawList& list, const std::string& object, engine::DrawRect& out) {
    bool found = false;
    for (const engine::DrawCommand& c : list.commands) {
        if (c.object != object || c.color.a <= 0.01f) continue;
        const engine::DrawRect r = Shown(c);
        if (r.w <= 0 || r.h <= 0) continue;
        if (found) {
            out.Enclose(r);
        } else {
            out = r;
            found = true;
        }
    }
    return found;
}

GameData& Game() { return GameData::Instance(); }

std::string L(int id) { return Language::GetLanguage(id); }

const std::string kEvent = "UIRoot_uipkg/Camera/UIParent/EventUI/";
const std::string kBattle = "UIRoot_uipkg/Camera/UIParent/BattleUI";

}  // namespace

// The night screen on a run started as the title starts one, reached from the HUD's End Day and
// tapped through the driver.
class NightUITest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::Random::Seed(7101u);
        ASSERT_TRUE(LaunchToTitle(screenWidth_, screenHeight_));
        main_ = LogicMainScene::MainScene();
        ASSERT_NE(main_, nullptr);
    }
    void TearDown() override {
        random_.reset();
        GameFixture::TearDown();
    }

    void StartRun(int language = 1) {
        engine::Settings::SetInt(Language::LanguageTag, language);
        Language::Type = language;
        ChooseNewGame(1, 1);
        PopWordUI::Instance().Open();
        main_->StartGame(1);
        ASSERT_TRUE(GameRun::Instance().Live());
        ASSERT_TRUE(driver().RunUntilShown(kHud + "AnchorT/Label", 40));
        driver().Step(2);
        Seam<WorldScreens>::Set(&GameplayScreens::Instance());
        // Only the values a test queues are scripted; every other draw comes from the seeded source.
        random_ = std::make_unique<engine::ScriptedRandom>(engine::Random::source());
    }

    // A defender strong enough that the shelter's danger is 0.
    void StrongGuard() {
        auto defence = Game().GetDefenceHouseData();
        ASSERT_NE(defence, nullptr);
        auto idle = Game().GetNullTaskHeroList();
        ASSERT_FALSE(idle.empty());
        idle.front()->Att[0] = 9000;
        idle.front()->SetState(HState_Defence, defence->ID);
        defence->HeroIDList.push_back(idle.front()->ID);
    }

    // A team of one survivor on its way to the first point of the map that is not the shelter.
    std::shared_ptr<TaskData> Send(int nth, int type, int day, int attack) {
        std::shared_ptr<MapSceneData> point;
        int seen = 0;
        for (const auto& s : MapDataManager::Instance().MapSceneDataList) {
            if (s->BSafeHouse || s->ID == 93 || s->ID == GameData::HospitalSceneID) continue;
            if (seen++ == nth) {
                point = s;
                break;
            }
        }
        EXPECT_NE(point, nullptr);
        if (!point) return nullptr;
        auto hero = Game().GetHeroDataByID(Game().AddAHero());
        hero->Att[0] = attack * 2;
        auto task = std::make_shared<TaskData>(point->ID, type);
        task->Day = day;
        task->SetHeroList({hero->ID});
        Game().AddTask(task);
        return task;
    }

    // A scout team of one (the `nth` point out) ambushed on its way while the shelter holds: the night's
    // clock has run out and its rescue call is due. Null, with the failure recorded, when a step fails.
    std::shared_ptr<TaskData> AmbushedScout(int nth, int language = 1) {
        StartRun(language);
        StrongGuard();
        auto team = Send(nth, ETask_See, 1, 0);
        if (!team || HasFatalFailure()) return nullptr;
        EndDay();
        random_->Queue(0);  // the ambush roll fails
        if (HasFatalFailure()) return nullptr;
        if (!ClockEnds()) {
            ADD_FAILURE() << "the night's clock did not run out";
            return nullptr;
        }
        return team;
    }

    // End Day on the HUD, until the night's clock is built.
    void EndDay() {
        ASSERT_TRUE(driver().Tap(kHud + "AnchorBL/nextDay"));
        ASSERT_TRUE(driver().WaitFor("the night panel", [] { return engine::GameObject::Find(kNight + "TimeLabel"); },
                                     80));
    }
    void RunToNext() { ASSERT_TRUE(driver().RunUntilShown(At("AnchorB/Next"), 200)); }
    // Steps until pred holds; the frames stepped, or -1 after maxFrames.
    int FramesUntil(const std::function<bool()>& pred, int maxFrames) {
        for (int n = 0; n <= maxFrames; ++n) {
            if (pred()) return n;
            driver().Step();
        }
        return -1;
    }
    // Runs the clock out: true once it reads 07:00 and the night's steps have begun.
    bool ClockEnds() {
        return driver().RunUntil([] { return NightUI::Instance().CheckState >= 0; }, 200);
    }

    // The night list's entries in order, shown ones only: name and plain text.
    std::vector<std::string> Entries() {
        std::vector<std::string> out;
        engine::GameObject* grid = engine::GameObject::Find(kNight + "EventGrid");
        if (grid == nullptr) return out;
        for (engine::Transform* child : grid->transform()->children()) {
            if (!child->gameObject()->activeSelf() || child->gameObject()->pendingDestroy()) continue;
            out.push_back(child->gameObject()->name() + " " +
                          driver().PlainText(kNight + "EventGrid/" + child->gameObject()->name() + "/Label"));
        }
        return out;
    }

    bool Expected(const std::string& message) const override {
        return message.rfind("dangelvalue=", 0) == 0 || (!allowed_.empty() && message == allowed_);
    }
    // One more error line a test provokes on purpose.
    std::string allowed_;

    // The event dialog is up (of that type and expedition), or gone.
    ::testing::AssertionResult EventShown(int type, const std::shared_ptr<TaskData>& task = nullptr) {
        auto up = driver().RunUntilShown(kEvent + "info", 40);
        if (!up) return up;
        if (EventUI::Instance().Type != type) return ::testing::AssertionFailure() << "event " << EventUI::Instance().Type;
        if (task && EventUI::Instance().taskData != task) return ::testing::AssertionFailure() << "another expedition";
        return ::testing::AssertionSuccess();
    }
    bool EventGone() { return driver().FindAny(kEvent + "info") == nullptr; }
    // The playback runs to its end and its return action.
    ::testing::AssertionResult PlayBattle() {
        ::testing::AssertionResult shown = driver().RunUntilShown(kBattle + "/battle", 40);
        if (!shown) return shown;
        return driver().WaitFor("the playback ends", [this] { return driver().FindAny(kBattle + "/battle") == nullptr; },
                                2400);
    }

    int screenWidth_ = engine::TestDriver::kScreenWidth;
    int screenHeight_ = engine::TestDriver::kScreenHeight;
    LogicMainScene* main_ = nullptr;
    std::unique_ptr<engine::ScriptedRandom> random_;
};

TEST_F(NightUITest, TheClockStartsASecondAfterTheBuildAndAQuietNightEndsWithNext) {
    StartRun();
    StrongGuard();
    EndDay();
    random_->Queue(1);  // the attack draw at danger 0 misses
    random_->ClearRequests();
    EXPECT_TRUE(driver().ExpectText(At("TimeLabel"), "01:00"));
    EXPECT_FALSE(driver().IsShown(At("AnchorB/Next")));
    EXPECT_FALSE(driver().IsShown(At("noEvent")));
    EXPECT_FALSE(driver().IsShown(At("item")));
    for (const char* page : {"taskinfo", "taskinfo2", "taskinfo3", "taskfail", "safebattle"})
        EXPECT_FALSE(driver().IsShown(At(page))) << page;
    driver().Step(31);
    EXPECT_TRUE(driver().ExpectText(At("TimeLabel"), "01:00")) << "the clock waits a second";
    ASSERT_GE(FramesUntil([&] { return driver().LabelText(At("TimeLabel")) != "01:00"; }, 4), 0);
    // 160 game minutes per second: five a frame.
    EXPECT_TRUE(driver().ExpectText(At("TimeLabel"), "01:05"));
    driver().Step();
    EXPECT_TRUE(driver().ExpectText(At("TimeLabel"), "01:10"));
    driver().Step(9);
    EXPECT_TRUE(driver().ExpectText(At("TimeLabel"), "01:55"));
    driver().Step();
    EXPECT_TRUE(driver().ExpectText(At("TimeLabel"), "02:00"));
    // 02:00 to 07:00 is 60 frames; the clock ends on the frame after that.
    driver().Step(60);
    EXPECT_TRUE(driver().ExpectText(At("TimeLabel"), "07:00"));
    EXPECT_EQ(NightUI::Instance().CheckState, -1);
    EXPECT_EQ(driver().Sounds().CountOf("night_bg_soundpkg"), 0u);
    driver().Step();
    EXPECT_EQ(NightUI::Instance().CheckState, 0);
    EXPECT_EQ(NightUI::Instance().time, 9999);
    driver().Step();
    auto music = driver().Sounds().PlaysOf("night_bg_soundpkg");
    ASSERT_EQ(music.size(), 1u);
    EXPECT_FLOAT_EQ(music[0].volume, 0.8f);
    EXPECT_TRUE(music[0].loop);
    // One step a frame: events, countdown, results, shelter, end.
    const int steps[] = {1, 2, 3, 4, 5};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(NightUI::Instance().CheckState, steps[i]) << i;
        EXPECT_FALSE(driver().IsShown(At("AnchorB/Next")));
        driver().Step();
    }
    EXPECT_EQ(NightUI::Instance().CheckState, 5);
    EXPECT_TRUE(driver().IsShown(At("AnchorB/Next")));
    EXPECT_TRUE(driver().ExpectText(At("AnchorB/Next/Label"), L(193)));
    EXPECT_TRUE(driver().IsShown(At("noEvent")));
    EXPECT_TRUE(driver().ExpectText(At("noEvent"), L(151)));
    EXPECT_EQ(Entries(), std::vector<std::string>{});
    EXPECT_TRUE(EventGone());
    // The night's only draw was the attack's.
    ASSERT_EQ(random_->requests().size(), 1u);
    EXPECT_EQ(random_->requests()[0].min, 0);
    EXPECT_EQ(random_->requests()[0].max, 10);
}

TEST_F(NightUITest, NextChangesTheDayOnceAfterTheFade) {
    StartRun();
    StrongGuard();
    auto scout = Send(2, ETask_See, 1, 5000);
    ASSERT_TRUE(scout);
    const int scoutId = scout->HeroIDList[0];
    EndDay();
    random_->Queue(1);
    RunToNext();
    const std::filesystem::path slot = SlotPath();
    ASSERT_TRUE(driver().Tap(At("AnchorB/Next")));
    EXPECT_FALSE(driver().IsShown(At("AnchorB/Next")));
    EXPECT_FALSE(driver().Tap(At("AnchorB/Next"))) << "Next goes once tapped";
    EXPECT_TRUE(driver().IsShown(kFade));
    EXPECT_EQ(Game().day, 1) << "the day changes after the fade has begun";
    EXPECT_TRUE(driver().WaitFor("the change of day", [] { return Game().day == 2; }, 24));
    driver().Step(2);
    EXPECT_EQ(engine::GameObject::Find(kNight + "TimeLabel"), nullptr) << "the night panel closed";
    EXPECT_TRUE(std::filesystem::exists(slot));
    EXPECT_EQ(engine::Settings::GetInt("day1"), 2);
    EXPECT_EQ(driver().Sounds().CountOf("bg1_soundpkg"), 1u);
    EXPECT_TRUE(driver().ExpectText(kHud + "AnchorT/Label", "天数:2"));
    // The team came home.
    EXPECT_TRUE(Game().TaskDataList.empty());
    EXPECT_EQ(Game().GetHeroDataByID(scoutId)->State, HState_null);
    driver().RunFor(2.0);
    EXPECT_EQ(Game().day, 2) << "one day per Next";
    // The HUD takes End Day again.
    ASSERT_TRUE(driver().Tap(kHud + "AnchorBL/nextDay"));
    EXPECT_TRUE(driver().WaitFor("the second night", [] { return engine::GameObject::Find(kNight + "TimeLabel"); },
                                 80));
}

TEST_F(NightUITest, OpenWhileTheNightIsUpStartsANewNightOnANewPanel) {
    StartRun();
    StrongGuard();
    EndDay();
    engine::Ref<engine::GameObject> first(engine::GameObject::Find(kNight.substr(0, kNight.size() - 1)));
    ASSERT_TRUE(first);
    driver().Step(16);
    NightUI::Instance().Open();
    driver().Step(2);
    engine::GameObject* second = engine::GameObject::Find(kNight.substr(0, kNight.size() - 1));
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(first) << "the first panel is gone";
    int panels = 0;
    for (engine::Transform* child : second->transform()->parent()->children())
        panels += child->gameObject()->name() == "NightUI";
    EXPECT_EQ(panels, 1);
    // The dropped panel's late end left the handles of the new one, and its timer starts nothing.
    ASSERT_TRUE(NightUI::Instance().TimeLabel);
    EXPECT_EQ(NightUI::Instance().gameObject.get(), second);
    driver().Step(24);
    EXPECT_TRUE(driver().ExpectText(At("TimeLabel"), "01:00"));
    random_->Queue(1);
    RunToNext();

    // Closed and opened again in one frame: the closing panel goes, the new one keeps its handles.
    engine::Ref<engine::GameObject> closing(second);
    NightUI::Instance().CloseUI();
    NightUI::Instance().Open();
    ASSERT_TRUE(driver().WaitFor("a third panel", [&] {
        return !closing && engine::GameObject::Find(kNight.substr(0, kNight.size() - 1)) != nullptr;
    }, 8));
    driver().Step();
    ASSERT_TRUE(NightUI::Instance().TimeLabel);
    EXPECT_TRUE(driver().ExpectText(At("TimeLabel"), "01:00"));
    EXPECT_EQ(NightUI::Instance().CheckState, -1);
    random_->Queue(1);
    RunToNext();
    EXPECT_TRUE(driver().Tap(At("AnchorB/Next")));
    EXPECT_TRUE(driver().WaitFor("the change of day", [] { return Game().day == 2; }, 24));
}

// Two teams due tonight and one a night later: the countdown, then a result every 0.4 s, in the
// expeditions' order; the one still out shows nothing. The task name and "team" are joined by a
// blank only in English.
class NightResultsTest : public NightUITest, public ::testing::WithParamInterface<int> {};

TEST_P(NightResultsTest, ResultsComeOneEveryFourTenthsOfASecond) {
    StartRun(GetParam());
    StrongGuard();
    auto search = Send(0, ETask_Search, 1, 5000);
    auto later = Send(1, ETask_See, 2, 5000);
    auto scout = Send(2, ETask_See, 1, 5000);
    ASSERT_TRUE(search && later && scout);
    EndDay();
    random_->Queue(1);  // no attack
    ASSERT_TRUE(ClockEnds());
    driver().Step(2);  // events, then the countdown
    EXPECT_EQ(NightUI::Instance().CheckState, 2);
    EXPECT_EQ(search->Day, 0);
    EXPECT_EQ(later->Day, 1);
    EXPECT_EQ(scout->Day, 0);
    EXPECT_EQ(search->ResultType, ETaskResult_Success);
    EXPECT_EQ(Entries(), std::vector<std::string>{});
    // 0.4 s is thirteen frames of 1/32 s; the team still out costs one frame.
    EXPECT_EQ(FramesUntil([&] { return Entries().size() == 1; }, 40), 13);
    EXPECT_EQ(FramesUntil([&] { return Entries().size() == 2; }, 40), 14);
    EXPECT_EQ(FramesUntil([&] { return driver().IsShown(At("AnchorB/Next")); }, 40), 15);
    EXPECT_FALSE(driver().IsShown(At("noEvent")));
    const std::string sp = GetParam() == 3 ? " " : "";
    auto line = [&](const std::shared_ptr<TaskData>& t) {
        return std::to_string(t->SceneID) + " " + t->GetTaskName() + sp + L(7) + ":" + sp +
               MapDataManager::Instance().GetSceneData(t->SceneID)->GetName() + " " + L(1080);
    };
    EXPECT_EQ(Entries(), (std::vector<std::string>{line(search), line(scout)}));
    auto* icon = driver().FindAny(At("EventGrid/" + std::to_string(search->SceneID) + "/icon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetComponent<engine::UISprite>()->spriteName, "safe");
    EXPECT_FALSE(driver().IsShown(At("EventGrid/" + std::to_string(search->SceneID) + "/attacked")));
}

INSTANTIATE_TEST_SUITE_P(Languages, NightResultsTest, ::testing::Values(1, 3));

// Result entries open their report once; the morale roll comes with scouting and search reports.
TEST_F(NightUITest, ReportPagesShowOnceWithTheirMoraleRolls) {
    StartRun();
    Game().PlayerName = "Ann";
    StrongGuard();
    auto search = Send(0, ETask_Search, 1, 5000);
    auto scout = Send(2, ETask_See, 1, 5000);
    auto call = Send(3, ETask_Call, 1, 5000);
    ASSERT_TRUE(search && scout && call);
    EndDay();
    random_->Queue(1);
    RunToNext();
    const std::string searchEntry = "EventGrid/" + std::to_string(search->SceneID) + "/bg";
    const int happy = Game().happy;

    // Search: the lead line, what was found, the first closing tip, and a morale bonus (roll 1 of
    // 0..9, then 11 of 8..14).
    random_->ClearRequests();
    random_->Queue({0, 1, 11});
    ASSERT_TRUE(driver().Tap(At(searchEntry)));
    EXPECT_TRUE(driver().IsShown(At("taskinfo2")));
    EXPECT_FALSE(driver().IsShown(At(searchEntry))) << "the entry is hidden once tapped";
    const std::string point = MapDataManager::Instance().GetSceneData(search->SceneID)->GetName();
    EXPECT_EQ(driver().LabelText(At("taskinfo2/tip1")),
              "[000000]" + L(11) + " [84360D]" + point + "[000000] " + L(19));
    EXPECT_TRUE(driver().ExpectText(At("taskinfo2/titleLabel"), L(8)));
    EXPECT_TRUE(driver().ExpectText(At("taskinfo2/resultLabel"), search->GetTaskName() + L(9)));
    EXPECT_TRUE(driver().ExpectText(At("taskinfo2/nameLabel"), L(10) + "  Ann"));
    EXPECT_TRUE(driver().ExpectText(At("taskinfo2/teamname"), search->GetTeamHeroName()));
    EXPECT_EQ(driver().IsShown(At("taskinfo2/info/3")), search->food_num > 0);
    if (search->food_num > 0) {
        EXPECT_TRUE(driver().ExpectText(At("taskinfo2/info/3"), "+" + std::to_string(search->food_num)));
    }
    EXPECT_EQ(driver().IsShown(At("taskinfo2/info/2")), search->metal_num > 0);
    driver().Step();
    int icons = 0;
    for (engine::Transform* child : driver().FindAny(At("taskinfo2/Grid"))->transform()->children())
        icons += !child->gameObject()->pendingDestroy();
    EXPECT_EQ(icons, static_cast<int>(search->EquipIdList.size()));
    EXPECT_TRUE(driver().ExpectText(At("taskinfo2/ps"), Language::GetLanguage(Language::psTipStr[0])));
    EXPECT_TRUE(driver().IsShown(At("taskinfo2/happytip")));
    EXPECT_TRUE(driver().ExpectText(At("taskinfo2/happytip"), L(18)));
    EXPECT_TRUE(driver().ExpectText(At("taskinfo2/happytip/Label"), "11"));
    EXPECT_EQ(Game().happy, happy + 11);
    // The draws in their order: the closing tip, the roll, the bonus.
    ASSERT_EQ(random_->requests().size(), 3u);
    EXPECT_EQ(random_->requests()[0].max, 6);
    EXPECT_EQ(random_->requests()[1].max, 10);
    EXPECT_EQ(random_->requests()[2].min, 8);
    EXPECT_EQ(random_->requests()[2].max, 15);
    EXPECT_FALSE(driver().Tap(At(searchEntry))) << "a report is shown once";
    ASSERT_TRUE(driver().Tap(At("taskinfo2/okbtn")));
    EXPECT_TRUE(driver().ExpectText(At("taskinfo2/okbtn/Label"), L(210)));
    for (const char* page : {"taskinfo", "taskinfo2", "taskinfo3", "taskfail", "safebattle"})
        EXPECT_FALSE(driver().IsShown(At(page))) << page;

    // Scouting: no bonus on a roll of 2.
    random_->Queue(2);
    ASSERT_TRUE(driver().Tap(At("EventGrid/" + std::to_string(scout->SceneID) + "/bg")));
    EXPECT_TRUE(driver().IsShown(At("taskinfo")));
    EXPECT_FALSE(driver().IsShown(At("taskinfo2")));
    EXPECT_FALSE(driver().IsShown(At("taskinfo/happytip")));
    EXPECT_EQ(Game().happy, happy + 11);
    const bool people = MapDataManager::Instance().GetSceneData(scout->SceneID)->people_num != 0;
    EXPECT_EQ(driver().IsShown(At("taskinfo/info/1")), people);
    EXPECT_TRUE(driver().ExpectText(At("taskinfo/nohero"), L(people ? 14 : 13)));
    ASSERT_TRUE(driver().Tap(At("taskinfo/okbtn")));

    // Recruiting: the recruits by name, or the failure page with the reason when nobody came.
    ASSERT_TRUE(driver().Tap(At("EventGrid/" + std::to_string(call->SceneID) + "/bg")));
    if (call->CallHeroIDList.empty()) {
        EXPECT_TRUE(driver().IsShown(At("taskfail")));
        EXPECT_FALSE(driver().IsShown(At("taskfail/herotip")));
    } else {
        EXPECT_TRUE(driver().IsShown(At("taskinfo3")));
        EXPECT_TRUE(driver().ExpectText(At("taskinfo3/resultLabel"), call->GetTaskName() + L(9) + "!!"));
        driver().Step();
        std::vector<std::string> names;
        for (engine::Transform* child : driver().FindAny(At("taskinfo3/Grid"))->transform()->children())
            if (!child->gameObject()->pendingDestroy())
                names.push_back(child->Find("Label")->GetComponent<engine::UILabel>()->text);
        std::vector<std::string> want;
        for (int id : call->CallHeroIDList) want.push_back(Game().GetHeroDataByID(id)->GetName());
        EXPECT_EQ(names, want);
    }
}

// Two teams ambushed: their calls wait in the list and the night waits for both; a declined call
// brings the list back, and only the last one lets the night go on, 0.3 s later.
TEST_F(NightUITest, RescueCallsHoldTheNightUntilTheListIsEmpty) {
    StartRun();
    StrongGuard();
    auto first = Send(0, ETask_See, 1, 0);
    auto second = Send(2, ETask_See, 1, 0);
    ASSERT_TRUE(first && second);
    EndDay();
    random_->Queue({0, 0});  // both ambush rolls fail
    ASSERT_TRUE(ClockEnds());
    driver().Step();
    const std::string a = std::to_string(first->SceneID);
    const std::string b = std::to_string(second->SceneID);
    const std::string call = first->GetTaskName() + L(7) + L(53) + " " + L(1081);
    EXPECT_EQ(Entries(), (std::vector<std::string>{a + " " + call, b + " " + call}));
    EXPECT_TRUE(driver().IsShown(At("EventGrid/" + a + "/attacked")));
    EXPECT_TRUE(driver().ExpectText(At("EventGrid/" + a + "/icon/Label"), "1"));
    EXPECT_EQ(driver().FindAny(At("EventGrid/" + a + "/icon"))->GetComponent<engine::UISprite>()->spriteName, "task");
    driver().RunFor(1.0);
    EXPECT_EQ(NightUI::Instance().CheckState, 0) << "the night waits for the calls";

    ASSERT_TRUE(driver().Tap(At("EventGrid/" + a + "/bg")));
    EXPECT_FALSE(driver().IsShown(At("EventGrid")));
    ASSERT_TRUE(EventShown(Event_TeamRescue, first));
    ASSERT_TRUE(driver().Tap(kEvent + "info/cancle"));  // the rescue declined
    EXPECT_TRUE(driver().IsShown(At("EventGrid")));
    driver().RunFor(1.0);
    EXPECT_EQ(NightUI::Instance().CheckState, 0) << "one call is still open";
    EXPECT_EQ(Entries(), std::vector<std::string>{b + " " + call});

    ASSERT_TRUE(driver().Tap(At("EventGrid/" + b + "/bg")));
    ASSERT_TRUE(EventShown(Event_TeamRescue, second));
    random_->Queue({1, 0, 0});  // no attack; both teams fail again in the countdown
    ASSERT_TRUE(driver().Tap(kEvent + "info/cancle"));
    driver().Step(8);
    EXPECT_EQ(NightUI::Instance().CheckState, 0);
    EXPECT_TRUE(driver().WaitFor("the night goes on", [] { return NightUI::Instance().CheckState > 0; }, 4));
    RunToNext();
    EXPECT_EQ(first->ResultType, ETaskResult_Fail);
    ASSERT_EQ(Entries().size(), 2u);
    EXPECT_EQ(driver().FindAny(At("EventGrid/" + a + "/icon"))->GetComponent<engine::UISprite>()->spriteName,
              "taskfail");

    // The failure report lists the team.
    ASSERT_TRUE(driver().Tap(At("EventGrid/" + a + "/bg")));
    EXPECT_TRUE(driver().IsShown(At("taskfail")));
    const std::string point = MapDataManager::Instance().GetSceneData(first->SceneID)->GetName();
    EXPECT_TRUE(driver().ExpectText(At("taskfail/titleLabel"), point + " " + L(8)));
    EXPECT_TRUE(driver().ExpectText(At("taskfail/resultLabel"), first->GetTaskName() + L(55)));
    EXPECT_TRUE(driver().IsShown(At("taskfail/herotip")));
    driver().Step();
    std::vector<std::string> names;
    for (engine::Transform* child : driver().FindAny(At("taskfail/Grid"))->transform()->children())
        if (!child->gameObject()->pendingDestroy())
            names.push_back(child->Find("Label")->GetComponent<engine::UILabel>()->text);
    EXPECT_EQ(names, std::vector<std::string>{Game().GetHeroDataByID(first->HeroIDList[0])->GetName()});
    EXPECT_FALSE(driver().IsShown(At("taskfail/item"))) << "the template stays hidden";
}

// A rescue call centres the map on the ambushed team; once the call is answered the map is back
// where the night showed it, not left over the team's district.
TEST_F(NightUITest, TheMapComesBackWhereItWasAfterARescueCall) {
    auto far = AmbushedScout(2);
    ASSERT_TRUE(far);
    driver().Step();
    const std::string id = std::to_string(far->SceneID);
    ASSERT_EQ(Entries().size(), 1u);
    engine::GameObject* info = driver().FindAny("UIRoot_uipkg/Camera/UIParent/MapUI/map/info");
    ASSERT_NE(info, nullptr);
    const engine::Vector3 before = info->transform()->localPosition();

    ASSERT_TRUE(driver().Tap(At("EventGrid/" + id + "/bg")));
    ASSERT_TRUE(EventShown(Event_TeamRescue, far));
    driver().RunFor(0.7);
    const engine::Vector3 centred = info->transform()->localPosition();
    EXPECT_GT(std::abs(centred.x - before.x) + std::abs(centred.y - before.y), 50.0f)
        << "the map shows the team's district behind the call";
    ASSERT_TRUE(driver().Tap(kEvent + "info/cancle"));  // the call answered: the night goes on
    driver().RunFor(0.7);
    info = driver().FindAny("UIRoot_uipkg/Camera/UIParent/MapUI/map/info");
    ASSERT_NE(info, nullptr);
    const engine::Vector3 after = info->transform()->localPosition();
    EXPECT_NEAR(after.x, before.x, 0.5f);
    EXPECT_NEAR(after.y, before.y, 0.5f);
}

// An ambushed team's alarm badge sits beside its car and its head count, not over them.
TEST_F(NightUITest, TheAmbushBadgeSitsBesideTheCar) {
    auto far = AmbushedScout(2);
    ASSERT_TRUE(far);
    driver().Step(2);
    ASSERT_EQ(Entries().size(), 1u);
    const engine::DrawList list = driver().Draw();
    std::string marker;
    for (const engine::DrawCommand& c : list.commands) {
        const std::string tail = "/task/attacked";
        if (c.object.size() > tail.size() && c.object.ends_with(tail)) marker = c.object.substr(0, c.object.size() - 9);
    }
    ASSERT_FALSE(marker.empty()) << "no alarm badge drawn";
    engine::DrawRect badge{};
    engine::DrawRect car{};
    engine::DrawRect count{};
    ASSERT_TRUE(ShownBox(list, marker + "/attacked", badge));
    ASSERT_TRUE(ShownBox(list, marker, car));
    ASSERT_TRUE(ShownBox(list, marker + "/Label", count));
    EXPECT_FALSE(Meet(badge, car)) << "the badge covers the car";
    EXPECT_FALSE(Meet(badge, count)) << "the badge covers the head count";
    EXPECT_GE(badge.w, 20.0f) << "the badge is too small to read";
}

// The longest entry of the night list, an English ambush with its rescue link, shows whole on its
// row: shrunk onto one line, and (with the window font's wider Latin letters, 0.12 em more each)
// ending before the alarm mark at the row's end.
TEST_F(NightUITest, AnEnglishAmbushEntryShowsWholeBeforeItsMark) {
    auto far = AmbushedScout(2, 3);
    ASSERT_TRUE(far);
    driver().Step(2);
    ASSERT_EQ(Entries().size(), 1u);
    const std::string row = At("EventGrid/" + std::to_string(far->SceneID) + "/");
    const engine::DrawList list = driver().Draw();
    std::string drawn;
    float end = 0;
    for (const engine::DrawCommand& c : list.commands) {
        if (c.object != row + "Label" || c.kind != engine::DrawCommand::Kind::Text) continue;
        drawn += c.text;
        float widened = c.rect.w;
        for (unsigned char ch : c.text)
            if (ch < 0x80) widened += 0.12f * static_cast<float>(c.fontSize);
        end = std::max(end, c.rect.x + widened);
    }
    EXPECT_EQ(drawn, driver().PlainText(row + "Label")) << "words are dropped";
    EXPECT_NE(drawn.find(Language::GetLanguage(1081)), std::string::npos) << drawn;
    engine::DrawRect mark{};
    ASSERT_TRUE(ShownBox(list, row + "attacked", mark));
    EXPECT_LE(end, mark.x) << "the text runs under the alarm mark";
}

// A call whose expedition is gone by the time it is tapped is reported, and the night goes on.
TEST_F(NightUITest, ACallForAMissingExpeditionIsLoggedAndSkipped) {
    auto lost = AmbushedScout(0);
    ASSERT_TRUE(lost);
    driver().Step();
    const std::string id = std::to_string(lost->SceneID);
    ASSERT_EQ(Entries().size(), 1u);
    Game().TaskDataList.clear();
    allowed_ = "NightUI.TaskAttackedClick: no expedition for entry " + id;
    engine::LogCapture log;
    random_->Queue(1);  // no attack
    ASSERT_TRUE(driver().Tap(At("EventGrid/" + id + "/bg")));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, allowed_));
    driver().Step(2);
    EXPECT_TRUE(EventGone());
    EXPECT_TRUE(driver().IsShown(At("EventGrid")));
    RunToNext();
    EXPECT_EQ(Entries(), std::vector<std::string>{});
}

// The shelter attack stops the night on the event dialog; once it is fought the night lists the
// shelter's report.
TEST_F(NightUITest, TheShelterAttackAddsItsReport) {
    StartRun();
    StrongGuard();
    Game().day = 6;  // a tide night: the shelter is attacked
    EndDay();
    ASSERT_TRUE(ClockEnds());
    driver().Step();
    ASSERT_TRUE(EventShown(Event_SafeHouseBattle));
    driver().RunFor(1.0);
    EXPECT_EQ(NightUI::Instance().CheckState, 0) << "the night waits for the dialog";
    ASSERT_TRUE(driver().Tap(kEvent + "info/go"));
    ASSERT_TRUE(PlayBattle());
    RunToNext();
    EXPECT_EQ(Entries(), std::vector<std::string>{"safe " + L(163) + " " + L(1080)});
    EXPECT_EQ(driver().FindAny(At("EventGrid/safe/icon"))->GetComponent<engine::UISprite>()->spriteName, "safe");
    EXPECT_FALSE(driver().IsShown(At("noEvent")));

    random_->Queue(77);
    ASSERT_TRUE(driver().Tap(At("EventGrid/safe/bg")));
    EXPECT_TRUE(driver().IsShown(At("safebattle")));
    EXPECT_FALSE(driver().IsShown(At("EventGrid/safe")));
    EXPECT_TRUE(driver().ExpectText(At("safebattle/1"), L(1001)));
    EXPECT_TRUE(driver().ExpectText(At("safebattle/1/Label"), "0"));
    EXPECT_TRUE(driver().ExpectText(At("safebattle/2/Label"), "0"));
    EXPECT_TRUE(driver().ExpectText(At("safebattle/3/Label"), "77"));
    EXPECT_TRUE(driver().ExpectText(At("safebattle/resultLabel"), L(185)));
    EXPECT_TRUE(driver().ExpectText(At("safebattle/tip1"), L(187)));
    const engine::Color c = driver().FindAny(At("safebattle/resultLabel"))->GetComponent<engine::UILabel>()->color;
    EXPECT_NEAR(c.r * 255, 54, 0.01);
    EXPECT_NEAR(c.g * 255, 102, 0.01);
    EXPECT_NEAR(c.b * 255, 14, 0.01);
    ASSERT_TRUE(driver().Tap(At("safebattle/okbtn")));
    EXPECT_FALSE(driver().IsShown(At("safebattle")));
}

// The shelter's report carries the seal of its outcome: a lost battle never shows the success seal.
TEST_F(NightUITest, TheShelterReportSealMatchesTheOutcome) {
    struct Case {
        bool guarded;  // by one strong guard; nobody otherwise
        bool won;
        const char* seal;
    };
    bool first = true;
    for (const Case& c : {Case{true, true, "stamp_ok"}, Case{false, false, "stamp_fail"}}) {
        SCOPED_TRACE(c.seal);
        if (!first) {
            ASSERT_TRUE(LaunchToTitle(screenWidth_, screenHeight_));
            main_ = LogicMainScene::MainScene();
            ASSERT_NE(main_, nullptr);
        }
        first = false;
        StartRun();
        if (c.guarded) StrongGuard();
        Game().day = 6;
        ASSERT_TRUE(driver().Tap(kHud + "AnchorBL/nextDay"));
        // Nobody on guard: the day ends once the question is answered.
        if (!c.guarded) {
            const std::string confirm = "UIRoot_uipkg/Camera/UIParent/MessageBoxUI/ButtonConfim";
            ASSERT_TRUE(driver().RunUntilShown(confirm, 20));
            ASSERT_TRUE(driver().Tap(confirm));
        }
        ASSERT_TRUE(driver().WaitFor("the night panel", [] { return engine::GameObject::Find(kNight + "TimeLabel"); },
                                     80));
        ASSERT_TRUE(ClockEnds());
        ASSERT_TRUE(EventShown(Event_SafeHouseBattle));
        ASSERT_TRUE(driver().Tap(kEvent + "info/go"));
        ASSERT_TRUE(PlayBattle());
        RunToNext();
        ASSERT_EQ(GameEventManager::Instance().bSafeHouseAttackedSuccess, c.won);
        ASSERT_TRUE(driver().Tap(At("EventGrid/safe/bg")));
        ASSERT_TRUE(driver().IsShown(At("safebattle/stamp")));
        EXPECT_EQ(driver().FindAny(At("safebattle/stamp"))->GetComponent<engine::UISprite>()->spriteName, c.seal);
        random_.reset();
    }
}

// The night drawn at 16:9 and 4:3: the list of results and the shelter's report, then a report page.
class NightUIShotTest : public NightUITest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    NightUIShotTest() {
        screenWidth_ = GetParam().first;
        screenHeight_ = GetParam().second;
    }
};

TEST_P(NightUIShotTest, TheNightListAndAReportAreDrawn) {
    StartRun(screenWidth_ == 1280 ? 1 : 3);  // simplified Chinese at 16:9, English at 4:3
    Game().PlayerName = "Ann";
    StrongGuard();
    Game().day = 6;
    auto search = Send(0, ETask_Search, 1, 5000);
    Send(2, ETask_See, 1, 5000);
    auto call = Send(3, ETask_Call, 1, 5000);
    ASSERT_TRUE(search && call);
    EndDay();
    ASSERT_TRUE(ClockEnds());
    ASSERT_TRUE(EventShown(Event_SafeHouseBattle));
    ASSERT_TRUE(driver().Tap(kEvent + "info/go"));
    ASSERT_TRUE(PlayBattle());
    RunToNext();
    driver().Step(4);
    const std::string size = std::to_string(screenWidth_) + "x" + std::to_string(screenHeight_);
    const std::string list = ShotFile("night-list-") + size + ".png";
    ASSERT_TRUE(driver().Screenshot(list));
    ShotPixels listShot = ShotPixels::Load(list);
    ASSERT_EQ(listShot.width(), screenWidth_);
    EXPECT_TRUE(listShot.Filled()) << list;

    random_->Queue({5, 0, 12});  // the last closing tip and a morale bonus of 12
    ASSERT_TRUE(driver().Tap(At("EventGrid/" + std::to_string(search->SceneID) + "/bg")));
    driver().Step(4);
    const std::string page = ShotFile("night-report-") + size + ".png";
    ASSERT_TRUE(driver().Screenshot(page));
    ShotPixels pageShot = ShotPixels::Load(page);
    EXPECT_TRUE(pageShot.Filled()) << page;
    EXPECT_GT(pageShot.Differing(listShot), static_cast<size_t>(screenWidth_ * screenHeight_ / 10));
    ASSERT_TRUE(driver().Tap(At("taskinfo2/okbtn")));
    ASSERT_TRUE(driver().Tap(At("EventGrid/safe/bg")));
    driver().Step(4);
    ASSERT_TRUE(driver().Screenshot(ShotFile("night-shelter-") + size + ".png"));
    ASSERT_TRUE(driver().Tap(At("safebattle/okbtn")));
    ASSERT_TRUE(driver().Tap(At("EventGrid/" + std::to_string(call->SceneID) + "/bg")));
    driver().Step(4);
    ASSERT_TRUE(driver().Screenshot(ShotFile("night-recruit-") + size + ".png"));
}

// The night's map stays in its own framed window: on the screen, beside the night list, and the
// shelter in view.
TEST_P(NightUIShotTest, TheMapStaysInItsWindowBesideTheList) {
    StartRun(3);
    StrongGuard();
    ASSERT_TRUE(Send(0, ETask_Search, 1, 5000));
    EndDay();
    driver().RunFor(1.0);  // the map's slide in
    const engine::DrawList list = driver().Draw();
    engine::DrawRect listPanel{};
    ASSERT_TRUE(ShownBox(list, At("listbg"), listPanel));
    const engine::DrawRect screen{0, 0, static_cast<float>(screenWidth_), static_cast<float>(screenHeight_)};
    auto inside = [&screen](const engine::DrawRect& r) {
        return r.x >= screen.x && r.y >= screen.y && r.x + r.w <= screen.w && r.y + r.h <= screen.h;
    };
    engine::DrawRect frame{};
    ASSERT_TRUE(ShownBox(list, kMap + "type2/window", frame)) << "the night map has a frame";
    EXPECT_TRUE(inside(frame)) << "the frame runs off the screen";
    EXPECT_FALSE(Meet(frame, listPanel)) << "the frame runs under the list";
    int drawn = 0;
    for (const engine::DrawCommand& c : list.commands) {
        if (c.object.rfind(kMap + "map/", 0) != 0 || c.color.a <= 0.01f) continue;
        const engine::DrawRect r = Shown(c);
        if (r.w <= 0 || r.h <= 0) continue;
        ++drawn;
        EXPECT_TRUE(inside(r)) << c.object << " leaves the screen";
        EXPECT_FALSE(Meet(r, listPanel)) << c.object << " is cut by the list";
    }
    EXPECT_GT(drawn, 10);
    engine::DrawRect shelter{};
    EXPECT_TRUE(ShownBox(list, kMap + "map/info/safe", shelter)) << "the shelter is out of the window";
}

// The night window at a screen size, with a number of maps opened past the three a run starts with.
class NightMapFitTest : public NightUITest,
                        public ::testing::WithParamInterface<std::tuple<std::pair<int, int>, int>> {
protected:
    NightMapFitTest() {
        screenWidth_ = std::get<0>(GetParam()).first;
        screenHeight_ = std::get<0>(GetParam()).second;
    }
};

TEST_P(NightMapFitTest, EveryOpenDistrictShowsWholeInTheWindow) {
    StartRun(1);
    StrongGuard();
    MapDataManager& maps = MapDataManager::Instance();
    for (int m = 1, added = 0; m <= 32 && added < std::get<1>(GetParam()); ++m) {
        if (maps.bMapOpen(m)) continue;
        maps.OpenMap(m);
        ++added;
    }
    ASSERT_TRUE(Send(0, ETask_Search, 1, 5000));
    EndDay();
    driver().RunFor(1.0);  // the map's slide in
    const engine::DrawList list = driver().Draw();
    engine::DrawRect frame{};
    ASSERT_TRUE(ShownBox(list, kMap + "type2/window", frame));
    for (int m : maps.MapOpenIDList) {
        const std::string ground = kMap + "map/info/" + std::to_string(m) + "/ground";
        auto c = std::find_if(list.commands.begin(), list.commands.end(),
                              [&ground](const engine::DrawCommand& d) { return d.object == ground; });
        ASSERT_NE(c, list.commands.end()) << "district " << m << " is not drawn";
        ASSERT_TRUE(c->clipped) << "district " << m << " is not clipped to the window";
        const engine::DrawRect& r = c->rect;
        const engine::DrawRect& window = c->clip;
        constexpr float kPixel = 0.5f;
        EXPECT_TRUE(r.x >= window.x - kPixel && r.y >= window.y - kPixel &&
                    r.x + r.w <= window.x + window.w + kPixel && r.y + r.h <= window.y + window.h + kPixel)
            << "district " << m << " at " << r.x << "," << r.y << " " << r.w << "x" << r.h << " is cut by the window "
            << window.x << "," << window.y << " " << window.w << "x" << window.h;
        EXPECT_TRUE(Meet(r, frame) && r.x >= frame.x && r.x + r.w <= frame.x + frame.w)
            << "district " << m << " runs past the frame";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, NightMapFitTest,
                         ::testing::Combine(::testing::Values(std::make_pair(1280, 720), std::make_pair(1024, 768)),
                                            ::testing::Values(0, 4, 32)));

INSTANTIATE_TEST_SUITE_P(Screens, NightUIShotTest,
                         ::testing::Values(std::make_pair(1280, 720), std::make_pair(1024, 768)));

// The night on the screen, with nothing to answer, goes through the rules in the same order as
// the passive night the run tests play: the same draws and the same outcome from the same state.
TEST_F(NightUITest, AQuietNightOnScreenPlaysAsThePassiveNight) {
    StartRun();
    StrongGuard();
    ASSERT_TRUE(Send(0, ETask_Search, 1, 5000) && Send(2, ETask_See, 1, 5000) && Send(3, ETask_Call, 1, 5000) &&
                Send(4, ETask_Search, 2, 5000));
    ASSERT_TRUE(Game().Save());
    struct Night {
        std::vector<std::string> draws;
        std::vector<uint8_t> run;
    };
    auto play = [&](const std::function<void()>& night) {
        random_.reset();
        engine::DefaultRandom seeded(2027u);
        engine::ScriptedRandom recorder(&seeded);
        night();
        Night out;
        for (const auto& r : recorder.requests())
            out.draws.push_back(std::to_string(r.min) + "," + std::to_string(r.max));
        out.run = Game().Serialize();
        return out;
    };
    const Night screen = play([&] {
        EndDay();
        RunToNext();
    });
    Game().Clear();
    MapDataManager::Instance().ClearData();
    GameEventManager::Instance().InitGame();
    ASSERT_TRUE(Game().Load());
    const Night passive = play([] { PassiveNight::Play(); });
    EXPECT_FALSE(passive.draws.empty());
    EXPECT_EQ(screen.draws, passive.draws);
    EXPECT_EQ(screen.run, passive.run);
}
