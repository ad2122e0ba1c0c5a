#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <array>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/io/Settings.h"
#include "engine/testing/Finger.h"
#include "engine/testing/TapTarget.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UISprite.h"
#include "flow/GameRun.h"
#include "core/Seam.h"
#include "flow/LogicMainScene.h"
#include "flow/ShelterSceneManagers.h"
#include "scene/Garage.h"
#include "scene/HouseManager.h"
#include "flow/ShelterScene.h"
#include "scene/HeroManager.h"
#include "screens/MapUI.h"
#include "tables/Language.h"
#include "tests/e2e/GameFixture.h"
#include "ui/PopWordUI.h"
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

constexpr const char* kPanel = "UIRoot_uipkg/Camera/UIParent/MapUI";
constexpr const char* kHud = "UIRoot_uipkg/Camera/UIParent/MainUI/";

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
    void OpenWith(const std::vector<std::any>& args) override {
        const int* id = args.size() == 1 ? std::any_cast<int>(&args[0]) : nullptr;
        opened.push_back(id != nullptr ? *id : -1);
    }
    std::vector<int> opened;
};

}  // namespace

// The world map on a run started the way the title starts one, opened from the HUD and driven
// through the test driver.
class MapUITest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::Random::Seed(2718u);
        ASSERT_TRUE(LaunchToTitle());
        UILogicManager::Register("ChoiceTaskUI", &choice_);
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
        ASSERT_TRUE(driver().RunUntil([&] { return hm.garage && hm.garage->ActionObj; }, 200));
        driver().Step(2);
        PostGuard();
    }

    bool Expected(const std::string& message) const override {
        return message.rfind("dangelvalue=", 0) == 0;
    }


    // The HUD's map button, then the day map up.
    void OpenDayMap() {
        ASSERT_TRUE(driver().Tap(std::string(kHud) + "AnchorB/right/Button1"));
        ASSERT_TRUE(driver().RunUntilShown(At("type1/close"), 40));
        driver().RunFor(0.5);  // the open tween
    }

    void CloseMap() {
        ASSERT_TRUE(driver().Tap(At("type1/close")));
        ASSERT_TRUE(driver().WaitFor("the map's panel to go", [this] { return driver().FindAny(kPanel) == nullptr; }, 60));
    }

    std::string PointPath(const MapSceneData& s) const {
        return At("map/info/" + std::to_string(s.MapID) + "/" + std::to_string(s.ID));
    }

    // Points of the open maps that a finger reaches on the day map, the shelter's left out.
    std::vector<std::shared_ptr<MapSceneData>> ReachablePoints() {
        std::vector<std::shared_ptr<MapSceneData>> out;
        for (int m : Maps().MapOpenIDList) {
            for (const auto& s : Maps().GetSceneDataListByMapId(m)) {
                if (s->BSafeHouse) continue;
                const std::string path = PointPath(*s);
                auto target = engine::TapTarget::Widget(driver().FindAny(path), path);
                if (target.placed() && target.Reached()) out.push_back(s);
            }
        }
        return out;
    }

    // Holds the widget, checks while it is held, then lets go.
    void WhileHeld(const std::string& path, const std::function<void()>& check) {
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
        Maps().OpenMap(map);
        auto states = Maps().GetSceneDataListByMapId(map);
        ASSERT_FALSE(states.empty());
        if (auto old = Maps().GetSafeHouseData()) old->BSafeHouse = false;
        states[0]->BSafeHouse = true;
        states[0]->BSee = true;
        MapDataManager::Saved saved;
        saved.SafeHouseID = states[0]->ID;
        saved.MapOpenIDList = Maps().MapOpenIDList;
        saved.MapSceneDataList = Maps().MapSceneDataList;
        Maps().Apply(std::move(saved));
    }

    TaskChoiceRecorder choice_;
};

TEST_F(MapUITest, TheHudOpensTheDayMapOverTheShelterAndClosingWalksTheSurvivorsAgain) {
    OpenDayMap();
    EXPECT_TRUE(driver().IsShown(At("type1")));
    EXPECT_FALSE(driver().IsShown(At("type2")));
    EXPECT_TRUE(driver().ExpectText(At("type1/size"), std::to_string(Maps().GetOpenPct()) + "%"));
    EXPECT_FALSE(HeroManager::Instance().BUpdate) << "the shelter stands still under the map";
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
    EXPECT_FALSE(driver().IsShown(PointPath(*home) + "/type"));
    const engine::Vector3 safe = driver().FindAny(At("map/info/safe"))->transform()->position();
    EXPECT_NEAR(safe.x, point->transform()->position().x, 0.01);
    EXPECT_NEAR(safe.y, point->transform()->position().y, 0.01);
    EXPECT_TRUE(driver().ExpectText(At("map/info/safe/Label"), "1"));
    const engine::Vector3 group = driver().FindAny(At("map/info/" + std::to_string(home->MapID)))->transform()->localPosition();
    const engine::Vector3 pan = driver().FindAny(At("map/info"))->transform()->localPosition();
    EXPECT_FLOAT_EQ(pan.x, std::min(std::max(-2 * group.x, MapUI::kMinX), MapUI::kMaxX));
    EXPECT_FLOAT_EQ(pan.y, -2 * group.y);

    CloseMap();
    EXPECT_TRUE(HeroManager::Instance().BUpdate);
}

TEST_F(MapUITest, TappingAStockedPointAsksForTheTaskChoiceOnlyWithoutAnExpedition) {
    // Every point of the open maps holds food, so each can be tapped.
    for (int m : Maps().MapOpenIDList)
        for (const auto& s : Maps().GetSceneDataListByMapId(m)) s->food_num = 3;
    OpenDayMap();
    auto points = ReachablePoints();
    ASSERT_GE(points.size(), 2u);
    const auto free = points[0];
    const auto busy = points[1];
    ASSERT_TRUE(driver().Tap(PointPath(*free)));
    EXPECT_EQ(choice_.opened, std::vector<int>{free->ID});

    // A team out at a point: tapping it does nothing, holding it shows the team.
    auto team = Game().GetNullTaskHeroList();
    ASSERT_GE(team.size(), 2u);
    auto task = std::make_shared<TaskData>(busy->ID, ETask_Search);
    task->SetHeroList({team[0]->ID, team[1]->ID});
    task->Day = 2;
    Game().TaskDataList.push_back(task);
    MapUI::Instance().AddTaskShow(*task);
    driver().Step();
    EXPECT_TRUE(driver().IsShown(PointPath(*busy) + "/task"));
    EXPECT_TRUE(driver().ExpectText(PointPath(*busy) + "/task/Label", "2"));
    ASSERT_TRUE(driver().Tap(PointPath(*busy)));
    EXPECT_EQ(choice_.opened.size(), 1u) << "a point holds one expedition";

    WhileHeld(PointPath(*busy), [&] {
        EXPECT_TRUE(driver().IsShown(At("tasktip")));
        EXPECT_FALSE(driver().IsShown(At("tip")));
        EXPECT_TRUE(driver().ExpectText(At("tasktip/bg/title"), busy->GetName()));
        EXPECT_TRUE(driver().ExpectText(At("tasktip/bg/Grid/1/Label"), team[0]->GetName()));
        EXPECT_TRUE(driver().ExpectText(At("tasktip/bg/Grid/2/Label"), team[1]->GetName()));
        for (const char* empty : {"3", "4", "5"}) {
            EXPECT_TRUE(driver().ExpectText(At(std::string("tasktip/bg/Grid/") + empty + "/Label"),
                                            Language::GetLanguage(Language::kongque)));
            EXPECT_FALSE(driver().IsShown(At(std::string("tasktip/bg/Grid/") + empty + "/Sprite")));
        }
        EXPECT_TRUE(driver().ExpectText(At("tasktip/bg/task"), task->GetTaskName() + " " +
                                                                   Language::GetLanguage(Language::shengyu) + "2" +
                                                                   Language::GetLanguage(Language::tian)));
        // The tip follows the held point.
        const engine::Vector3 tip = driver().FindAny(At("tasktip"))->transform()->position();
        const engine::Vector3 mark = driver().FindAny(PointPath(*busy) + "/type")->transform()->position();
        EXPECT_NEAR(tip.x, mark.x, 0.01);
        EXPECT_NEAR(tip.y, mark.y, 0.01);
    });
    EXPECT_FALSE(driver().IsShown(At("tasktip"))) << "letting go hides the tip";
    EXPECT_EQ(choice_.opened.size(), 1u);
}

TEST_F(MapUITest, EmptyItemOnlyAndUnscoutedPointsShowWhatIsKnown) {
    OpenDayMap();
    auto points = ReachablePoints();
    ASSERT_GE(points.size(), 3u);
    CloseMap();
    const auto itemOnly = points[0];
    const auto unscouted = points[1];
    const auto scouted = points[2];
    itemOnly->food_num = itemOnly->metal_num = itemOnly->people_num = 0;
    itemOnly->item_num = 2;
    itemOnly->BSee = true;
    unscouted->BSee = false;
    unscouted->metal_num = 4;
    unscouted->Type = 2;
    scouted->BSee = true;
    scouted->people_num = 1;
    scouted->food_num = 0;
    scouted->metal_num = 5;
    scouted->Type = 1;
    OpenDayMap();

    // Only equipment left counts as empty: no colour, no tap, but the tip on a hold.
    EXPECT_FALSE(driver().IsShown(PointPath(*itemOnly) + "/type"));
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
        EXPECT_TRUE(driver().IsShown(At("tip/bg/2/info/1")));
        EXPECT_TRUE(driver().IsShown(At("tip/bg/2/info/2")));
        EXPECT_FALSE(driver().IsShown(At("tip/bg/2/info/3")));
        EXPECT_EQ(driver().FindAny(At("tip/bg/1/type"))->GetComponent<engine::UISprite>()->spriteName, "yellow");
    });

    // The shelter: its own title and the safe-area line.
    auto home = Maps().GetSafeHouseData();
    WhileHeld(PointPath(*home), [&] {
        EXPECT_TRUE(driver().ExpectText(At("tip/bg/title"), Language::GetLanguage(Language::anquanwuxiao)));
        EXPECT_TRUE(driver().ExpectText(At("tip/bg/2/noinfo"), Language::GetLanguage(Language::anquanquyu)));
    });
    // Letting go of a stocked point is a tap on it; the shelter takes none.
    EXPECT_EQ(choice_.opened, (std::vector<int>{unscouted->ID, scouted->ID}));
    ASSERT_TRUE(driver().Tap(PointPath(*home)));
    EXPECT_EQ(choice_.opened.size(), 2u) << "the shelter cannot be tapped";
}

TEST_F(MapUITest, TheNightViewSlidesInAndTakesNoTouch) {
    for (int m : Maps().MapOpenIDList)
        for (const auto& s : Maps().GetSceneDataListByMapId(m)) s->food_num = 3;
    MapUI::Instance().Open(2);
    ASSERT_TRUE(driver().RunUntilShown(At("type2"), 40));
    EXPECT_FALSE(driver().IsShown(At("type1")));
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
            EXPECT_EQ(driver().FindAny(path)->GetComponent<engine::UIEventListener>(), nullptr) << path << " has a handler";
        }
    }
    auto points = ReachablePoints();
    ASSERT_FALSE(points.empty());
    ASSERT_TRUE(driver().Press(PointPath(*points[0]), 3));
    EXPECT_FALSE(driver().IsShown(At("tip")));
    EXPECT_TRUE(choice_.opened.empty());
}

TEST_F(MapUITest, MarkersFollowTheDayAndTheClaims) {
    struct Case {
        int day;
        int hospital;
        std::array<int, 3> power;
        bool hospitalShown;
        bool powerShown;
        std::array<bool, 3> stations;
    };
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
        OpenDayMap();
        EXPECT_EQ(driver().IsShown(At("map/info/ph/h")), c.hospitalShown);
        EXPECT_EQ(driver().IsShown(At("map/info/ph/p")), c.powerShown);
        if (c.powerShown) {
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(driver().IsShown(At("map/info/ph/p/" + std::to_string(i))), c.stations[static_cast<size_t>(i)])
                    << "station " << i;
        }
        CloseMap();
    }
}

TEST_F(MapUITest, TheDayMapPansOverTheShelterUpToItsBound) {
    struct Case {
        int map;
        float x;
        float y;
    };
    // Group x below -70 would pan past 140; y is not bounded.
    for (const Case& c : std::vector<Case>{{4, 140, -410}, {31, -450, 500}, {1, 0, -540}, {32, 140, 600}}) {
        SCOPED_TRACE("shelter on map " + std::to_string(c.map));
        MoveShelterTo(c.map);
        OpenDayMap();
        const engine::Vector3 pan = driver().FindAny(At("map/info"))->transform()->localPosition();
        EXPECT_FLOAT_EQ(pan.x, c.x);
        EXPECT_FLOAT_EQ(pan.y, c.y);
        CloseMap();
    }
}

TEST_F(MapUITest, CentringOnAnExpeditionKeepsToItsBounds) {
    MapUI::Instance().Open(2);
    ASSERT_TRUE(driver().RunUntilShown(At("type2"), 40));
    driver().RunFor(0.6);
    engine::Transform* info = driver().FindAny(At("map/info"))->transform();
    struct Case {
        int map;
        // Where the case puts the map's group first, or nothing to keep the shipped place.
        std::optional<engine::Vector3> moved;
        float x;
        float y;
    };
    const std::vector<Case> cases = {
        {17, std::nullopt, -150, -20},
        {32, std::nullopt, 300, 600},
        {31, engine::Vector3{-300, -320, 0}, 540, 600},
        {30, engine::Vector3{260, 290, 0}, -490, -550},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("map " + std::to_string(c.map));
        Maps().OpenMap(c.map);
        if (c.moved) info->Find(std::to_string(c.map))->SetLocalPosition(*c.moved);
        auto states = Maps().GetSceneDataListByMapId(c.map);
        ASSERT_FALSE(states.empty());
        TaskData task(states[0]->ID, ETask_See);
        MapUI::Instance().ShowTaskMapCenter(task);
        driver().RunFor(0.6);
        EXPECT_FLOAT_EQ(info->localPosition().x, c.x);
        EXPECT_FLOAT_EQ(info->localPosition().y, c.y);
        EXPECT_FLOAT_EQ(info->localPosition().z, 0);
    }
}

TEST_F(MapUITest, TheCarLeavesOnceForAllTeamsSentAndNotWithoutOne) {
    OpenDayMap();
    CloseMap();
    const auto carDoor = driver().Sounds().CountOf("cardoor_soundpkg");
    OpenDayMap();
    EXPECT_FALSE(MapUI::Instance().bShowCarAni);
    MapUI::Instance().bShowCarAni = true;  // two teams sent
    MapUI::Instance().bShowCarAni = true;
    CloseMap();
    EXPECT_FALSE(MapUI::Instance().bShowCarAni);
    driver().RunFor(1.0);
    EXPECT_EQ(driver().Sounds().CountOf("cardoor_soundpkg"), carDoor + 1);
}

TEST_F(MapUITest, OpeningAgainWhileTheMapClosesBuildsTheNightViewAnew) {
    OpenDayMap();
    ASSERT_TRUE(driver().Tap(At("type1/close")));  // the close tween starts
    MapUI::Instance().Open(2);
    ASSERT_TRUE(driver().RunUntilShown(At("type2"), 40));
    EXPECT_FALSE(driver().IsShown(At("type1")));
    driver().RunFor(1.0);  // past the old panel's close
    ASSERT_NE(driver().FindAny(kPanel), nullptr) << "the new panel stays";
    EXPECT_TRUE(driver().IsShown(At("type2")));
    EXPECT_FALSE(HeroManager::Instance().BUpdate) << "the old panel's end does not wake the shelter";
    ASSERT_NE(MapUI::Instance().transform.get(), nullptr) << "the logic keeps the new panel";
    EXPECT_EQ(MapUI::Instance().transform->gameObject(), driver().FindAny(kPanel));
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

TEST_F(MapUITest, TheGarageButtonOpensTheDayMap) {
    engine::GameObject* button = HouseManager::Instance().garage->ActionObj.get();
    ASSERT_NE(button, nullptr);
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
