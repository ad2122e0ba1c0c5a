/*
 * Checks the route from a type name in layout data to a live component, first for a list of names
 * and then for the fields of two components. The second test builds a template from JSON,
 * instantiates it under the fixture's parent and inspects only the copy, so a value has to survive
 * both parsing and cloning to pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectTree.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "tests/engine/ui/ViewSceneFixture.h"

namespace engine::testing_view {
namespace {

class ComponentRegistrationTest : public ViewScene {};

TEST_F(ComponentRegistrationTest, EveryViewComponentIsCreatableByName) {
    // Layout data refers to components by these strings, so renaming a registration breaks this
    // list and any layout that uses the old name.
    const char* names[] = {"UIRoot",        "UIPanel",          "UIWidget",     "UILabel",
                           "UISprite",      "UITexture",        "UIButton",     "UIProgressBar",
                           "UISlider",      "UIInput",          "UIToggle",     "UIScrollView",
                           "UIGrid",        "UIEventListener",  "UICamera",     "UIFollowTarget",
                           "TweenPosition", "TweenScale",       "TweenAlpha",   "TweenRotation",
                           "Camera",        "SpriteRenderer",   "SortingGroup", "Material",
                           "LineRenderer",  "Animator",         "CharacterRig", "CharacterDrawOrder",
                           "BloomEffect",   "RadialBlurEffect", "NoiseEffect",  "AudioSource"};
    // All the components pile up on one object, so each must also tolerate being added beside the
    // others.
    GameObject* host = GameObject::Create("host", parent->transform());
    for (const char* name : names) {
        // Stops at the first missing name and prints it, before AddComponent is tried with it.
        ASSERT_NE(ComponentRegistry::Instance().Find(name), nullptr) << name;
        Component* c = host->AddComponent(name);
        ASSERT_NE(c, nullptr) << name;
        // The lookup has to work backwards too: the created object must report the very name it
        // was made from.
        EXPECT_EQ(ComponentRegistry::Instance().TypeName(*c), name);
    }
}

TEST_F(ComponentRegistrationTest, LayoutFieldsReachTheWidgetsAndSurviveInstantiate) {
    auto tmpl = ObjectTree::BuildTemplateText(R"({
        "name": "word_item",
        "components": [
            {"type": "UILabel", "text": "[00FF00]+5[-]", "fontSize": 28, "width": 120, "height": 30,
             "depth": 7, "alpha": 0.5, "pivot": "Left", "overflow": "ResizeFreely", "effectStyle": "Shadow"},
            {"type": "TweenAlpha", "from": 1, "to": 0, "duration": 0.8, "delay": 0.1, "style": "PingPong",
             "tweenGroup": 1, "enabled": false, "curve": "OutQuad"}
        ]})",
                                              "test");
    ASSERT_NE(tmpl, nullptr);
    // From here on the template itself is not looked at.
    GameObject* copy = Instantiate(*tmpl, parent->transform());
    auto* label = copy->GetComponent<UILabel>();
    ASSERT_NE(label, nullptr);
    // The text keeps its markup tags; they are not stripped on loading.
    EXPECT_EQ(label->text, "[00FF00]+5[-]");
    EXPECT_EQ(label->fontSize, 28);
    EXPECT_EQ(label->depth, 7);
    EXPECT_FLOAT_EQ(label->alpha(), 0.5f);
    // Pivot, overflow, effectStyle and style are written as strings in the layout and must arrive
    // as the matching enum values.
    EXPECT_EQ(label->pivot, UIWidget::Pivot::Left);
    EXPECT_EQ(label->overflow, TextLayout::Overflow::ResizeFreely);
    EXPECT_EQ(label->effectStyle, UILabel::Effect::Shadow);
    auto* tween = copy->GetComponent<TweenAlpha>();
    ASSERT_NE(tween, nullptr);
    // 0.8 and 0.1 have no exact binary form, so these compare as floats with tolerance, unlike the
    // whole numbers around them.
    EXPECT_FLOAT_EQ(tween->duration, 0.8f);
    EXPECT_FLOAT_EQ(tween->delay, 0.1f);
    EXPECT_EQ(tween->style, UITweener::Style::PingPong);
    EXPECT_EQ(tween->tweenGroup, 1);
    EXPECT_FALSE(tween->enabled());
    // The name "OutQuad" became a curve: 1 - 0.5² = 0.75, with some slack for a curve that only
    // approximates the easing.
    EXPECT_NEAR(tween->animationCurve.Evaluate(0.5f), 0.75f, 0.01f);
    // A disabled template tween does not run.
    Step(32);
    // Still the label's own 0.5 from the layout, though the tween on the same object is set to go
    // from 1 to 0.
    EXPECT_FLOAT_EQ(label->alpha(), 0.5f);
}

}  // namespace
}  // namespace engine::testing_view
