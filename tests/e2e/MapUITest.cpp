/*
 * Drives the world map screen end to end: a run is launched, the map is opened by HUD button,
 * garage button or direct call, and the widgets, logs and drawn output are compared with the run's
 * data. The fixture starts the run and offers helpers that find a point by map and id, hold it
 * under a finger and close the day map again. Game state sits in shared singletons, so tests set
 * stock, tasks or the day before the panel opens, or call the map's own update methods while it is
 * up. Requests to open the task choice end in a recorder owned by the fixture. Mode 1 is the day
 * map with taps and drags, mode 2 the night view without touch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/GlobalScripts.h"
#include "core/Seam.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/io/Settings.h"
#include "engine/render/DrawList.h"
#include "engine/testing/Finger.h"
#include "engine/testing/TapTarget.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "flow/GameRun.h"
#include "flow/LogicMainScene.h"
#include "flow/ShelterScene.h"
#include "flow/ShelterSceneManagers.h"
#include "scene/Garage.h"
#include "scene/HeroManager.h"
#include "scene/HouseManager.h"
#include "screens/MapUI.h"
#include "tables/Language.h"
#include "tests/e2e/GameFixture.h"
#include "tests/e2e/ShotPixels.h"
#include "ui/PopWordUI.h"
#include "ui/ScreenOpener.h"
#include "ui/UILogicBase.h"
#include "ui/UILogicManager.h"
#include "world/GameData.h"
#include "world/HeroData.h"
#include "world/HouseData.h"
#include "world/MapDataManager.h"
#include "world/MapSceneData.h"
#include "world/TaskData.h"
#include "world/WorldTypes.h"

namespace {

// Has no trailing slash because it is also looked up by itself, to tell whether the panel exists
// at all. kHud ends with one and is joined directly with what follows.
constexpr const char* kPanel = "UIRoot_uipkg/Camera/UIParent/MapUI";
constexpr const char* kHud = "UIRoot_uipkg/Camera/UIParent/MainUI/";
// The layout's own pan, which placing the map over the shelter starts from: the shelter's map
// just above the middle and a little right, its neighbours around it in view.
constexpr float kLayoutPanX = 60;
constexpr float kLayoutPanY = 40;

// Turns a path inside the map's panel into the full path the driver looks up: "type1/close"
// becomes "UIRoot_uipkg/Camera/UIParent/MapUI/type1/close".
std::string At(const std::string& path) {
    return std::string(kPanel) + "/" + path;
}

GameData& Game() {
    return GameData::Instance();
}

MapDataManager& Maps() {
    return MapDataManager::Instance();
}

// Stands in for the task choice: records what the map asks it to open.
class TaskChoiceRecorder : public UILogicBase {
public:
    // Expects exactly one int, the point's id. Another count or another type is recorded as -1, so
    // a malformed request shows up in the comparison with the expected ids instead of vanishing.
    void OpenWith(const std::vector<std::any>& args) override {
        const int* id = args.size() == 1 ? std::any_cast<int>(&args[0]) : nullptr;
        opened.push_back(id != nullptr ? *id : -1);
    }
    // Ids in the order of the requests. Nothing here clears the list, so within a test it keeps
    // growing and the expectations count from the start of that test.
    std::vector<int> opened;
};

}  // namespace

// The world map on a run started the way the title starts one, opened from the HUD and driven
// through the test driver.
class MapUITest : public GameFixture {
protected:
    // Brings up a run at the default size for the tests. Those that need another screen size call
    // Start again, which launches the game anew. A fatal failure in here makes gtest skip the test
    // body.
    void SetUp() override {
        GameFixture::SetUp();
        Start();
    }

    // The game launched on a screen of that size and a new run's HUD up, with one guard posted.
    void Start(int width = engine::TestDriver::kScreenWidth, int height = engine::TestDriver::kScreenHeight) {
        // A fixed seed makes the random draws of the new run repeat, so the tests meet the same
        // run each time.
        engine::Random::Seed(2718u);
        // The screen's size in UI units is kept once read: read it afresh for this screen.
        GlobalScripts::SetScreenWidth(0);
        GlobalScripts::SetScreenHeight(0);
        ASSERT_TRUE(LaunchToTitle(width, height));
        // The recorder is a member of the fixture, so the registered pointer stays valid for the
        // whole test body.
        UILogicManager::Register("ChoiceTaskUI", &choice_);
        // The stored setting and the live value are both set to 1, the language whose texts are
        // the simplified Chinese ones in the label test further down.
        engine::Settings::SetInt(Language::LanguageTag, 1);
        Language::Type = 1;
        Game().LoadIndex = 1;
        Game().FileName = "GameData1.byte";
        Game().LaderIndex = 1;
        Game().PlayerName = "Map";
        PopWordUI::Instance().Open();
        // The real shelter, with its garage.
        Seam<ShelterScene>::Set(&ShelterSceneManagers::Instance());
        LogicMainScene::MainScene()->CleanGame();
        LogicMainScene::MainScene()->StartGame(1);
        ASSERT_TRUE(GameRun::Instance().Live());
        ASSERT_TRUE(driver().RunUntilShown(std::string(kHud) + "AnchorT/Label", 40));
        HouseManager& hm = HouseManager::Instance();
        // The garage's button object appears some time after the HUD. Waiting for it here lets a
        // test take ActionObj without a check of its own on the garage.
        ASSERT_TRUE(driver().RunUntil([&] { return hm.garage && hm.garage->ActionObj; }, 200));
        driver().Step(2);
        // This is the one guard that the number on the shelter's marker is later compared with.
        PostGuard();
    }

    // Calling rfind with position 0 is a prefix test: "dangelvalue=" in the middle of a message
    // does not match. The class for maps with gaps widens this list.
    bool Expected(const std::string& message) const override { return message.rfind("dangelvalue=", 0) == 0; }

    // The HUD's map button, then the day map up.
    void OpenDayMap() {
        // Needs the HUD in reach and no map on top of it. It waits for the close button, which
        // belongs to the day map, so it cannot be used to wait for the night view.
        ASSERT_TRUE(driver().Tap(std::string(kHud) + "AnchorB/right/Button1"));
        ASSERT_TRUE(driver().RunUntilShown(At("type1/close"), 40));
        driver().RunFor(0.5);  // the open tween
    }

    // Works on the day map, as it taps that view's close button; the night view is closed through
    // CloseUI. It waits until the panel has left the tree rather than just being hidden, so the
    // next opening builds a new one. Objects found inside the old panel must not be used after
    // this.
    void CloseMap() {
        ASSERT_TRUE(driver().Tap(At("type1/close")));
        ASSERT_TRUE(driver().WaitFor(
            "the map's panel to go", [this] { return driver().FindAny(kPanel) == nullptr; }, 60));
    }

    // Point 23 of map 4 is looked up at "map/info/4/23" in the panel: the group carries the map's
    // number and the point its own id.
    std::string PointPath(const MapSceneData& s) const {
        return At("map/info/" + std::to_string(s.MapID) + "/" + std::to_string(s.ID));
    }

    // Points of the open maps that a finger reaches on the day map, the shelter's left out.
    std::vector<std::shared_ptr<MapSceneData>> ReachablePoints() {
        // The map must be open, since the answer depends on the current pan and screen size.
        // Points come in the order of the open maps, then of each map's list, so points[0] and
        // points[1] are stable picks. The shared pointers refer to the run's data and stay usable
        // after the map is closed.
        std::vector<std::shared_ptr<MapSceneData>> out;
        for (int m : Maps().MapOpenIDList) {
            for (const auto& s : Maps().GetSceneDataListByMapId(m)) {
                if (s->BSafeHouse) continue;
                const std::string path = PointPath(*s);
                auto target = engine::TapTarget::Widget(driver().FindAny(path), path);
                // A point whose widget has no place on the screen is dropped before the reach test
                // is asked.
                if (target.placed() && target.Reached()) out.push_back(s);
            }
        }
        return out;
    }

    // Holds the widget, checks while it is held, then lets go.
    void WhileHeld(const std::string& path, const std::function<void()>& check) {
        // The finger goes down, two frames pass so the map can react, and the check runs before
        // the release. A fatal assertion inside the check leaves just the lambda, so the finger is
        // still lifted. The release can count as a tap: on a stocked point without a team it asks
        // for the task choice.
        auto target = engine::TapTarget::Widget(driver().FindAny(path), path);
        ASSERT_TRUE(target.placed()) << path;
        ASSERT_TRUE(target.Reached());
        engine::Finger finger;
        finger.Down(target.point());
        driver().Step(2);
        check();
        finger.Up(target.point());
        driver().Step();
    }

    // The run's shelter moved to the first point of `map` (opened if it is not).
    void MoveShelterTo(int map) {
        // The map is opened first so that its points exist and its number is already in the list
        // copied further down. A map without points ends the helper before states[0] is read.
        Maps().OpenMap(map);
        auto states = Maps().GetSceneDataListByMapId(map);
        ASSERT_FALSE(states.empty());
        // The old mark is taken away before the new one is set. If the shelter already stands on
        // the first point of this map, the reverse order would leave it without its mark.
        if (auto old = Maps().GetSafeHouseData()) old->BSafeHouse = false;
        states[0]->BSafeHouse = true;
        states[0]->BSee = true;
        // The changed state goes back in through Apply, the way saved data would. The lists are
        // copied from the manager, and the one object moved is the local copy.
        MapDataManager::Saved saved;
        saved.SafeHouseID = states[0]->ID;
        saved.MapOpenIDList = Maps().MapOpenIDList;
        saved.MapSceneDataList = Maps().MapSceneDataList;
        Maps().Apply(std::move(saved));
    }

    TaskChoiceRecorder choice_;
};

// Covers the opening from the HUD, what the day map shows of the run, the first pan, and that the
// survivors move again once the panel is gone.
TEST_F(MapUITest, TheHudOpensTheDayMapOverTheShelterAndClosingWalksTheSurvivorsAgain) {
    OpenDayMap();
    EXPECT_TRUE(driver().IsShown(At("type1")));
    EXPECT_FALSE(driver().IsShown(At("type2")));
    EXPECT_TRUE(driver().FindAny(At("map"))->GetComponent<engine::UIPanel>()->clipping)
        << "the day map clips";
    // The figure is taken from the manager instead of being written here, so the test holds
    // whichever maps a new run starts with.
    EXPECT_TRUE(driver().ExpectText(At("type1/size"), std::to_string(Maps().GetOpenPct()) + "%"));
    EXPECT_FALSE(HeroManager::Instance().BUpdate) << "the shelter stands still under the map";
    // Goes over closed maps too: a closed map's group must be hidden, and an open one must hold an
    // object for each of its points.
    for (int m = 1; m <= 32; ++m) {
        const bool open = Maps().bMapOpen(m);
        EXPECT_EQ(driver().IsShown(At("map/info/" + std::to_string(m))), open) << "map " << m;
        if (!open) continue;
        for (const auto& s : Maps().GetSceneDataListByMapId(m))
            EXPECT_NE(driver().FindAny(PointPath(*s)), nullptr) << "point " << s->ID << " is named by its id";
    }
    // The shelter's marker stands on its point and counts the one guard; the map is panned over it.
    auto home = Maps().GetSafeHouseData();
    ASSERT_NE(home, nullptr);
    engine::GameObject* point = driver().FindAny(PointPath(*home));
    ASSERT_NE(point, nullptr);
    // The shelter's point carries no colour mark, as the separate marker "safe" stands there in
    // its place.
    EXPECT_FALSE(driver().IsShown(PointPath(*home) + "/type"));
    // World positions are compared because the marker and the point have different parents, so
    // their local positions are not measured from the same origin.
    const engine::Vector3 safe = driver().FindAny(At("map/info/safe"))->transform()->position();
    EXPECT_NEAR(safe.x, point->transform()->position().x, 0.01);
    EXPECT_NEAR(safe.y, point->transform()->position().y, 0.01);
    EXPECT_TRUE(driver().ExpectText(At("map/info/safe/Label"), "1"));
    // The pan is the layout's start minus twice the group's local place, and x is then clamped. A
    // group at x 0 and y 270 gives x 60 - 0 = 60 and y 40 - 540 = -500.
    const engine::Vector3 group =
        driver().FindAny(At("map/info/" + std::to_string(home->MapID)))->transform()->localPosition();
    const engine::Vector3 pan = driver().FindAny(At("map/info"))->transform()->localPosition();
    EXPECT_FLOAT_EQ(pan.x, std::min(std::max(kLayoutPanX - 2 * group.x, MapUI::kMinX), MapUI::kMaxX));
    EXPECT_FLOAT_EQ(pan.y, kLayoutPanY - 2 * group.y);

    CloseMap();
    EXPECT_TRUE(HeroManager::Instance().BUpdate);
}

// A stocked point without a team passes its id on when tapped. Once a team is there, the same tap
// does nothing and a hold shows who is in the team.
TEST_F(MapUITest, TappingAStockedPointAsksForTheTaskChoiceOnlyWithoutAnExpedition) {
    // Every point of the open maps holds food, so each can be tapped.
    for (int m : Maps().MapOpenIDList)
        for (const auto& s : Maps().GetSceneDataListByMapId(m)) s->food_num = 3;
    OpenDayMap();
    auto points = ReachablePoints();
    // Two points are needed, one to stay free and one to receive the team, and both must be in
    // reach without panning.
    ASSERT_GE(points.size(), 2u);
    const auto free = points[0];
    const auto busy = points[1];
    ASSERT_TRUE(driver().Tap(PointPath(*free)));
    // Comparing the whole list checks two things at once: the right id arrived, and one tap led to
    // one request.
    EXPECT_EQ(choice_.opened, std::vector<int>{free->ID});

    // A team out at a point: tapping it does nothing, holding it shows the team.
    auto team = Game().GetNullTaskHeroList();
    ASSERT_GE(team.size(), 2u);
    // The first member carries a pistol (weapon kind 2), the second goes unarmed.
    for (const auto& member : {team[0], team[1]}) member->EquipID2 = 0;
    // Both members had their weapon slot emptied just before, so the attack type rests on this
    // item alone. The item is added to the stock first and then worn; kind 2 leads to the badge
    // sprite "p2" expected below.
    ASSERT_TRUE(Game().AddEquipItem(20));
    Game().WearEquip(team[0]->ID, 20);
    ASSERT_EQ(team[0]->GetAttackType(), 2);
    auto task = std::make_shared<TaskData>(busy->ID, ETask_Search);
    task->SetHeroList({team[0]->ID, team[1]->ID});
    task->Day = 2;
    // The map is already open here, so putting the task in the list is not enough for this test:
    // AddTaskShow puts the marker on the standing panel. Tasks that exist before an opening get
    // theirs while the panel is built.
    Game().TaskDataList.push_back(task);
    MapUI::Instance().AddTaskShow(*task);
    driver().Step();
    EXPECT_TRUE(driver().IsShown(PointPath(*busy) + "/task"));
    EXPECT_TRUE(driver().ExpectText(PointPath(*busy) + "/task/Label", "2"));
    ASSERT_TRUE(driver().Tap(PointPath(*busy)));
    EXPECT_EQ(choice_.opened.size(), 1u) << "a point holds one expedition";

    WhileHeld(PointPath(*busy), [&] {
        EXPECT_TRUE(driver().IsShown(At("tasktip")));
        // The two tips exclude each other: a point with a team shows "tasktip", while "tip" is for
        // points without one.
        EXPECT_FALSE(driver().IsShown(At("tip")));
        EXPECT_TRUE(driver().ExpectText(At("tasktip/bg/title"), busy->GetName()));
        EXPECT_TRUE(driver().ExpectText(At("tasktip/bg/Grid/1/Label"), team[0]->GetName()));
        EXPECT_TRUE(driver().ExpectText(At("tasktip/bg/Grid/2/Label"), team[1]->GetName()));
        EXPECT_TRUE(driver().IsShown(At("tasktip/bg/Grid/1/Sprite")));
        const auto* badge = driver().FindAny(At("tasktip/bg/Grid/1/Sprite"))->GetComponent<engine::UISprite>();
        EXPECT_EQ(badge->spriteName, "p2");
        // The weapon badges are the UI kit's set, drawn as melee, pistol, rifle.
        EXPECT_EQ(badge->atlas, "BuildResData/ResUI/Atlas/common_atlaspkg");
        EXPECT_FALSE(driver().IsShown(At("tasktip/bg/Grid/2/Sprite"))) << "unarmed";
        // The team has two members and the grid five rows, so rows 3 to 5 must read as vacant and
        // carry no weapon badge.
        for (const char* empty : {"3", "4", "5"}) {
            EXPECT_TRUE(driver().ExpectText(At(std::string("tasktip/bg/Grid/") + empty + "/Label"),
                                            Language::GetLanguage(Language::kongque)));
            EXPECT_FALSE(driver().IsShown(At(std::string("tasktip/bg/Grid/") + empty + "/Sprite")));
        }
        EXPECT_TRUE(driver().ExpectText(At("tasktip/bg/task"),
                                        task->GetTaskName() + " " + Language::GetLanguage(Language::shengyu) +
                                            "2" + Language::GetLanguage(Language::tian)));
        // The tip follows the held point.
        const engine::Vector3 tip = driver().FindAny(At("tasktip"))->transform()->position();
        const engine::Vector3 mark = driver().FindAny(PointPath(*busy) + "/type")->transform()->position();
        EXPECT_NEAR(tip.x, mark.x, 0.01);
        EXPECT_NEAR(tip.y, mark.y, 0.01);
    });
    EXPECT_FALSE(driver().IsShown(At("tasktip"))) << "letting go hides the tip";
    // Still the single request from the free point: neither the tap nor the release after the hold
    // has added one for the busy point.
    EXPECT_EQ(choice_.opened.size(), 1u);
}

// Sets three points to item-only, unscouted and scouted, then holds them and the shelter in turn
// and compares marks, tips and tap requests.
TEST_F(MapUITest, EmptyItemOnlyAndUnscoutedPointsShowWhatIsKnown) {
    OpenDayMap();
    auto points = ReachablePoints();
    ASSERT_GE(points.size(), 3u);
    // The first opening serves just to find points in reach. The map is closed before their data
    // changes, so the next opening builds marks and tips from the new values.
    CloseMap();
    const auto itemOnly = points[0];
    const auto unscouted = points[1];
    const auto scouted = points[2];
    // Food, metal and people at zero with two items left: the point has something, yet nothing
    // that makes it a goal for a tap.
    itemOnly->food_num = itemOnly->metal_num = itemOnly->people_num = 0;
    itemOnly->item_num = 2;
    itemOnly->BSee = true;
    unscouted->BSee = false;
    unscouted->metal_num = 4;
    // The type picks the danger colour: 2 shows "red" and the text for danger, 1 on the scouted
    // point shows "yellow".
    unscouted->Type = 2;
    scouted->BSee = true;
    scouted->people_num = 1;
    scouted->food_num = 0;
    scouted->metal_num = 5;
    scouted->Type = 1;
    OpenDayMap();

    // Only equipment left counts as empty: no colour, no tap, but the tip on a hold.
    EXPECT_FALSE(driver().IsShown(PointPath(*itemOnly) + "/type"));
    // The tap itself must succeed, so the empty list that follows means the map ignored a touch
    // that was delivered.
    ASSERT_TRUE(driver().Tap(PointPath(*itemOnly)));
    EXPECT_TRUE(choice_.opened.empty());
    WhileHeld(PointPath(*itemOnly), [&] {
        EXPECT_TRUE(driver().IsShown(At("tip")));
        EXPECT_FALSE(driver().IsShown(At("tip/bg/2/info")));
        EXPECT_TRUE(driver().ExpectText(At("tip/bg/2/noinfo"), Language::GetLanguage(Language::anquanquyu)));
    });

    // Not scouted: the mark, the danger colour and ten question marks.
    EXPECT_TRUE(driver().IsShown(PointPath(*unscouted) + "/type/x"));
    auto* mark = driver().FindAny(PointPath(*unscouted) + "/type")->GetComponent<engine::UISprite>();
    EXPECT_EQ(mark->spriteName, "red");
    WhileHeld(PointPath(*unscouted), [&] {
        EXPECT_TRUE(driver().ExpectText(At("tip/bg/2/noinfo"), "？？？？？？？？？？"));
        EXPECT_TRUE(driver().ExpectText(At("tip/bg/1/type/Label"), Language::GetLanguage(Language::weixian)));
    });

    // Scouted with stock: the icons of what is there.
    EXPECT_FALSE(driver().IsShown(PointPath(*scouted) + "/type/x"));
    WhileHeld(PointPath(*scouted), [&] {
        // People 1 and metal 5 against food 0 give icons in slots 1 and 2 and leave slot 3 hidden.
        EXPECT_TRUE(driver().IsShown(At("tip/bg/2/info/1")));
        EXPECT_TRUE(driver().IsShown(At("tip/bg/2/info/2")));
        EXPECT_FALSE(driver().IsShown(At("tip/bg/2/info/3")));
        EXPECT_EQ(driver().FindAny(At("tip/bg/1/type"))->GetComponent<engine::UISprite>()->spriteName,
                  "yellow");
    });

    // The shelter: its own title and the safe-area line.
    auto home = Maps().GetSafeHouseData();
    // The shelter's point was left out of the reachable ones, but the day map pans over it on
    // opening. WhileHeld asserts that it can be touched.
    WhileHeld(PointPath(*home), [&] {
        EXPECT_TRUE(driver().ExpectText(At("tip/bg/title"), Language::GetLanguage(Language::anquanwuxiao)));
        EXPECT_TRUE(driver().ExpectText(At("tip/bg/2/noinfo"), Language::GetLanguage(Language::anquanquyu)));
    });
    // Letting go of a stocked point is a tap on it; the shelter takes none.
    EXPECT_EQ(choice_.opened, (std::vector<int>{unscouted->ID, scouted->ID}));
    ASSERT_TRUE(driver().Tap(PointPath(*home)));
    EXPECT_EQ(choice_.opened.size(), 2u) << "the shelter cannot be tapped";
}

// The night view slides in, shows points without colour marks or touch handlers, and a press on a
// point leads to nothing.
TEST_F(MapUITest, TheNightViewSlidesInAndTakesNoTouch) {
    for (int m : Maps().MapOpenIDList)
        for (const auto& s : Maps().GetSceneDataListByMapId(m)) s->food_num = 3;
    // Stock was put on the points first, so the missing response is due to the view and not to
    // empty points, which would ignore a tap in the day map as well.
    MapUI::Instance().Open(2);
    ASSERT_TRUE(driver().RunUntilShown(At("type2"), 40));
    EXPECT_FALSE(driver().IsShown(At("type1")));
    EXPECT_TRUE(driver().FindAny(At("map"))->GetComponent<engine::UIPanel>()->clipping)
        << "the night view keeps to its window left of the night list";
    // The slide must be looked at before time is run on: the tween is enabled while it moves and
    // switches itself off at its end, which the 0.6 seconds below pass.
    auto* pan = driver().FindAny(At("map/info"))->GetComponent<engine::TweenPosition>();
    ASSERT_NE(pan, nullptr);
    EXPECT_TRUE(pan->enabled());
    EXPECT_FLOAT_EQ(pan->from.x, -150);
    driver().RunFor(0.6);
    EXPECT_FALSE(pan->enabled()) << "the slide is over after 0.5 s";
    for (int m : Maps().MapOpenIDList) {
        for (const auto& s : Maps().GetSceneDataListByMapId(m)) {
            const std::string path = PointPath(*s);
            ASSERT_NE(driver().FindAny(path), nullptr) << path;
            EXPECT_FALSE(driver().IsShown(path + "/type")) << path;
            // The handler component itself must be absent on these points, which is stricter than
            // seeing no reaction to one press.
            EXPECT_EQ(driver().FindAny(path)->GetComponent<engine::UIEventListener>(), nullptr)
                << path << " has a handler";
        }
    }
    auto points = ReachablePoints();
    ASSERT_FALSE(points.empty());
    // The point was found in reach, so a missing tip cannot come from a finger that landed
    // elsewhere.
    ASSERT_TRUE(driver().Press(PointPath(*points[0]), 3));
    EXPECT_FALSE(driver().IsShown(At("tip")));
    EXPECT_TRUE(choice_.opened.empty());
}

// Each row sets the day and the claims, opens a new map and compares the hospital and power
// station markers with what the row expects.
TEST_F(MapUITest, MarkersFollowTheDayAndTheClaims) {
    struct Case {
        int day;
        int hospital;
        std::array<int, 3> power;
        bool hospitalShown;
        bool powerShown;
        // Expected visibility of stations 0 to 2. It is read just where powerShown is true, so the
        // values in the row for day 3 play no part.
        std::array<bool, 3> stations;
    };
    // The rows step over the days on which markers appear: none on day 3, power on day 4, the
    // hospital on day 5. A claim hides a single marker: {0, 1, 0} on day 4 hides station 1 and
    // leaves 0 and 2. On day 9 the three stations are claimed, yet their parent "p" stays shown.
    const std::vector<Case> cases = {
        {3, 0, {0, 0, 0}, false, false, {true, true, true}},
        {4, 0, {0, 1, 0}, false, true, {true, false, true}},
        {5, 0, {0, 0, 0}, true, true, {true, true, true}},
        {9, 1, {1, 1, 1}, false, true, {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("day " + std::to_string(c.day));
        Game().day = c.day;
        Game().HospitalTake = c.hospital;
        Game().PowerMTake = c.power;
        // The values are set before the opening, and the map is closed at the end of the pass, so
        // no row sees the markers of the one before.
        OpenDayMap();
        EXPECT_EQ(driver().IsShown(At("map/info/ph/h")), c.hospitalShown);
        EXPECT_EQ(driver().IsShown(At("map/info/ph/p")), c.powerShown);
        if (c.powerShown) {
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(driver().IsShown(At("map/info/ph/p/" + std::to_string(i))),
                          c.stations[static_cast<size_t>(i)])
                    << "station " << i;
        }
        CloseMap();
    }
}

// Moves the shelter to four maps and checks where the day map stands when it opens: x stops at a
// bound, y runs free.
TEST_F(MapUITest, TheDayMapPansOverTheShelterUpToItsBound) {
    struct Case {
        int map;
        float x;
        float y;
    };
    // Group x below -70 would pan past 140; y is not bounded.
    for (const Case& c : std::vector<Case>{{4, 140, -370}, {31, -390, 540}, {1, 60, -500}, {32, 140, 640}}) {
        SCOPED_TRACE("shelter on map " + std::to_string(c.map));
        // Done with the map closed, because the pan over the shelter is worked out on opening. On
        // map 32 the y of 640 comes from a group at y -300: 40 + 600.
        MoveShelterTo(c.map);
        OpenDayMap();
        const engine::Vector3 pan = driver().FindAny(At("map/info"))->transform()->localPosition();
        EXPECT_FLOAT_EQ(pan.x, c.x);
        EXPECT_FLOAT_EQ(pan.y, c.y);
        CloseMap();
    }
}

// The day map follows a finger's drag, from a point as from the ground between them, and stops
// where the land under the maps would leave the window; a drag that starts on a point is no tap.
TEST_F(MapUITest, TheDayMapIsDraggedWithinItsLandAndADragIsNoTap) {
    for (int m : Maps().MapOpenIDList)
        for (const auto& s : Maps().GetSceneDataListByMapId(m)) s->food_num = 3;
    OpenDayMap();
    // This pointer is held over the drags, which is fine as long as the same panel stays open; it
    // must not be kept past CloseMap.
    engine::Transform* info = driver().FindAny(At("map/info"))->transform();
    const engine::Vector3 before = info->localPosition();
    auto points = ReachablePoints();
    ASSERT_FALSE(points.empty());
    ASSERT_TRUE(driver().Drag(PointPath(*points[0]), {-120, 60}));  // left and up
    driver().Step(2);
    const engine::Vector3 dragged = info->localPosition();
    // The margin of 20 units tells a real pan from jitter without tying the test to the exact
    // ratio between finger and map.
    EXPECT_LT(dragged.x, before.x - 20) << "dragged left";
    EXPECT_GT(dragged.y, before.y + 20) << "dragged up";
    EXPECT_TRUE(choice_.opened.empty()) << "a drag from a point opened its task choice";
    // The land's drawn bounds, and the window's inside.
    auto bounds = [this](const std::string& path) {
        // Joins the rectangles of the draw commands made by one object. The first is copied, not
        // joined, since joining with the zero rectangle would stretch the result to the screen's
        // origin. An object that draws nothing yields zero size, which is why the window's width
        // is asserted before use.
        engine::DrawRect b{};
        bool any = false;
        for (const engine::DrawCommand& c : driver().Draw().commands) {
            if (c.object != path) continue;
            if (!any) {
                b = c.rect;
                any = true;
                continue;
            }
            b.Enclose(c.rect);
        }
        return b;
    };
    // Far past the land's edges, one way and the other: the land still fills the window.
    for (const engine::Vector2 by : {engine::Vector2{3000, -3000}, engine::Vector2{-3000, 3000}}) {
        // The first pass ends at (3640, -2600), far outside the screen, so it is the map's bound
        // and not the finger's range that stops the pan. The second starts from that bound and
        // runs to the opposite corner.
        driver().DragAt({640, 400}, {640 + by.x, 400 + by.y}, 12);
        driver().Step(2);
        const engine::DrawRect window = bounds(At("type1/window"));
        ASSERT_GT(window.w, 0.0f);
        const engine::DrawRect land = bounds(At("map/info/land"));
        // Up to 12 pixels of slack are allowed at each side: with the window at x 100, land
        // starting at 112 still passes and 113 fails.
        EXPECT_LE(land.x, window.x + 12) << "the void shows at the left";
        EXPECT_LE(land.y, window.y + 12) << "the void shows at the top";
        EXPECT_GE(land.x + land.w, window.x + window.w - 12) << "the void shows at the right";
        EXPECT_GE(land.y + land.h, window.y + window.h - 12) << "the void shows at the bottom";
    }
    CloseMap();
}

// Dragged as far as it goes each way, the day map keeps every open district whole in its window
// and brings them up to that edge of the window, at 16:9 and at 4:3.
TEST_F(MapUITest, TheDayMapIsDraggedUpToEachEdgeWithItsDistrictsWhole) {
    struct Way {
        const char* name;
        engine::Vector2 by;  // the finger's move, y up
    };
    const Way ways[] = {{"left", {-3000, 0}}, {"right", {3000, 0}}, {"down", {0, -3000}}, {"up", {0, 3000}}};
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        // Launches the game again for this size, so the layout is built for it and the earlier
        // pass leaves no pan behind.
        Start(width, height);
        OpenDayMap();
        for (const Way& way : ways) {
            SCOPED_TRACE(way.name);
            // Starts in the middle of the screen. At 1280x720 the drag to the left runs from (640,
            // 360) to (-2360, 360), which is more than the map can follow.
            const engine::Vector2 from{static_cast<float>(width) / 2, static_cast<float>(height) / 2};
            driver().DragAt(from, {from.x + way.by.x, from.y + way.by.y}, 12);
            driver().Step(2);
            // The open districts' drawn extent and the window they are clipped to.
            engine::DrawRect box{};
            engine::DrawRect window{};
            size_t drawn = 0;
            const std::string prefix = At("map/info/");
            for (const engine::DrawCommand& c : driver().Draw().commands) {
                // Picks the ground of each district: the path must lie under the map and end in
                // "/ground", which is 7 characters long. The size test comes before compare,
                // because for a shorter path size() - 7 would wrap round to a huge position and
                // compare would throw.
                if (c.object.rfind(prefix, 0) != 0 || c.object.size() < 7 ||
                    c.object.compare(c.object.size() - 7, 7, "/ground") != 0)
                    continue;
                // Without clipping, c.clip would have no meaning as the window and the gaps below
                // would be measured against nothing.
                ASSERT_TRUE(c.clipped) << c.object;
                window = c.clip;
                if (drawn++ == 0) {
                    box = c.rect;
                } else {
                    box.Enclose(c.rect);
                }
            }
            // One ground command per open map is expected. A district that is not drawn would
            // otherwise drop out of the box and make the remaining ones look whole.
            ASSERT_EQ(drawn, Maps().MapOpenIDList.size()) << "every open district is drawn";
            // Gaps from the districts to the window's sides: positive is room inside, negative
            // means cut off. With a window from 100 to 900 and districts from 100 to 700, left is
            // 0 and right is 200. Half a pixel below zero is taken as rounding.
            const float left = box.x - window.x;
            const float right = window.x + window.w - (box.x + box.w);
            const float top = box.y - window.y;
            const float bottom = window.y + window.h - (box.y + box.h);
            EXPECT_TRUE(left >= -0.5f && right >= -0.5f && top >= -0.5f && bottom >= -0.5f)
                << "a district is cut: " << left << " " << right << " " << top << " " << bottom;
            constexpr float kNear = 40;  // the badges' room past a district
            // Picks the gap on the side the finger moved to. Each way has one component that is
            // not zero, so the order of the tests does not matter. Draw rectangles count y
            // downwards while the finger's y points up, hence a negative y belongs to the bottom
            // gap.
            const float gap = way.by.x < 0 ? left : way.by.x > 0 ? right : way.by.y < 0 ? bottom : top;
            EXPECT_LE(gap, kNear) << "the districts stop short of the window's edge";
        }
        CloseMap();
    }
}

// The title bar keeps to the screen's top edge with the window under it, and the hint line stands
// under the window, on the screen, at 16:9 and at 4:3.
TEST_F(MapUITest, TheTitleBarAndTheHintStandAboveAndUnderTheWindow) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Start(width, height);
        OpenDayMap();
        engine::DrawRect hint{};
        engine::DrawRect window{};
        engine::DrawRect bar{};
        bool hinted = false;
        bool clipped = false;
        bool barred = false;
        // One pass collects the three: bar and hint grow over their draw commands, while the
        // window is the clip of the first clipped command under the map. The flags tell the first
        // rectangle, which is copied, from later ones, which are joined.
        for (const engine::DrawCommand& c : driver().Draw().commands) {
            if (c.object == At("type1/bar")) {
                if (barred) {
                    bar.Enclose(c.rect);
                } else {
                    bar = c.rect;
                }
                barred = true;
            }
            // Draws that are as good as transparent are left out, so the measured area is what a
            // player can see of the hint.
            if (c.object == At("type1/hint") && c.color.a > 0.01f) {
                if (hinted) {
                    hint.Enclose(c.rect);
                } else {
                    hint = c.rect;
                }
                hinted = true;
            }
            if (!clipped && c.clipped && c.object.rfind(At("map/info/"), 0) == 0) {
                window = c.clip;
                clipped = true;
            }
        }
        // Must hold before the comparisons: a rectangle that was not found is zero and would pass
        // some of them, such as the one for the bar's top edge.
        ASSERT_TRUE(hinted && clipped && barred);
        EXPECT_LE(bar.y, 12.0f) << "the title bar stands off the screen's top: " << bar.y << " " << bar.h;
        // Together with the next check this puts the window's top within 12 pixels of the bar's
        // lower edge. For a bar from 0 to 60 the window may start between 48 and 72.
        EXPECT_GE(window.y, bar.y + bar.h - 12) << "the window runs under the title bar";
        EXPECT_LE(window.y, bar.y + bar.h + 12) << "a gap between the title bar and the window";
        EXPECT_GE(hint.y, window.y + window.h) << "the hint stands inside the map's window";
        EXPECT_LE(hint.y + hint.h, static_cast<float>(height)) << "the hint runs off the screen";
        CloseMap();
    }
}

// Asks the night view to centre on expeditions on four maps and checks the final pan, with two of
// the maps moved far out to reach the bounds.
TEST_F(MapUITest, CentringOnAnExpeditionKeepsToItsBounds) {
    MapUI::Instance().Open(2);
    ASSERT_TRUE(driver().RunUntilShown(At("type2"), 40));
    // Lets the opening slide finish, as it moves the same object the centring moves.
    driver().RunFor(0.6);
    engine::Transform* info = driver().FindAny(At("map/info"))->transform();
    struct Case {
        int map;
        // Where the case puts the map's group first, or nothing to keep the shipped place.
        std::optional<engine::Vector3> moved;
        float x;
        float y;
    };
    // The two moved groups go past the bounds on both axes. Minus twice (-300, -320) is (600, 640)
    // and the pan stops at (540, 600); minus twice (260, 290) is (-520, -580) and it stops at
    // (-490, -550).
    const std::vector<Case> cases = {
        {17, std::nullopt, -150, -20},
        {32, std::nullopt, 300, 600},
        {31, engine::Vector3{-300, -320, 0}, 540, 600},
        {30, engine::Vector3{260, 290, 0}, -490, -550},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("map " + std::to_string(c.map));
        Maps().OpenMap(c.map);
        // The group is moved in the open panel before the centring is asked for, so the target is
        // worked out from the new place.
        if (c.moved) info->Find(std::to_string(c.map))->SetLocalPosition(*c.moved);
        auto states = Maps().GetSceneDataListByMapId(c.map);
        ASSERT_FALSE(states.empty());
        // The task names a point, not a map, so the centring has to find the point's map itself.
        // The task is local and is not added to the run.
        TaskData task(states[0]->ID, ETask_See);
        MapUI::Instance().ShowTaskMapCenter(task);
        // The pan is a movement over time, so its end is read after 0.6 seconds rather than at
        // once.
        driver().RunFor(0.6);
        EXPECT_FLOAT_EQ(info->localPosition().x, c.x);
        EXPECT_FLOAT_EQ(info->localPosition().y, c.y);
        EXPECT_FLOAT_EQ(info->localPosition().z, 0);
    }
}

// Closing the map plays the car's door sound if a team was sent, and once however many were sent.
TEST_F(MapUITest, TheCarLeavesOnceForAllTeamsSentAndNotWithoutOne) {
    // Counts are compared as differences, because the sound may have been played before this
    // test's first opening.
    const auto before = driver().Sounds().CountOf("cardoor_soundpkg");
    OpenDayMap();
    CloseMap();
    // The second after the closing gives a late sound the time to show up, so an unchanged count
    // means something.
    driver().RunFor(1.0);
    const auto carDoor = driver().Sounds().CountOf("cardoor_soundpkg");
    EXPECT_EQ(carDoor, before) << "no team left: no car";
    OpenDayMap();
    EXPECT_FALSE(MapUI::Instance().bShowCarAni);
    // The flag is a bool, so setting it for two teams leaves the same state as for one. The close
    // uses it up, which the check after CloseMap confirms.
    MapUI::Instance().bShowCarAni = true;  // two teams sent
    MapUI::Instance().bShowCarAni = true;
    CloseMap();
    EXPECT_FALSE(MapUI::Instance().bShowCarAni);
    driver().RunFor(1.0);
    EXPECT_EQ(driver().Sounds().CountOf("cardoor_soundpkg"), carDoor + 1);
}

// Opens one mode while the panel of the other is still there, and checks that a single new panel
// remains and the logic points at it.
TEST_F(MapUITest, OpeningAgainWhileTheMapClosesBuildsTheNightViewAnew) {
    OpenDayMap();
    // CloseMap is not used here because it waits until the panel is gone, and the test needs the
    // old panel still in its closing tween.
    ASSERT_TRUE(driver().Tap(At("type1/close")));  // the close tween starts
    MapUI::Instance().Open(2);
    ASSERT_TRUE(driver().RunUntilShown(At("type2"), 40));
    EXPECT_FALSE(driver().IsShown(At("type1")));
    driver().RunFor(1.0);  // past the old panel's close
    ASSERT_NE(driver().FindAny(kPanel), nullptr) << "the new panel stays";
    EXPECT_TRUE(driver().IsShown(At("type2")));
    // The old panel's closing would set the survivors moving again, but the map is still up, so
    // their update must stay off.
    EXPECT_FALSE(HeroManager::Instance().BUpdate) << "the old panel's end does not wake the shelter";
    ASSERT_NE(MapUI::Instance().transform.get(), nullptr) << "the logic keeps the new panel";
    EXPECT_EQ(MapUI::Instance().transform->gameObject(), driver().FindAny(kPanel));
    // A lookup by path returns one object even if two share the name, so the children of the
    // parent are counted. Each comparison adds 0 or 1.
    int panels = 0;
    for (engine::Transform* child : driver().FindAny("UIRoot_uipkg/Camera/UIParent")->transform()->children())
        panels += child->gameObject()->name() == "MapUI";
    EXPECT_EQ(panels, 1);

    // Opening the day map over the night view drops it as well.
    MapUI::Instance().Open(1);
    ASSERT_TRUE(driver().RunUntilShown(At("type1/close"), 40));
    driver().RunFor(0.5);
    EXPECT_FALSE(driver().IsShown(At("type2")));
    CloseMap();
    EXPECT_TRUE(HeroManager::Instance().BUpdate);
}

// Checks the second way to the day map: the button in the garage, reached by dragging the
// shelter's view.
TEST_F(MapUITest, TheGarageButtonOpensTheDayMap) {
    engine::GameObject* button = HouseManager::Instance().garage->ActionObj.get();
    ASSERT_NE(button, nullptr);
    // Builds the button's path from the bottom up by putting each parent's name in front: "c"
    // under "b" under "a" turns into "b/c" and then "a/b/c".
    std::string path = button->name();
    for (engine::Transform* t = button->transform()->parent(); t != nullptr; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    // The garage stands at the shelter's right end: the player drags the view over to it.
    for (int drag = 0; drag < 6 && !engine::TapTarget::Widget(button, path).Reached(); ++drag) {
        driver().DragAt({1100, 300}, {200, 300}, 8);
        driver().RunFor(1.0);
    }
    ASSERT_TRUE(driver().Tap(path));
    ASSERT_TRUE(driver().RunUntilShown(At("type1/close"), 40));
    EXPECT_EQ(MapUI::Instance().type, 1);
    EXPECT_FALSE(driver().IsShown(At("type2")));
}

// Takes pictures of the day map with both kinds of tip and of the night view, at two sizes, with
// checks on what is in them.
TEST_F(MapUITest, ScreenshotsOfTheDayMapAndTheNightView) {
    struct Shot {
        int width;
        int height;
    };
    for (const Shot& shot : {Shot{1280, 720}, Shot{1024, 768}}) {
        const std::string size = std::to_string(shot.width) + "x" + std::to_string(shot.height);
        SCOPED_TRACE(size);
        // SetUp has already started a run at the default size, so that pass uses it as it is.
        if (shot.width != engine::TestDriver::kScreenWidth) Start(shot.width, shot.height);
        // Day 6 of a run that has looked around: the neighbours' neighbours open, two teams out.
        Game().day = 6;
        // A copy is walked because OpenMapNeighbour can add to the manager's own list, and adding
        // to a vector while looping over it would invalidate the loop's iterators.
        const std::vector<int> open = Maps().MapOpenIDList;
        for (int m : open) Maps().OpenMapNeighbour(m);
        OpenDayMap();
        auto points = ReachablePoints();
        ASSERT_GE(points.size(), 4u);
        CloseMap();
        // Points 0 and 1 get the teams, point 2 stands for an unscouted place and point 3 for a
        // scouted one, so a single picture holds the different marks.
        points[2]->BSee = false;
        points[3]->BSee = true;
        auto team = Game().GetNullTaskHeroList();
        ASSERT_GE(team.size(), 2u);
        auto first = std::make_shared<TaskData>(points[0]->ID, ETask_Search);
        first->SetHeroList({team[0]->ID});
        auto second = std::make_shared<TaskData>(points[1]->ID, ETask_See);
        second->SetHeroList({team[1]->ID});
        // The map is closed at this moment, so the markers come with the next opening and need no
        // AddTaskShow.
        Game().AddTask(first);
        Game().AddTask(second);

        OpenDayMap();
        WhileHeld(PointPath(*points[3]), [&] {
            // The tip's plate stays on the screen, even for a point near its edge.
            engine::Transform* panel = driver().FindAny(kPanel)->transform();
            engine::GameObject* plate = driver().FindAny(At("tip/bg"));
            // In the panel's own space the origin is the middle of the screen. The plate fits if
            // its distance from the middle plus half its size stays within half the screen: with a
            // width of 1280 and a plate of 300, x may be up to 490 either way.
            const engine::Vector3 centre = panel->InverseTransformPoint(plate->transform()->position());
            auto* sprite = plate->GetComponent<engine::UISprite>();
            EXPECT_LE(std::abs(centre.x) + sprite->width / 2.0f, GlobalScripts::ScreenWidth() / 2);
            EXPECT_LE(std::abs(centre.y) + sprite->height / 2.0f, GlobalScripts::ScreenHeight() / 2);
            const std::string path = ShotFile("map-day-") + size + ".png";
            ASSERT_TRUE(driver().Screenshot(path));
            EXPECT_TRUE(ShotPixels::Load(path).Filled());
        });
        WhileHeld(PointPath(*points[0]), [&] {
            ASSERT_TRUE(driver().IsShown(At("tasktip")));
            const std::string path = ShotFile("map-day-team-") + size + ".png";
            ASSERT_TRUE(driver().Screenshot(path));
            EXPECT_TRUE(ShotPixels::Load(path).Filled());
        });
        CloseMap();

        MapUI::Instance().Open(2);
        ASSERT_TRUE(driver().RunUntilShown(At("type2"), 40));
        driver().RunFor(0.6);
        // Gives the two teams different outcomes for the picture: one under attack, one with a
        // success. Both calls need the panel open and the markers present.
        MapUI::Instance().ShowTaskAttacked(*first, true);
        second->ResultType = ETaskResult_Success;
        MapUI::Instance().ShowTaskResult(second->SceneID, second->ResultType);
        EXPECT_TRUE(driver().IsShown(PointPath(*points[0]) + "/task/attacked"));
        EXPECT_TRUE(driver().IsShown(PointPath(*points[1]) + "/task/tip/duihao"));
        EXPECT_FALSE(driver().IsShown(PointPath(*points[1]) + "/task/tip/x"));
        const std::string path = ShotFile("map-night-") + size + ".png";
        ASSERT_TRUE(driver().Screenshot(path));
        // Alone, the night view fills its window on the left; the night list fills the right.
        const ShotPixels night = ShotPixels::Load(path);
        // A picture without width would make the colour count below meaningless, so it is ruled
        // out first.
        ASSERT_GT(night.width(), 0) << path;
        // More than 16 different colours in the left half show that a map is drawn there and not
        // one flat fill.
        EXPECT_GT(night.Colours(0, 0, night.width() / 2, night.height()), 16u) << path;
        MapUI::Instance().CloseUI();
        driver().RunFor(0.5);
        // The tasks belong to this pass; the list is emptied so that none of them is left behind.
        Game().TaskDataList.clear();
    }
}

// Opens both views in three languages and compares the titles, the danger label and the line with
// the days left.
TEST_F(MapUITest, InEnglishTheLabelsAreRewrittenAndTheTaskLineHasSpaces) {
    struct Case {
        int language;
        std::string title;
        std::string danger;
        std::string night;
        // The gap placed on both sides of the number of days: a space for language 3, nothing for
        // the two Chinese ones. The space after the task's name is there in each language.
        std::string sp;
    };
    for (const Case& c : std::vector<Case>{
             {3, "World Map", "Danger", "Night falls. The teams out there are still at work", " "},
             {2, "世界地圖", "危險度", "夜幕降臨，外出的小隊仍在行動", ""},
             {1, "世界地图", "危险度", "夜幕降临，外出的小队仍在行动", ""}}) {
        SCOPED_TRACE("language " + std::to_string(c.language));
        // Changed while no map is open, since the labels are written when a panel is built. The
        // list ends with 1, the value Start sets, so the language is back to normal after the last
        // pass.
        Language::Type = c.language;
        for (int m : Maps().MapOpenIDList)
            for (const auto& s : Maps().GetSceneDataListByMapId(m)) s->food_num = 3;
        OpenDayMap();
        EXPECT_TRUE(driver().ExpectText(At("type1/title"), c.title));
        EXPECT_TRUE(driver().ExpectText(At("tip/bg/1/Label1"), c.danger));
        auto points = ReachablePoints();
        ASSERT_FALSE(points.empty());
        auto team = Game().GetNullTaskHeroList();
        ASSERT_FALSE(team.empty());
        auto task = std::make_shared<TaskData>(points[0]->ID, ETask_See);
        task->SetHeroList({team[0]->ID});
        Game().AddTask(task);
        MapUI::Instance().AddTaskShow(*task);
        WhileHeld(PointPath(*points[0]), [&] {
            // Uses the task's own number of days, so the line is tested for its form and not for
            // how long a task takes.
            EXPECT_TRUE(driver().ExpectText(
                At("tasktip/bg/task"), task->GetTaskName() + " " + Language::GetLanguage(Language::shengyu) +
                                           c.sp + std::to_string(task->Day) + c.sp +
                                           Language::GetLanguage(Language::tian)));
        });
        CloseMap();
        MapUI::Instance().Open(2);
        ASSERT_TRUE(driver().RunUntilShown(At("type2"), 40));
        EXPECT_TRUE(driver().ExpectText(At("type2/title"), c.night));
        MapUI::Instance().CloseUI();
        driver().RunFor(0.5);
        // Clearing the list drops the run's hold on the task, but the local shared pointer keeps
        // it alive for the next statement, which reads its heroes.
        Game().TaskDataList.clear();
        // Frees the heroes again, so GetNullTaskHeroList can offer them in the next language's
        // pass.
        for (int id : task->HeroIDList) Game().GetHeroDataByID(id)->SetState(HState_null, 0);
    }
}

// Opens a further map in the data while the night view is up and checks that RefreshMap shows it
// in the night style.
TEST_F(MapUITest, MapsOpenedInTheNightAppearWithoutColourMarks) {
    MapUI::Instance().Open(2);
    ASSERT_TRUE(driver().RunUntilShown(At("type2"), 40));
    int fresh = 0;
    // Looks for the lowest closed map from 1 to 31. The value 0 means none was found; the loop
    // ends at the first hit and the assertion below rules out 0.
    for (int m = 1; m <= 31 && fresh == 0; ++m)
        if (!Maps().bMapOpen(m)) fresh = m;
    ASSERT_GT(fresh, 0);
    EXPECT_FALSE(driver().IsShown(At("map/info/" + std::to_string(fresh))));
    Maps().OpenMap(fresh);
    MapUI::Instance().RefreshMap();
    EXPECT_TRUE(driver().IsShown(At("map/info/" + std::to_string(fresh))));
    const size_t n = Maps().GetSceneDataListByMapId(fresh).size();
    for (size_t k = 1; k <= n; ++k) {
        // Here the points are looked up as 1 to n, their places in the group, and not by id as
        // PointPath does.
        const std::string point = At("map/info/" + std::to_string(fresh) + "/" + std::to_string(k));
        EXPECT_TRUE(driver().IsShown(point)) << point;
        EXPECT_FALSE(driver().IsShown(point + "/type")) << point;
    }
}

// Missing pieces are logged and skipped; the rest of the map is built.
class MapUIGapsTest : public MapUITest {
protected:
    // Extends the parent's list instead of replacing it. The extra prefixes are accepted just for
    // this class, so the same messages do not pass as expected in the tests of MapUITest.
    bool Expected(const std::string& message) const override {
        return MapUITest::Expected(message) || message.rfind("mmapid=", 0) == 0 ||
               message.rfind("k=", 0) == 0 || message.rfind("MapUI", 0) == 0 ||
               message.rfind("GetSceneData", 0) == 0;
    }
};

// Adds a point that has no object in the layout and names an expedition at an unknown point; both
// must be logged while the map goes on working.
TEST_F(MapUIGapsTest, APointWithoutItsObjectAndAnUnknownExpeditionAreLoggedAndSkipped) {
    const int m = Maps().MapOpenIDList.front();
    // Taken before the extra point is added. Positions count from 0, so with n points before it
    // the new one stands at n, which is the number expected after "k=" in the log.
    const size_t n = Maps().GetSceneDataListByMapId(m).size();
    auto extra = std::make_shared<MapSceneData>();
    extra->ID = 900;
    extra->MapID = m;
    extra->food_num = 1;
    Maps().MapSceneDataList.push_back(extra);
    // Starts capturing before the map opens, because the missing object is reported while the
    // panel is built.
    engine::LogCapture log;
    OpenDayMap();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "mmapid=" + std::to_string(m)));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "k=" + std::to_string(n)));
    for (const auto& s : Maps().GetSceneDataListByMapId(m)) {
        // The added point has no object to find; the others on the same map must still have
        // theirs.
        if (s->ID == 900) continue;
        EXPECT_NE(driver().FindAny(PointPath(*s)), nullptr) << s->ID;
    }

    // An expedition to a point the map does not know: no marker, the rest stays.
    TaskData lost(4242, ETask_Search);
    MapUI::Instance().AddTaskShow(lost);
    MapUI::Instance().ShowTaskAttacked(lost, true);
    MapUI::Instance().ShowTaskResult(4242, ETaskResult_Fail);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "MapUI.AddTaskShow: no marker or point for point 4242"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "MapUI.ShowTaskResult: no expedition marker at point 4242"));
    // A result that is neither failure nor success changes nothing and says nothing.
    engine::LogCapture quiet;
    MapUI::Instance().ShowTaskResult(4242, ETaskResult_null);
    EXPECT_TRUE(quiet.lines().empty());
    CloseMap();
    EXPECT_TRUE(HeroManager::Instance().BUpdate);
}

// Puts three expeditions out, reports a failure, a success and no result, and follows what happens
// to each marker.
TEST_F(MapUITest, TheNightViewMarksEachResultOnItsExpedition) {
    auto team = Game().GetNullTaskHeroList();
    ASSERT_GE(team.size(), 3u);
    std::vector<std::shared_ptr<MapSceneData>> places;
    for (int m : Maps().MapOpenIDList)
        for (const auto& s : Maps().GetSceneDataListByMapId(m))
            if (!s->BSafeHouse && places.size() < 3) places.push_back(s);
    ASSERT_EQ(places.size(), 3u);
    // Pairs of task type and result, matched by index with the places and heroes. The third pair
    // has no result and shows what an unmarked expedition keeps.
    const std::vector<std::pair<int, int>> tasks = {
        {ETask_See, ETaskResult_Fail}, {ETask_Call, ETaskResult_Success}, {ETask_Search, ETaskResult_null}};
    std::vector<std::shared_ptr<TaskData>> out;
    for (size_t i = 0; i < tasks.size(); ++i) {
        auto task = std::make_shared<TaskData>(places[i]->ID, static_cast<ETaskType>(tasks[i].first));
        task->SetHeroList({team[i]->ID});
        // Added before the view opens, so the markers are made with the panel.
        Game().AddTask(task);
        out.push_back(task);
    }
    MapUI::Instance().Open(2);
    ASSERT_TRUE(driver().RunUntilShown(At("type2"), 40));
    for (size_t i = 0; i < tasks.size(); ++i) {
        SCOPED_TRACE("result " + std::to_string(tasks[i].second));
        const std::string marker = PointPath(*places[i]) + "/task";
        ASSERT_TRUE(driver().IsShown(marker)) << "every expedition out has its marker";
        EXPECT_FALSE(driver().IsShown(marker + "/tip"));
        MapUI::Instance().ShowTaskResult(out[i]->SceneID, tasks[i].second);
        const bool marked = tasks[i].second != ETaskResult_null;
        EXPECT_EQ(driver().IsShown(marker + "/tip"), marked);
        auto* bob = driver().FindAny(marker)->GetComponent<engine::TweenPosition>();
        ASSERT_NE(bob, nullptr);
        EXPECT_EQ(bob->enabled(), !marked) << "a marked expedition stops bobbing";
        // Without a result there is no sign to compare; the checks before this line have shown
        // that the tip stays hidden and the marker keeps bobbing.
        if (!marked) continue;
        EXPECT_TRUE(driver().ExpectText(marker + "/tip/Label", out[i]->GetTaskName()));
        EXPECT_EQ(driver().IsShown(marker + "/tip/x"), tasks[i].second == ETaskResult_Fail);
        EXPECT_EQ(driver().IsShown(marker + "/tip/duihao"), tasks[i].second == ETaskResult_Success);
    }
    // The attack mark comes and goes.
    MapUI::Instance().ShowTaskAttacked(*out[2], true);
    EXPECT_TRUE(driver().IsShown(PointPath(*places[2]) + "/task/attacked"));
    MapUI::Instance().ShowTaskAttacked(*out[2], false);
    EXPECT_FALSE(driver().IsShown(PointPath(*places[2]) + "/task/attacked"));
}

// Opening through the general entry takes exactly one int, the mode. Other arguments are logged
// and leave no panel behind.
TEST_F(MapUIGapsTest, OpeningByTypeWithoutAModeIsRefused) {
    for (const std::vector<std::any>& args :
         {std::vector<std::any>{}, std::vector<std::any>{std::string("1")}, std::vector<std::any>{1, 2}}) {
        // A new capture for each set of arguments, so an error from an earlier pass cannot satisfy
        // the check.
        engine::LogCapture log;
        ScreenOpener::Open(EUILogicType::MapUI, args);
        driver().Step(3);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "MapUI.Open: expects one int, the mode"));
        EXPECT_EQ(driver().FindAny(kPanel), nullptr);
    }
    // The counterpart to the refusals: one int, here 2, goes through the same entry and opens the
    // night view.
    ScreenOpener::Open(EUILogicType::MapUI, {2});
    ASSERT_TRUE(driver().RunUntilShown(At("type2"), 40));
}
