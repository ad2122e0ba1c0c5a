// The memory a played day holds, in a hidden window with the renderer the game picks on this
// machine: the end-to-end driver plays from the title (a new game, the leader choice, the intro)
// through day 1 (a guard posted in the defence room, the world map looked at), the night and into
// day 2, printing the peak and the current resident memory of each stage.
// Run by hand: build/bench/day_memory_bench (SDL_VIDEODRIVER=offscreen without a display); run one
// screen size per process (--gtest_filter=*1280x720) for figures untouched by an earlier run.
#include <gtest/gtest.h>

#include <string>

#include "bench/MemoryStages.h"
#include "bench/WindowMeter.h"
#include "engine/backend/sdl/FreedMemory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/testing/Scenario.h"
#include "engine/testing/ScenarioStep.h"
#include "tables/Language.h"
#include "tests/e2e/JourneySteps.h"
#include "tests/e2e/ShelterDayFixture.h"
#include "world/GameData.h"
#include "world/HeroData.h"

namespace {

using engine::ScenarioStep;
using J = JourneySteps;

const std::string kUi = "UIRoot_uipkg/Camera/UIParent/";
const std::string kNight = kUi + "NightUI/";
const std::string kEvent = kUi + "EventUI/";
const std::string kBox = kUi + "MessageBoxUI/";
const std::string kGuards = kUi + "SafeHouseDefenceUI/";
constexpr double kGoalMb = 60;

struct Size {
    int width;
    int height;
};

}  // namespace

class DayMemoryBench : public ShelterDayFixture, public ::testing::WithParamInterface<Size> {
protected:
    void TearDown() override {
        meter_.Close();
        ShelterDayFixture::TearDown();
    }

    ScenarioStep Stage(const std::string& what) {
        return J::Expect(what, [this, what] {
            stages_.Mark(what);
            return true;
        });
    }
    // The first idle survivor posted through the defence room's list.
    ScenarioStep PostAGuard() {
        return ScenarioStep::Check("a guard is posted", [this](engine::TestDriver& d) -> ::testing::AssertionResult {
            auto open = TapRoom(10, "SafeHouseDefenceUI/info/close");
            if (!open) return open;
            const auto idle = GameData::Instance().GetNullTaskHeroList();
            if (idle.empty()) return ::testing::AssertionFailure() << "nobody idle";
            auto post = d.Tap(kGuards + "info/ScrollViewr/Grid/" + std::to_string(idle.front()->ID) + "/Button");
            if (!post) return post;
            auto shut = d.Tap(kGuards + "info/close");
            if (!shut) return shut;
            return WaitGone("SafeHouseDefenceUI");
        });
    }
    // The night's events answered as they come (news read on, offers and calls declined, an
    // attack fought) until Next shows.
    static ScenarioStep NightRunsOut() {
        return ScenarioStep::Check("the night runs out", [](engine::TestDriver& d) -> ::testing::AssertionResult {
            int settled = 0;
            for (int frame = 0; !d.IsShown(kNight + "AnchorB/Next"); ++frame) {
                if (frame > 8000) return ::testing::AssertionFailure() << "the night does not end";
                settled = d.IsShown(kEvent + "info") ? settled + 1 : 0;
                if (settled == 16) {
                    settled = 0;
                    for (const char* answer : {"info/Next", "info/cancle", "info/go"}) {
                        if (!d.IsShown(kEvent + answer)) continue;
                        auto tapped = d.Tap(kEvent + answer);
                        if (!tapped) return tapped;
                        break;
                    }
                }
                d.Step();
            }
            return ::testing::AssertionSuccess();
        });
    }

    WindowMeter meter_;
    MemoryStages stages_;
};

TEST_P(DayMemoryBench, TitleThroughTheNightToDayTwo) {
    const Size size = GetParam();
    Language::Type = 1;
    engine::Random::Seed(2718u);
    // As the game does first thing.
    engine::FreedMemory::GiveLargeBlocksBack();
    ASSERT_TRUE(LaunchAsShipped(size.width, size.height));
    ASSERT_TRUE(meter_.Open(size.width, size.height));
    std::printf("%dx%d, renderer %s\n", size.width, size.height, meter_.renderer().c_str());
    const auto steps = J::Script({
        {
            Stage("launch"),
            ScenarioStep::RunUntilShown(J::kTitle + "Grid/new", 400),
            ScenarioStep::Wait(30),
            Stage("title"),
            ScenarioStep::Tap(J::kTitle + "Grid/new"),
            ScenarioStep::Tap(J::kTitle + "info/Grid/1"),
            ScenarioStep::Type(J::kTitle + "newName/Input", "Ann"),
            ScenarioStep::Tap(J::kTitle + "newName/ok"),
            ScenarioStep::RunUntilShown(J::kLeaders + "info/2/box", 40),
            ScenarioStep::Wait(30),
            Stage("leader choice"),
            ScenarioStep::Tap(J::kLeaders + "info/2/box"),
            ScenarioStep::Tap(J::kLeaders + "choice/ok"),
            ScenarioStep::RunUntilShown(J::kIntro + "next", 80),
            ScenarioStep::Wait(48),
            Stage("intro"),
            ScenarioStep::Tap(J::kIntro + "next"),
            ScenarioStep::RunUntilShown(J::kHud + "AnchorT/Label", 80),
            J::FadeGone(),
            ScenarioStep::Wait(30),
            Stage("day 1 HUD"),
            PostAGuard(),
            Stage("defence room"),
            ScenarioStep::Tap(J::kHud + "AnchorB/right/Button1"),
            ScenarioStep::RunUntilShown(kUi + "MapUI/type1/close", 40),
            ScenarioStep::Wait(15),
            ScenarioStep::Tap(kUi + "MapUI/type1/close"),
            ScenarioStep::RunUntil(
                "the map closes", [] { return engine::GameObject::Find(kUi + "MapUI/type1/close") == nullptr; }, 80),
            Stage("world map"),
            ScenarioStep::Tap(J::kHud + "AnchorBL/nextDay"),
            ScenarioStep::RunUntilShown(kNight + "TimeLabel", 80),
            NightRunsOut(),
            Stage("night"),
            ScenarioStep::Tap(kNight + "AnchorB/Next"),
            ScenarioStep::RunUntil("day 2", [] { return GameData::Instance().day == 2; }, 80),
            ScenarioStep::RunUntil(
                "the night closes", [] { return engine::GameObject::Find(kNight + "TimeLabel") == nullptr; }, 80),
            J::FadeGone(),
            ScenarioStep::Wait(30),
            Stage("day 2 HUD"),
        },
    });
    ASSERT_TRUE(engine::Scenario::Run(driver(), steps));
    stages_.Summary(kGoalMb);
}

INSTANTIATE_TEST_SUITE_P(Sizes, DayMemoryBench, ::testing::Values(Size{1280, 720}, Size{1024, 768}),
                         [](const ::testing::TestParamInfo<Size>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });
