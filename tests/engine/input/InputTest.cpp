/*
 * Checks how injected pointer, text, wheel and touch events become the state that a frame reads.
 * Injecting only queues an event; driver.Step() moves to the next frame, and the reads after it
 * show what that frame took in. Edges, text and wheel movement last a single frame, while a held
 * button or a resting finger carries on.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/testing/TestDriver.h"

namespace engine {
namespace {

TEST(InputTest, PointerDownHeldUpAcrossFrames) {
    TestDriver driver;
    Input::InjectPointerDown(0, {10, 20});
    EXPECT_FALSE(Input::GetMouseButtonDown(0));  // not before the next frame
    driver.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{10, 20, 0}));
    // The second step ends the down edge, but the button still reads as held until an up event
    // arrives.
    driver.Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    // Both events fall into the same frame, and the position of the later one, {31, 41}, is what
    // remains.
    Input::InjectPointerMove({30, 40});
    Input::InjectPointerUp(0, {31, 41});
    driver.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{31, 41, 0}));
    driver.Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(7));  // out of range reads false
}

TEST(InputTest, TypedTextIsTheNextFramesInOrderAndGoneAfter) {
    TestDriver driver;
    Input::InjectText("ab");
    // A backspace is passed on as a character and does not erase the b before it, so the reader of
    // the text has to handle it.
    Input::InjectText("\b");
    Input::InjectText("");
    Input::InjectText("避难所\n");
    EXPECT_EQ(Input::inputString(), "");
    driver.Step();
    EXPECT_EQ(Input::inputString(), "ab\b避难所\n");
    driver.Step();
    EXPECT_EQ(Input::inputString(), "");
    Input::InjectText("x");
    // Resetting also drops text still waiting for a frame, so the following step has nothing to
    // show.
    Input::Reset();
    driver.Step();
    EXPECT_EQ(Input::inputString(), "");
}

TEST(InputTest, QuickTapShowsDownAndUpInOneFrame) {
    TestDriver driver;
    Input::InjectPointerDown(1, {5, 5});
    Input::InjectPointerUp(1, {5, 5});
    // Unlike a touch, a mouse button may report both edges in one frame. Held reads false because
    // the up came last.
    driver.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetMouseButton(1));
}

// A touch that begins and ends between two frames shows Began in one frame and Ended in the next;
// a new touch of that finger and what came after wait their turn, in order.
TEST(InputTest, ATouchQuickerThanAFrameShowsEachPhase) {
    TestDriver driver;
    Input::InjectTouch(0, TouchPhase::Began, {10, 10});
    Input::InjectTouch(0, TouchPhase::Ended, {12, 10});
    Input::InjectText("a");
    Input::InjectTouch(0, TouchPhase::Began, {50, 50});
    // A touch has one phase per frame, so Ended cannot join Began here. It is held back, and the
    // text queued behind it waits too, which is why inputString is still empty.
    driver.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{10, 10}));
    EXPECT_EQ(Input::inputString(), "");
    // Ended and the text arrive together; the new Began of the same finger would need a second
    // phase in this frame and waits for the third.
    driver.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{12, 10}));
    EXPECT_EQ(Input::inputString(), "a");
    driver.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{50, 50}));
    driver.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
}

TEST(InputTest, TouchPhasesAndPinchOfTwoFingers) {
    TestDriver driver;
    Input::InjectTouch(0, TouchPhase::Began, {100, 100});
    Input::InjectTouch(1, TouchPhase::Began, {200, 100});
    driver.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    driver.Step();
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    // The delta is measured from the finger's last position: 250 - 200 = 50. The other finger got
    // no event and reads Stationary.
    Input::InjectTouch(1, TouchPhase::Moved, {250, 100});
    driver.Step();
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, (Vector2{50, 0}));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::InjectTouch(0, TouchPhase::Ended, {100, 100});
    driver.Step();
    // An ended touch is still counted in the frame that shows its end and is gone one frame later.
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    driver.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    // The index is a place in the current list and not the finger: with finger 0 gone, finger 1
    // moves to index 0. An index past the end gives a touch with fingerId -1.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(5).fingerId, -1);
}

TEST(InputTest, WheelIsPerFrame) {
    TestDriver driver;
    Input::InjectScroll({0, 1});
    Input::InjectScroll({0, 2});
    driver.Step();
    // Scroll events of one frame add up, 1 + 2 = 3, and the next frame starts from zero again.
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, 3}));
    driver.Step();
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, 0}));
}

}  // namespace
}  // namespace engine
