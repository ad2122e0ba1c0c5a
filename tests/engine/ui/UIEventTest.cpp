/*
 * Drives the UI with injected pointer input and checks which object is hit, which handlers run and
 * what the toggle, slider and text field make of it. Positions are given in UI units from the
 * screen's centre and turned into screen points by ScreenOf. Input is injected first and takes
 * effect in the Step that follows, so moves, presses and releases are stepped one by one where
 * their order matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "tests/engine/ui/ViewSceneFixture.h"

namespace engine::testing_view {
namespace {

class UIEventTest : public ViewScene {};

// Get returns the listener already on the object instead of adding another, so the second
// assignment overwrites the first handler. The button covers x 0 to 200 and y 0 to 100, which
// leaves (300, 50) outside.
TEST_F(UIEventTest, BindingAgainReplacesTheHandlerAndItGetsTheBoundObject) {
    UIWidget* button = Widget("Button1", parent, Vector3(100, 50, 0), 200, 100);
    button->hitArea = true;
    std::vector<std::string> calls;
    UIEventListener::Get(button->gameObject())->onClick = [&](GameObject*) { calls.push_back("first"); };
    UIEventListener::Get(button->gameObject())->onClick = [&](GameObject* go) {
        calls.push_back("second:" + go->name());
    };
    EXPECT_EQ(button->gameObject()->GetComponents<UIEventListener>().size(), 1u);
    Step();
    Tap(ScreenOf(100, 50));
    EXPECT_EQ(calls, (std::vector<std::string>{"second:Button1"}));
    Tap(ScreenOf(300, 50));  // outside: nothing
    EXPECT_EQ(calls.size(), 1u);
}

// At (0, 0) all three widgets overlap. The point (80, 80) lies outside "high", which reaches 50
// from the centre, but inside "low", which reaches 100.
TEST_F(UIEventTest, TopmostHitAreaWinsByPanelThenWidgetDepthAndNoHitAreaIsTransparent) {
    UIWidget* low = Widget("low", parent, Vector3(0, 0, 0), 200, 200);
    low->hitArea = true;
    low->depth = 5;
    UIWidget* high = Widget("high", parent, Vector3(0, 0, 0), 100, 100);
    high->hitArea = true;
    high->depth = 6;
    UIWidget* deco = Widget("deco", parent, Vector3(0, 0, 0), 300, 300);
    deco->depth = 9;  // no hit area: the pointer passes through
    Step();
    EXPECT_EQ(UICamera::Raycast(ScreenOf(0, 0)), high->gameObject());
    EXPECT_EQ(UICamera::Raycast(ScreenOf(80, 80)), low->gameObject());
    // A panel of greater depth wins over widget depth.
    GameObject* popup = GameObject::Create("popup", camera->transform());
    popup->AddComponent<UIPanel>()->depth = 10;
    UIWidget* cover = Widget("cover", popup, Vector3(0, 0, 0), 50, 50);
    cover->hitArea = true;
    // No Step comes between these changes and the raycasts: a new widget, a pending destruction
    // and a deactivation all count at once.
    EXPECT_EQ(UICamera::Raycast(ScreenOf(0, 0)), cover->gameObject());
    // Inactive objects and objects pending destruction are not hit.
    Destroy(cover->gameObject());
    EXPECT_EQ(UICamera::Raycast(ScreenOf(0, 0)), high->gameObject());
    high->gameObject()->SetActive(false);
    EXPECT_EQ(UICamera::Raycast(ScreenOf(0, 0)), low->gameObject());
}

// The widget reaches 100 units from the centre, so the move to 50 stays on it and the move to 400
// leaves it. Drags keep going to the pressed widget after the pointer has left, and its hover ends
// after the release, not when the pointer crosses the edge. A press that became a drag and ended
// outside gives no click.
TEST_F(UIEventTest, PressHoverDragSequenceAndSelection) {
    UIWidget* w = Widget("item", parent, Vector3(0, 0, 0), 200, 200);
    w->hitArea = true;
    std::vector<std::string> events;
    UIEventListener* l = UIEventListener::Get(w->gameObject());
    l->onHover = [&](GameObject*, bool on) { events.push_back(on ? "hover+" : "hover-"); };
    l->onPress = [&](GameObject*, bool down) { events.push_back(down ? "press+" : "press-"); };
    l->onClick = [&](GameObject*) { events.push_back("click"); };
    l->onDragStart = [&](GameObject*) { events.push_back("dragstart"); };
    l->onDrag = [&](GameObject*, Vector2) { events.push_back("drag"); };
    l->onDragOut = [&](GameObject*) { events.push_back("dragout"); };
    l->onDragEnd = [&](GameObject*) { events.push_back("dragend"); };
    Step();
    Input::InjectPointerMove(ScreenOf(0, 0));
    Step();
    EXPECT_EQ(UICamera::hoveredObject(), w->gameObject());
    EXPECT_TRUE(UICamera::isOverUI());
    Input::InjectPointerDown(0, ScreenOf(0, 0));
    Step();
    EXPECT_EQ(UICamera::selectedObject(), w->gameObject());
    Input::InjectPointerMove(ScreenOf(50, 0));
    Step();
    Input::InjectPointerMove(ScreenOf(400, 0));  // leaves the widget while dragging
    Step();
    Input::InjectPointerUp(0, ScreenOf(400, 0));
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"hover+", "press+", "dragstart", "drag", "drag", "dragout",
                                                "press-", "dragend", "hover-"}));
    EXPECT_FALSE(UICamera::isOverUI());
    // A press on nothing clears the selection.
    Tap(ScreenOf(500, 300));
    EXPECT_EQ(UICamera::selectedObject(), nullptr);
}

// Three controls share one scene, set apart in position so that a tap for one does not land on
// another.
TEST_F(UIEventTest, ToggleGroupSliderAndInputLimit) {
    auto* a =
        Widget<UISprite>("a", parent, Vector3(-200, 0, 0), 100, 100)->gameObject()->AddComponent<UIToggle>();
    auto* b =
        Widget<UISprite>("b", parent, Vector3(200, 0, 0), 100, 100)->gameObject()->AddComponent<UIToggle>();
    // Toggles with the same group number switch each other off: turning b on clears a.
    a->group = b->group = 1;
    Step();
    Tap(ScreenOf(-200, 0));
    EXPECT_TRUE(a->value());
    Tap(ScreenOf(200, 0));
    EXPECT_TRUE(b->value());
    EXPECT_FALSE(a->value());
    Tap(ScreenOf(200, 0));  // the one on stays on in a group
    EXPECT_TRUE(b->value());

    UIWidget* bar = Widget("bar", parent, Vector3(0, -200, 0), 400, 40);
    // The left pivot sits at -200, the left edge of the 400 wide bar, so a change of width moves
    // the right end alone. A value of 0.5 gives a width of 200.
    UIWidget* fg = Widget("Foreground", bar->gameObject(), Vector3(-200, 0, 0), 400, 40);
    fg->pivot = UIWidget::Pivot::Left;
    auto* slider = bar->gameObject()->AddComponent<UISlider>();
    slider->SetValue(0.5f);
    EXPECT_EQ(fg->width, 200);
    Step();
    Input::InjectPointerMove(ScreenOf(0, -200));
    Input::InjectPointerDown(0, ScreenOf(0, -200));
    Step();
    Input::InjectPointerMove(ScreenOf(100, -200));  // a quarter of the bar
    Step();
    Input::InjectPointerUp(0, ScreenOf(100, -200));
    Step();
    // The bar runs from -200 to 200, so a pointer at 100 gives (100 + 200) / 400 = 0.75. Values
    // set from code are held to 1 at the top, as the 7 below shows.
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    slider->SetValue(7.0f);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);

    UIWidget* field = Widget("field", parent, Vector3(0, 200, 0), 300, 40);
    // The text the label has when the input is added becomes the default text, shown again once
    // the value is empty.
    Widget<UILabel>("Label", field->gameObject(), Vector3(0, 0, 0), 300, 40)->text = "name";
    auto* input = field->gameObject()->AddComponent<UIInput>();
    input->characterLimit = 4;
    Step();
    Tap(ScreenOf(0, 200));
    ASSERT_EQ(UIInput::current(), input);
    // The line break is dropped and does not count towards the limit. The limit counts characters,
    // not bytes: three CJK characters and "a" are four, though they take ten bytes in UTF-8.
    input->Insert("避难\n所ab");
    EXPECT_EQ(input->value(), "避难所a");
    EXPECT_EQ(input->labelWidget()->text, "避难所a");
    input->Backspace();
    EXPECT_EQ(input->value(), "避难所");
    input->SetValue("");
    EXPECT_EQ(input->labelWidget()->text, "name");  // the default text comes back
}

}  // namespace
}  // namespace engine::testing_view
