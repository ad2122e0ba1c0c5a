/*
 * Builds the steps that the end-to-end scenarios share; nothing is tapped or checked while these
 * functions run. A scenario performs the returned steps later and in order, so conditions that
 * depend on the game sit in lambdas and are read at that moment. Waits carry a limit and come
 * before the taps that need their screen, and Script joins several groups into one list.
 */
#include "tests/e2e/JourneySteps.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/io/Settings.h"
#include "engine/testing/TestDriver.h"
#include "engine/ui/UITexture.h"
#include "tests/e2e/ShotPixels.h"
#include "world/GameData.h"

using engine::ScenarioStep;

namespace {

GameData& Game() {
    return GameData::Instance();
}

}  // namespace

// `what` is both the step's name and its failure text; it and `holds` are copied, because the step
// outlives this call.
ScenarioStep JourneySteps::Expect(std::string what, std::function<bool()> holds) {
    return ScenarioStep::Check(what, [what, holds](engine::TestDriver&) -> ::testing::AssertionResult {
        if (holds()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << what << " does not hold";
    });
}

std::vector<ScenarioStep> JourneySteps::HudShows(int day) {
    return {
        ScenarioStep::RunUntilShown(kHud + "AnchorT/Label", 80),
        ScenarioStep::Wait(2),
        ScenarioStep::ExpectText(kHud + "AnchorT/Label", "天数:" + std::to_string(day)),
        ScenarioStep::Check(
            "the stores and power",
            [](engine::TestDriver& d) -> ::testing::AssertionResult {
                // The day was fixed when the steps were built, but the stores are read from the
                // run when the check runs. The first label that differs ends it with its own
                // message; power reads as used over available, such as 30/50.
                const GameData& run = Game();
                auto r = d.ExpectText(kHud + "AnchorT/left/food/Label", std::to_string(run.food));
                if (!r) return r;
                r = d.ExpectText(kHud + "AnchorT/left/metal/Label", std::to_string(run.metal));
                if (!r) return r;
                return d.ExpectText(
                    kHud + "AnchorT/left/power/Label",
                    std::to_string(run.GetPowerUse()) + "/" + std::to_string(run.GetPowerMax()));
            }),
    };
}

// The wait before the tap gives the fade time to go. The last step holds until the button no
// longer exists, so HUD steps can follow directly.
std::vector<ScenarioStep> JourneySteps::IntroEntered() {
    return {
        ScenarioStep::RunUntilShown(kIntro + "next", 80),
        Expect("the run is on day 1", [] { return Game().GetDay() == 1; }),
        ScenarioStep::Wait(48),
        ScenarioStep::Tap(kIntro + "next"),
        ScenarioStep::RunUntil(
            "the intro closes", [] { return engine::GameObject::Find(kIntro + "next") == nullptr; }, 60),
    };
}

// Starts from a fresh launch, hence the long first limit of 400. The box tapped is named 2 while
// the value stored is 1, so the object's name is not the leader's number.
std::vector<ScenarioStep> JourneySteps::NewGameSteps() {
    return {
        ScenarioStep::RunUntilShown(kTitle + "Grid/new", 400),
        ScenarioStep::ExpectSound("bg_login_soundpkg"),
        Expect("the title picture is login1",
               [] {
                   auto* title = engine::GameObject::Find(kTitle + "title");
                   auto* tex = title ? title->GetComponent<engine::UITexture>() : nullptr;
                   return tex && tex->texture.find("login1_texpkg") != std::string::npos;
               }),
        ScenarioStep::ExpectText(kTitle + "Grid/new/Label", "新游戏"),
        ScenarioStep::ExpectText(kTitle + "Grid/gono/Label", "继续游戏"),
        ScenarioStep::ExpectText(kTitle + "title/Label", "末日之下，守住最后的家"),
        ScenarioStep::Tap(kTitle + "Grid/new"),
        ScenarioStep::Tap(kTitle + "info/Grid/1"),
        ScenarioStep::Type(kTitle + "newName/Input", "Ann"),
        ScenarioStep::Tap(kTitle + "newName/ok"),
        ScenarioStep::RunUntilShown(kLeaders + "info/2/box", 40),
        ScenarioStep::Tap(kLeaders + "info/2/box"),
        ScenarioStep::Tap(kLeaders + "choice/ok"),
        Expect("leader 1 is stored for slot 1", [] { return engine::Settings::GetInt("lader1") == 1; }),
    };
}

ScenarioStep JourneySteps::ScreenDrawn(std::string what, std::string path) {
    return ScenarioStep::Check(what + " is drawn",
                               [path](engine::TestDriver& d) -> ::testing::AssertionResult {
                                   // Saved first and then read back from the same path, so a
                                   // failed save is reported as such and the pixel test is not
                                   // reached.
                                   auto saved = d.Screenshot(path);
                                   if (!saved) return saved;
                                   return ShotPixels::Load(path).Filled();
                               });
}

ScenarioStep JourneySteps::FadeGone() {
    return ScenarioStep::RunUntil(
        "the fade clears",
        [] { return engine::GameObject::Find("UIRoot_uipkg/Camera/UIParent/ChangeDayEffectUI") == nullptr; },
        80);
}

std::vector<ScenarioStep> JourneySteps::Script(std::vector<std::vector<ScenarioStep>> parts) {
    std::vector<ScenarioStep> all;
    // `parts` is this function's own copy, so its steps can be moved out and a caller may pass the
    // same group twice.
    for (auto& part : parts)
        for (auto& step : part) all.push_back(std::move(step));
    return all;
}
