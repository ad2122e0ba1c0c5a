/*
 * Boots a one-sprite scene for each sizing rule and compares the sprite's size, its type and the
 * component's own state after two steps. The screen size is set before the scene boots, because
 * the component takes it from the global scripts and keeps it in its own field.
 */
#include "ui/UIFixSceneSprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GlobalScripts.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestDriver.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "flow/GameModule.h"

// A panel background of the UI kit (96 × 96 "panel_bg", 120 × 56 "button") sized by each rule.
TEST(UIFixSceneSprite, SizesTheBackgroundByItsRuleOnceThenDisablesItself) {
    struct Case {
        const char* sprite;
        int rule;
        float screenW, screenH;
        int width, height;
        bool sliced;
    };
    // Rule 0 fits the height and keeps the proportions: 720 × 120 / 56 = 1542.86, so 1543. Rule 1
    // fits the width when the screen's ratio (1.78) exceeds the picture's: panel_bg (1.0) grows to
    // 1280, while button (2.14) keeps its own 120 × 56. Rules 2 and 4 change one side and leave
    // the other at the scene's 10 or 20; rule 3 adds 2 to both screen sides.
    const std::vector<Case> cases = {
        {"panel_bg", 0, 1280, 720, 720, 720, false},
        {"button", 0, 1280, 720, 1543, 720, false},
        {"panel_bg", 1, 1280, 720, 1280, 1280, false},  // the screen is wider
        {"button", 1, 1280, 720, 120, 56, false},       // it is not
        {"panel_bg", 2, 1280, 720, 10, 720, true},
        {"panel_bg", 3, 1280, 720, 1282, 722, true},
        {"panel_bg", 4, 1024, 768, 1024, 20, true},
        {"panel_bg", 9, 1280, 720, 10, 20, false},  // no such rule
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sprite) + " rule " + std::to_string(c.rule));
        engine::TestDriver driver;
        GameModule::Register();
        GlobalScripts::SetScreenWidth(c.screenW);
        GlobalScripts::SetScreenHeight(c.screenH);
        driver.BootJson(R"({"objects": [{"name": "bg", "components": [
            {"type": "UISprite", "atlas": "BuildResData/ResUI/Atlas/common_atlaspkg", "spriteName": ")" +
                        std::string(c.sprite) + R"(", "width": 10, "height": 20},
            {"type": "UIFixSceneSprite", "m_scalcType": )" +
                        std::to_string(c.rule) + "}]}]}");
        driver.Step(2);
        engine::GameObject* bg = driver.FindAny("bg");
        auto* sprite = bg->GetComponent<engine::UISprite>();
        EXPECT_EQ(sprite->width, c.width);
        EXPECT_EQ(sprite->height, c.height);
        EXPECT_EQ(sprite->type == engine::UISprite::Type::Sliced, c.sliced);
        auto* fixer = bg->GetComponent<UIFixSceneSprite>();
        EXPECT_FALSE(fixer->enabled());
        EXPECT_EQ(fixer->device_width, c.screenW);
        // The proportional rules put the picture on a panel of its own when it has none.
        EXPECT_EQ(bg->GetComponent<engine::UIPanel>() != nullptr, c.rule <= 1);
    }
    // The last row leaves 1280 × 720 set, so the size goes back to 0 before other tests run.
    GlobalScripts::SetScreenWidth(0);
    GlobalScripts::SetScreenHeight(0);
}
