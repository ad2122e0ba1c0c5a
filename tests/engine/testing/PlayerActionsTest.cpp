/*
 * Plays the part of a player through the test driver, with taps, presses, typing, drags and
 * pinches, and checks both what the scene received and what the driver reported. A tap aimed at an
 * object's path gives a false result when the object did not get it, with a message saying what
 * happened instead. The clicks list comes from the fixture and holds the names of clicked buttons
 * in order, so an empty list shows that none of them was reached.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIInput.h"
#include "tests/engine/testing/PlayerSceneFixture.h"

namespace engine::testing_driver {
namespace {

class PlayerActionsTest : public PlayerScene {};

TEST_F(PlayerActionsTest, ATapReachesAShownEnabledButtonThroughItsLabelToo) {
    EXPECT_TRUE(driver.Tap(Panel("Ok")));
    EXPECT_TRUE(driver.Tap(Panel("Ok/Label")));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Ok", "Ok"}));
}

TEST_F(PlayerActionsTest, ATapOnACoveredButtonReachesTheCoverAndSaysSo) {
    GameObject* cover = driver.FindAny(Panel("Cover"));
    int coverClicks = 0;
    // The cover gets a counter of its own, so the test can tell that the tap really landed there
    // and was not dropped.
    UIEventListener::Get(cover)->onClick = [&](GameObject*) { ++coverClicks; };
    ::testing::AssertionResult tap = driver.Tap(Panel("Covered"));
    EXPECT_FALSE(tap);
    EXPECT_NE(std::string(tap.message()).find("is covered"), std::string::npos) << tap.message();
    EXPECT_NE(std::string(tap.message()).find("went to 'UIRoot_uipkg/Camera/Panel/Cover'"), std::string::npos)
        << tap.message();
    EXPECT_EQ(coverClicks, 1);
    EXPECT_TRUE(clicks.empty());
}

// What a player cannot reach, and what the failure says instead.
TEST_F(PlayerActionsTest, UnreachableWidgetsFailWithWhatHappenedToTheTap) {
    // The arrange function prepares the scene just before the tap, and said lists the pieces that
    // must all occur in the failure message.
    struct Case {
        std::string path;
        std::function<void()> arrange;
        std::vector<std::string> said;
    };
    // The scene is not reset between rows: Ok's widget, once disabled, stays so for the rows after
    // it.
    const std::vector<Case> cases = {
        {Panel("Hidden"), [] {}, {"is hidden (inactive)", "reached nothing"}},
        {Panel("Disabled"), [] {}, {"its button is disabled"}},
        {Panel("Ok"),
         [this] { driver.FindAny(Panel("Ok"))->GetComponent<UIWidget>()->SetEnabled(false); },
         {"has its widget disabled", "reached nothing"}},
        {Panel("Nowhere"), [] {}, {"no object at 'UIRoot_uipkg/Camera/Panel/Nowhere'"}},
        {"World/Crate", [] {}, {"has no widget to tap"}},
    };
    for (const Case& c : cases) {
        c.arrange();
        ::testing::AssertionResult tap = driver.Tap(c.path);
        EXPECT_FALSE(tap) << c.path;
        for (const std::string& s : c.said)
            EXPECT_NE(std::string(tap.message()).find(s), std::string::npos) << tap.message();
    }
    EXPECT_TRUE(clicks.empty());
}

TEST_F(PlayerActionsTest, ATapDuringACloseTweenReachesNothingAndCoversWhatIsBelow) {
    // A hit area of the panel below, where the closing button is.
    GameObject* below = GameObject::Create("Below", driver.FindAny("UIRoot_uipkg/Camera/Panel")->transform());
    below->transform()->SetLocalPosition({400, -200, 0});
    // Without a hit area under the button, a tap falling through the closing popup would go
    // unnoticed.
    below->AddComponent<UIWidget>()->hitArea = true;
    int belowClicks = 0;
    UIEventListener::Get(below)->onClick = [&](GameObject*) { ++belowClicks; };
    gate->closing = true;
    ::testing::AssertionResult tap = driver.Tap(Popup("Yes"));
    EXPECT_FALSE(tap);
    EXPECT_NE(std::string(tap.message()).find("takes no input (closing): nothing took the tap"),
              std::string::npos)
        << tap.message();
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(belowClicks, 0);
    gate->closing = false;  // the close is cancelled: it takes taps again
    EXPECT_TRUE(driver.Tap(Popup("Yes")));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Yes"}));
}

TEST_F(PlayerActionsTest, AWidgetInAClippingPanelIsTappedOnItsVisiblePart) {
    // A list 200 × 100 about (0, -250): one row half out at the right, one wholly below.
    GameObject* list = GameObject::Create("List", driver.FindAny("UIRoot_uipkg/Camera")->transform());
    list->SetLayer(driver.FindAny("UIRoot_uipkg")->layer());
    list->transform()->SetLocalPosition({0, -250, 0});
    auto* panel = list->AddComponent<UIPanel>();
    panel->depth = 2;
    panel->clipping = true;
    panel->baseClipRegion = Rect(0, 0, 200, 100);
    int rowClicks = 0;
    for (auto [name, x, y] : {std::tuple{"HalfOut", 130.0f, 0.0f}, std::tuple{"Below", 0.0f, -150.0f}}) {
        GameObject* row = GameObject::Create(name, list->transform());
        row->SetLayer(list->layer());
        row->transform()->SetLocalPosition({x, y, 0});
        auto* w = row->AddComponent<UIWidget>();
        w->width = 160;
        w->height = 40;
        w->hitArea = true;
        UIEventListener::Get(row)->onClick = [&rowClicks](GameObject*) { ++rowClicks; };
    }
    // In the list's own coordinates the row spans 50 to 210 across, while the clip ends at 100.
    // The row's centre, 130, is cut off, so the tap has to aim between 50 and 100.
    EXPECT_TRUE(driver.Tap("UIRoot_uipkg/Camera/List/HalfOut"));
    EXPECT_EQ(rowClicks, 1);
    ::testing::AssertionResult below = driver.Tap("UIRoot_uipkg/Camera/List/Below");
    // This row spans -170 to -130 in height, wholly under the clip's lower edge at -50, so there
    // is no point to aim at.
    EXPECT_FALSE(below);
    EXPECT_NE(std::string(below.message()).find("is not on screen"), std::string::npos) << below.message();
    EXPECT_EQ(rowClicks, 1);
}

TEST_F(PlayerActionsTest, AWidgetPastTheScreensEdgeIsNotTapped) {
    // This counter hides the fixture's list of the same name for the rest of the test.
    int clicks = 0;
    // The screen reaches 640 to either side of its centre. Inside ends at 560 + 40 = 600, while
    // Beyond starts at 700 - 40 = 660.
    for (auto [name, x] : {std::tuple{"Inside", 560.0f}, std::tuple{"Beyond", 700.0f}}) {
        GameObject* button = GameObject::Create(name, driver.FindAny("UIRoot_uipkg/Camera")->transform());
        button->SetLayer(driver.FindAny("UIRoot_uipkg")->layer());
        button->transform()->SetLocalPosition({x, 0, 0});
        auto* w = button->AddComponent<UIWidget>();
        w->width = 80;
        w->height = 80;
        w->hitArea = true;
        UIEventListener::Get(button)->onClick = [&clicks](GameObject*) { ++clicks; };
    }
    EXPECT_TRUE(driver.Tap("UIRoot_uipkg/Camera/Inside"));
    ::testing::AssertionResult beyond = driver.Tap("UIRoot_uipkg/Camera/Beyond");
    EXPECT_FALSE(beyond);
    EXPECT_NE(std::string(beyond.message()).find("is off screen"), std::string::npos) << beyond.message();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PlayerActionsTest, APressHoldsForItsFramesBeforeTheClick) {
    GameObject* ok = driver.FindAny(Panel("Ok"));
    std::vector<std::string> seen;
    UIEventListener::Get(ok)->onPress = [&](GameObject*, bool down) { seen.push_back(down ? "down" : "up"); };
    UIEventListener::Get(ok)->onClick = [&](GameObject*) { seen.push_back("click"); };
    const int before = driver.framesStepped();
    EXPECT_TRUE(driver.Press(Panel("Ok"), 10));
    // Ten frames with the button held and one for the release.
    EXPECT_EQ(driver.framesStepped() - before, 11);
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(PlayerActionsTest, TypedTextArrivesAsTypedInTheTappedField) {
    UIInput* field = driver.FindAny(Panel("Name"))->GetComponent<UIInput>();
    std::vector<std::string> submitted;
    field->onSubmit = [&](const std::string& v) { submitted.push_back(v); };
    EXPECT_TRUE(driver.Type(Panel("Name"), "避难所 Ab"));
    EXPECT_EQ(field->value(), "避难所 Ab");
    EXPECT_EQ(driver.PlainText(Panel("Name/Label")), "避难所 Ab");
    // Backspace takes one whole character, the limit counts characters, return submits.
    EXPECT_TRUE(driver.Type(Panel("Name"), "\b\b繁體字éx\n"));
    // The two backspaces remove A and b, and the second text is added to what stays rather than
    // replacing it. The 4 characters left and the 4 of 繁體字é make 8, which fills the field, so x is
    // dropped. Counted in UTF-8 bytes the text would be well past 8.
    EXPECT_EQ(field->value(), "避难所 繁體字é");
    EXPECT_EQ(submitted, (std::vector<std::string>{"避难所 繁體字é"}));
    // Markup typed by the player shows as typed.
    field->SetValue("");
    EXPECT_TRUE(driver.Type(Panel("Name"), "[FF0000]x"));
    // The eight characters of the tag fill the field, so x is dropped again. PlainText strips a
    // real colour tag, so finding this one whole shows that the label treats it as text.
    EXPECT_EQ(driver.PlainText(Panel("Name/Label")), "[FF0000]");
    // Text typed with no field selected goes nowhere.
    driver.TapAt({20, 20});
    EXPECT_EQ(UIInput::current(), nullptr);
    Input::InjectText("zz");
    driver.Step();
    EXPECT_EQ(field->value(), "[FF0000]");
    // Ok can be tapped but takes no text, so Type reports a failure.
    EXPECT_FALSE(driver.Type(Panel("Ok"), "x"));
}

TEST_F(PlayerActionsTest, ADragArrivesAsDragEventsAndPanTouches) {
    GameObject* handle = driver.FindAny(Panel("Handle"));
    std::vector<std::string> seen;
    Vector2 moved;
    auto* l = UIEventListener::Get(handle);
    l->onDragStart = [&](GameObject*) { seen.push_back("start"); };
    l->onDrag = [&](GameObject*, Vector2 d) { moved += d; };
    l->onDragEnd = [&](GameObject*) { seen.push_back("end"); };
    l->onClick = [&](GameObject*) { seen.push_back("click"); };
    EXPECT_TRUE(driver.Drag(Panel("Handle"), {120, -60}, 6));
    // The click handler is watched too, so this also shows that a drag does not end in a click.
    EXPECT_EQ(seen, (std::vector<std::string>{"start", "end"}));
    // The world units of the UI camera: 2/720 per pixel.
    const float k = 2.0f / 720.0f;
    // The 120 pixels arrive as 120 × 2 / 720, about 0.333 units, added up over the frames of the
    // drag.
    EXPECT_NEAR(moved.x, 120 * k, 1e-4f);
    EXPECT_NEAR(moved.y, -60 * k, 1e-4f);

    // On the scene: one finger moving, frame by frame.
    struct PanWatch : MonoBehaviour {
        Vector2 travelled;
        void Update() override {
            // Summing each frame's movement makes the total independent of how the drag was
            // divided into frames.
            if (Input::touchCount() == 1) travelled += Input::GetTouch(0).deltaPosition;
        }
    };
    auto* watch = driver.FindAny("World")->AddComponent<PanWatch>();
    driver.DragAt({600, 100}, {700, 150}, 4);
    // Touches move in screen pixels, not in the world units that onDrag gets: 700 - 600 = 100 and
    // 150 - 100 = 50.
    EXPECT_FLOAT_EQ(watch->travelled.x, 100.0f);
    EXPECT_FLOAT_EQ(watch->travelled.y, 50.0f);
}

TEST_F(PlayerActionsTest, APinchArrivesAsTwoTouchesSpreadingApart) {
    struct ZoomWatch : MonoBehaviour {
        std::vector<float> spreads;
        void Update() override {
            if (Input::touchCount() == 2)
                spreads.push_back(
                    Vector2::Distance(Input::GetTouch(0).position, Input::GetTouch(1).position));
        }
    };
    auto* watch = driver.FindAny("World")->AddComponent<ZoomWatch>();
    driver.Step();
    driver.Pinch({640, 360}, 100, 300, 4);
    // The distance grows by (300 - 100) / 4 = 50 a frame. The final 300 is seen twice, as both
    // touches still count for one more frame before they are gone in the next step.
    EXPECT_EQ(watch->spreads, (std::vector<float>{100, 150, 200, 250, 300, 300}));
    driver.Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(PlayerActionsTest, ASceneObjectIsTappedThroughItsCameraUnlessAWidgetCoversIt) {
    EXPECT_TRUE(driver.TapObject("World/Crate"));
    ::testing::AssertionResult covered = driver.TapObject("World/Barrel");
    EXPECT_FALSE(covered);
    EXPECT_NE(
        std::string(covered.message()).find("went to the widget 'UIRoot_uipkg/Camera/Panel/OverBarrel'"),
        std::string::npos)
        << covered.message();
    // The switched-off object still has a position, so the driver can tap where it would be and
    // name that point in the message.
    driver.FindAny("World/Crate")->SetActive(false);
    ::testing::AssertionResult hidden = driver.TapObject("World/Crate");
    EXPECT_FALSE(hidden);
    EXPECT_NE(
        std::string(hidden.message()).find("is hidden (inactive): the tap at (784, 432) reached nothing"),
        std::string::npos)
        << hidden.message();
    // Calling front on an empty vector is undefined, so this check has to stop the test first.
    ASSERT_GE(picker->picked.size(), 1u);
    EXPECT_EQ(picker->picked.front(), "Crate");
}

TEST_F(PlayerActionsTest, ReadsLabelsShownStateSoundsAndPages) {
    EXPECT_EQ(driver.LabelText(Panel("Ok/Label")), "[FF0000]确定[-] OK");
    EXPECT_EQ(driver.PlainText(Panel("Ok/Label")), "确定 OK");
    EXPECT_TRUE(driver.ExpectText(Panel("Ok/Label"), "确定 OK"));
    ::testing::AssertionResult wrong = driver.ExpectText(Panel("Ok/Label"), "OK");
    // The whole text is compared, so a matching part of it is not enough.
    EXPECT_FALSE(wrong);
    EXPECT_NE(std::string(wrong.message()).find("reads \"确定 OK\""), std::string::npos) << wrong.message();
    EXPECT_TRUE(driver.IsShown(Panel("Ok")));
    EXPECT_FALSE(driver.IsShown(Panel("Hidden")));
    EXPECT_FALSE(driver.IsShown(Panel("Nowhere")));
    // The object stays active; a panel alpha of 0 is enough to hide what is inside it.
    driver.FindAny("UIRoot_uipkg/Camera/Popup")->GetComponent<UIPanel>()->alpha = 0;
    EXPECT_FALSE(driver.IsShown(Popup("Yes")));
    Destroy(driver.FindAny(Panel("Ok")));
    EXPECT_FALSE(driver.IsShown(Panel("Ok")));
    EXPECT_TRUE(driver.Sounds().Plays().empty());
    EXPECT_TRUE(driver.OpenedUrls().empty());
}

TEST_F(PlayerActionsTest, RunsUntilAPanelIsShownOrFailsSayingWhatItWaitedFor) {
    struct ShowLater : MonoBehaviour {
        int frames = 0;
        GameObject* target = nullptr;
        void Update() override {
            // The exact comparison with 5 switches the target on once, in the fifth frame.
            if (++frames == 5) target->SetActive(true);
        }
    };
    auto* later = driver.FindAny("World")->AddComponent<ShowLater>();
    later->target = driver.FindAny(Panel("Hidden"));
    const int before = driver.framesStepped();
    EXPECT_TRUE(driver.RunUntilShown(Panel("Hidden"), 20));
    // The wait ends as soon as the panel is shown, after 5 frames and not at the limit of 20.
    EXPECT_EQ(driver.framesStepped() - before, 5);
    EXPECT_TRUE(driver.Tap(Panel("Hidden")));
    ::testing::AssertionResult never = driver.RunUntilShown(Panel("Nowhere"), 3);
    EXPECT_FALSE(never);
    EXPECT_EQ(std::string(never.message()),
              "still waiting for 'UIRoot_uipkg/Camera/Panel/Nowhere' to be shown after 3 frames");
}

}  // namespace
}  // namespace engine::testing_driver
