/*
 * Runs WindowFit::Fit over a table of usable areas and window frames, and checks both the exact
 * placement and the rules that hold for each result.
 */
#include "engine/backend/sdl/WindowFit.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WindowFitTest, TheLargest16By9ThatFitsCentredInTheUsableArea) {
    struct Case {
        const char* what;
        WindowFit::Area usable;
        WindowFit::Frame frame;
        WindowFit::Area expected;
    };
    // Traced for the panel case: the frame leaves 1020 by 706, which holds 63 whole steps of 16 by
    // 9, so 1008 by 567. The 12 spare columns give x = 2 + 6 = 8, and the 139 spare rows give y =
    // 32 + 28 + 69 = 129. With less than one step of room the result is still 16 by 9, placed at
    // the area's corner.
    const Case cases[] = {
        {"a 1280x720 screen, no frame", {0, 0, 1280, 720}, {}, {0, 0, 1280, 720}},
        {"a 1024x768 screen: full width, centred top to bottom", {0, 0, 1024, 768}, {}, {0, 96, 1024, 576}},
        {"a panel at the top and a frame", {0, 32, 1024, 736}, {2, 28, 2, 2}, {8, 129, 1008, 567}},
        {"a second display to the right", {1920, 0, 1920, 1080}, {}, {1920, 0, 1920, 1080}},
        {"a tall portrait display", {0, 0, 768, 1024}, {}, {0, 296, 768, 432}},
        {"nothing usable", {0, 0, 10, 5}, {}, {0, 0, 16, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WindowFit::Area got = WindowFit::Fit(c.usable, c.frame);
        EXPECT_EQ(got.x, c.expected.x);
        EXPECT_EQ(got.y, c.expected.y);
        EXPECT_EQ(got.width, c.expected.width);
        EXPECT_EQ(got.height, c.expected.height);
        // Cross-multiplied to compare the ratio exactly in whole numbers.
        EXPECT_EQ(got.width * 9, got.height * 16);
        // The frame stays inside the usable area whenever anything fits.
        if (c.usable.width >= 16 && c.usable.height >= 9) {
            EXPECT_GE(got.x - c.frame.left, c.usable.x);
            EXPECT_GE(got.y - c.frame.top, c.usable.y);
            EXPECT_LE(got.x + got.width + c.frame.right, c.usable.x + c.usable.width);
            EXPECT_LE(got.y + got.height + c.frame.bottom, c.usable.y + c.usable.height);
        }
    }
}

}  // namespace
}  // namespace engine
