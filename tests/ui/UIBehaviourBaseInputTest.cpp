/*
 * Taps one button through a driver in three states of its panel: open, closing, and open again.
 * The click handler is attached once through the panel's behaviour, and a counter shows which taps
 * reached it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/LogCheck.h"
#include "engine/testing/TestDriver.h"
#include "ui/UIBehaviourBase.h"

namespace {

const char* kScene = R"({"objects": [
  {"name": "UIRoot_uipkg", "layer": "UI",
   "components": [{"type": "UIRoot", "referenceWidth": 1280, "referenceHeight": 720}],
   "children": [{"name": "Camera", "layer": "UI",
     "components": [{"type": "Camera", "orthographicSize": 1.0, "cullingMask": 32}, {"type": "UICamera"}],
     "children": [{"name": "UIParent", "layer": "UI", "children": [
       {"name": "ChoiceHeroUI", "layer": "UI", "components": [{"type": "UIPanel"}], "children": [
         {"name": "ButtonOK", "layer": "UI",
          "components": [{"type": "UIWidget", "width": 200, "height": 80}, {"type": "UIButton"}]}]}]}]}]}]})";

// A closing panel's buttons are under the pointer but take no tap.
TEST(UIBehaviourBaseInput, AClosingPanelTakesNoTapUntilTheCloseIsCancelled) {
    engine::TestDriver driver;
    engine::LogCheck log;
    log.Expect("GetUILogic notfindChoiceHeroUI");  // a panel without its screen's logic, as the design logs it
    ASSERT_FALSE(driver.BootJson(kScene).empty());
    const std::string button = "UIRoot_uipkg/Camera/UIParent/ChoiceHeroUI/ButtonOK";
    auto* base = driver.FindAny("UIRoot_uipkg/Camera/UIParent/ChoiceHeroUI")->AddComponent<UIBehaviourBase>();
    int clicks = 0;
    base->AddClick(driver.FindAny(button), [&clicks](engine::GameObject*) { ++clicks; });
    driver.Step();
    EXPECT_TRUE(driver.Tap(button));
    EXPECT_EQ(clicks, 1);
    base->SetClosing(true);
    ::testing::AssertionResult tap = driver.Tap(button);
    EXPECT_FALSE(tap);
    // The reason matters: a tap can also fail for other causes, such as a wrong path, and that
    // would not show that closing blocks input.
    EXPECT_NE(std::string(tap.message()).find("takes no input (closing)"), std::string::npos)
        << tap.message();
    EXPECT_EQ(clicks, 1);
    // The handler is not added again. The count goes from 1 to 2, so the refused tap was dropped
    // and not held back for later delivery.
    base->SetClosing(false);
    EXPECT_TRUE(driver.Tap(button));
    EXPECT_EQ(clicks, 2);
}

}  // namespace
