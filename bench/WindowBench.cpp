// Frames of each screen in a hidden window with the renderer the game picks on this machine,
// reached as a player reaches them, at 1280x720 and 1024x768: median and 95th percentile ms per
// frame (update, draw, present) and the peak resident memory since the screen's launch.
// Run by hand: build/bench/window_bench (SDL_VIDEODRIVER=offscreen without a display).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "bench/WindowMeter.h"
#include "core/Seam.h"
#include "engine/testing/Finger.h"
#include "flow/GameRun.h"
#include "screens/BattleUI.h"
#include "tests/e2e/ShelterDayFixture.h"
#include "world/GameData.h"
#include "world/HeroData.h"
#include "world/HouseData.h"
#include "world/WorldScreens.h"
#include "world/WorldTypes.h"

namespace {

constexpr int kFrames = 150;
const std::string kUi = "UIRoot_uipkg/Camera/UIParent/";

struct Size {
    int width;
    int height;
};

std::string Name(const std::string& screen, Size size) {
    return screen + " " + std::to_string(size.width) + "x" + std::to_string(size.height);
}

// Four floors with a kitchen, a hospital and a recreation room, forty survivors, some on duty and
// some guarding.
void FullShelter() {
    GameData& run = GameData::Instance();
    // A new run has its first floor.
    for (int floor = 2; floor <= 4; ++floor) run.AddNewFloor();
    if (auto room = run.GetHouseData(11)) room->HouseType = EHouseType_kitchen;
    if (auto room = run.GetHouseData(12)) room->HouseType = EHouseType_Hospital;
    if (auto room = run.GetHouseData(21)) room->HouseType = EHouseType_recreation;
    int id = 1;
    for (const auto& h : run.HeroDataList) id = std::max(id, h->ID + 1);
    while (run.HeroDataList.size() < 40) {
        auto h = std::make_shared<HeroData>(id, 10);
        h->HairIndex = id % 28;
        h->ArmorIndex = id % 28;
        const int duty = id % 8;
        const int room = duty == 1 ? 11 : duty == 2 ? 12 : duty == 3 ? 21 : duty == 4 ? 10 : 0;
        if (room != 0 && run.GetHouseData(room)) {
            h->SetState(room == 10 ? HState_Defence : HState_Oduty, room);
            run.GetHouseData(room)->HeroIDList.push_back(id);
        }
        run.HeroDataList.push_back(h);
        ++id;
    }
}

}  // namespace

class WindowBench : public ShelterDayFixture, public ::testing::WithParamInterface<Size> {
protected:
    void SetUp() override {
        ShelterDayFixture::SetUp();
        WindowMeter::ResetPeak();
    }
    void TearDown() override {
        meter_.Close();
        ShelterDayFixture::TearDown();
    }

    // The HUD over the full shelter on day 2, in the window.
    void Day() {
        StartDay(1, FullShelter, GetParam().width, GetParam().height);
        ASSERT_EQ(GameData::Instance().HeroDataList.size(), 40u);
        driver().RunFor(1.0);
    }
    // Opens the window on the screen reached, lets it settle, then times its frames.
    void Measure(const std::string& screen, const std::function<void(int)>& beforeFrame = {}) {
        ASSERT_TRUE(meter_.Open(GetParam().width, GetParam().height));
        driver().Step(2);
        meter_.Measure(Name(screen, GetParam()), kFrames, beforeFrame);
    }

    WindowMeter meter_;
};

TEST_P(WindowBench, Title) {
    ASSERT_TRUE(LaunchAsShipped(GetParam().width, GetParam().height));
    ASSERT_TRUE(driver().RunUntilShown(kUi + "LoginUI/Grid/new", 400));
    driver().RunFor(1.0);
    Measure("title");
}

// A finger dragging the shelter left and right.
TEST_P(WindowBench, HudPanning) {
    Day();
    const engine::Vector2 start(static_cast<float>(GetParam().width) / 2, static_cast<float>(GetParam().height) / 2);
    engine::Finger finger;
    engine::Vector2 at = start;
    Measure("hud panning", [&](int i) {
        if (i == 0) {
            finger.Down(at);
            return;
        }
        if (i == kFrames - 1) {
            finger.Up(at);
            return;
        }
        at.x += (i / 30) % 2 == 0 ? 12.0f : -12.0f;
        finger.MoveTo(at);
    });
}

TEST_P(WindowBench, Hud) {
    Day();
    Measure("hud");
}

TEST_P(WindowBench, Menu) {
    Day();
    ASSERT_TRUE(driver().Tap(kUi + "MainUI/AnchorB/right/Button3"));
    ASSERT_TRUE(driver().RunUntilShown(kUi + "MenuUI/close", 20));
    driver().RunFor(0.5);
    Measure("menu");
}

TEST_P(WindowBench, WorldMap) {
    Day();
    ASSERT_TRUE(driver().Tap(kUi + "MainUI/AnchorB/right/Button1"));
    ASSERT_TRUE(driver().RunUntilShown(kUi + "MapUI/type1/close", 40));
    driver().RunFor(0.5);
    Measure("world map");
}

TEST_P(WindowBench, Night) {
    Day();
    ASSERT_TRUE(driver().Tap(kUi + "MainUI/AnchorBL/nextDay"));
    ASSERT_TRUE(driver().WaitFor(
        "the night panel", [] { return engine::GameObject::Find(kUi + "NightUI/TimeLabel") != nullptr; }, 80));
    Measure("night");
}

TEST_P(WindowBench, Battle) {
    Day();
    std::vector<int> ids;
    for (const auto& h : GameData::Instance().HeroDataList) {
        if (ids.size() < 5) ids.push_back(h->ID);
    }
    BattleUI::Instance().Open(ids, 1, 1, true, [] {}, 0);
    ASSERT_TRUE(driver().RunUntil([] { return BattleUI::Instance().mono.get() != nullptr; }, 10));
    Measure("battle");
}

TEST_P(WindowBench, EventDialog) {
    Day();
    Seam<WorldScreens>::Get().EventUIOpen(Event_Power_info);
    ASSERT_TRUE(driver().RunUntilShown(kUi + "EventUI/info/Next", 20));
    driver().RunFor(0.5);
    Measure("event dialog");
}

TEST_P(WindowBench, Kitchen) {
    Day();
    ASSERT_TRUE(TapRoom(11, "HouseFuncUI/close"));
    Measure("kitchen");
}

TEST_P(WindowBench, Defence) {
    Day();
    ASSERT_TRUE(TapRoom(10, "SafeHouseDefenceUI/info/close"));
    Measure("defence room");
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowBench, ::testing::Values(Size{1280, 720}, Size{1024, 768}),
                         [](const ::testing::TestParamInfo<Size>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });
