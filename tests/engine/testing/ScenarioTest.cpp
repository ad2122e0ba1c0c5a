/*
 * Runs tables of steps through Scenario::Run against the player scene, once with a table that
 * passes and then with tables whose middle step fails. The steps act through the driver, and the
 * tests then compare the scenario's result with the fixture's click list and picker.
 */
#include "engine/testing/Scenario.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/ui/UILabel.h"
#include "tests/engine/testing/PlayerSceneFixture.h"

namespace engine::testing_driver {
namespace {

class ScenarioTest : public PlayerScene {};

TEST_F(ScenarioTest, ATableOfStepsPlaysInOrder) {
    // This replaces the fixture's recording handler, so tapping Ok no longer adds "Ok" to the
    // click list.
    driver.FindAny(Panel("Ok"))->GetComponent<UIButton>()->onClick = [this] {
        driver.FindAny(Panel("Hidden"))->SetActive(true);
        driver.FindAny(Panel("Ok/Label"))->GetComponent<UILabel>()->SetText("[00FF00]好[-]");
        AudioDevice::Current().Recorder().Record({"ui_click"});
    };
    // The order matters: Hidden starts inactive, the tap on Ok activates it, and only then can it
    // be pressed. That press reaches the fixture's handler and gives the single "Hidden" click
    // expected below.
    const std::vector<ScenarioStep> steps = {
        ScenarioStep::ExpectHidden(Panel("Hidden")),
        ScenarioStep::Tap(Panel("Ok")),
        ScenarioStep::RunUntilShown(Panel("Hidden"), 4),
        ScenarioStep::ExpectText(Panel("Ok/Label"), "好"),
        ScenarioStep::ExpectSound("ui_click"),
        ScenarioStep::Type(Panel("Name"), "营地"),
        ScenarioStep::Check("the field holds the name",
                            [](TestDriver& d) -> ::testing::AssertionResult {
                                // Panel is static, so the lambda can call it without capturing the
                                // test.
                                return d.ExpectText(Panel("Name/Label"), "营地");
                            }),
        ScenarioStep::Wait(3),
        ScenarioStep::Press(Panel("Hidden"), 2),
        ScenarioStep::TapObject("World/Crate"),
        ScenarioStep::ExpectShown(Panel("Hidden")),
    };
    EXPECT_TRUE(Scenario::Run(driver, steps));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Hidden"}));
    // Only the last entry is compared, because the earlier releases over widgets were recorded
    // too.
    EXPECT_EQ(picker->picked.back(), "Crate");
}

TEST_F(ScenarioTest, TheFailingStepIsReportedByNumberAndDescriptionAndTheRestDoNotRun) {
    struct Case {
        ScenarioStep failing;
        std::string said;
    };
    // Each failing step is placed between two taps on Ok, hence "step 2 of 3" throughout. Ok keeps
    // its recording handler here, so nothing ever shows Hidden and the wait runs out.
    const std::vector<Case> cases = {
        {ScenarioStep::Tap(Panel("Covered")),
         "step 2 of 3 (tap UIRoot_uipkg/Camera/Panel/Covered) failed: 'UIRoot_uipkg/Camera/Panel/Covered' is "
         "covered"},
        {ScenarioStep::ExpectText(Panel("Ok/Label"), "Cancel"),
         "step 2 of 3 (expect UIRoot_uipkg/Camera/Panel/Ok/Label to read \"Cancel\") failed: "
         "'UIRoot_uipkg/Camera/Panel/Ok/Label' reads \"确定 OK\", not \"Cancel\""},
        {ScenarioStep::RunUntilShown(Panel("Hidden"), 2),
         "step 2 of 3 (run until UIRoot_uipkg/Camera/Panel/Hidden is shown) failed: still waiting"},
        {ScenarioStep::ExpectSound("night_bg"),
         "step 2 of 3 (expect the sound night_bg) failed: 'night_bg' was not played; played: nothing"},
        {ScenarioStep::Check("an empty step", nullptr),
         "step 2 of 3 (an empty step) failed: the step does nothing"},
    };
    for (const Case& c : cases) {
        // The cases share one scene, so clicks from the previous case must go first.
        clicks.clear();
        ::testing::AssertionResult result = Scenario::Run(
            driver, {ScenarioStep::Tap(Panel("Ok")), c.failing, ScenarioStep::Tap(Panel("Ok"))});
        EXPECT_FALSE(result);
        // Finding the text at position 0 makes this a prefix test; the message may go on after it.
        EXPECT_EQ(std::string(result.message()).rfind(c.said, 0), 0u) << result.message();
        // A single "Ok" proves that the first tap ran and the third did not.
        EXPECT_EQ(clicks, (std::vector<std::string>{"Ok"}));
    }
}

}  // namespace
}  // namespace engine::testing_driver
