/*
 * Builds the polygon that a radial fill sweeps over a unit rectangle and probes it with points
 * expected inside or outside. A table pairs fill settings with such points, and one loop runs the
 * same checks on each row. Fills that sweep nothing must give an empty polygon.
 */
#include "engine/render/RadialFillShape.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

using M = RadialFill::Method;

// Points are fractions of the rectangle, y down: (0, 0) top left, (1, 1) bottom right.
TEST(RadialFillShapeTest, FanCoversExactlyTheSweptPart) {
    // A fill lists its method, origin, clockwise flag and amount. What an origin number means
    // depends on the method: 0 is the bottom edge for Radial360 but the bottom left corner for
    // Radial90, and the left edge is 3 for Radial360 but 1 for Radial180.
    struct Case {
        const char* name;
        RadialFill fill;
        std::vector<Vector2> inside;
        std::vector<Vector2> outside;
    };
    // In the row with an eighth of a turn the sweep covers 45 degrees, upwards from the left. The
    // point (0.2, 0.4) lies 0.3 left of the centre and 0.1 above it, about 18 degrees, so it is
    // inside; (0.4, 0.2) lies at about 72 degrees and is outside.
    const Case cases[] = {
        {"360 from the top, clockwise, half: the right half",
         {M::Radial360, 2, true, 0.5f},
         {{0.75f, 0.5f}, {0.9f, 0.1f}, {0.9f, 0.9f}},
         {{0.25f, 0.5f}, {0.1f, 0.1f}}},
        {"360 from the top, counter-clockwise, half: the left half",
         {M::Radial360, 2, false, 0.5f},
         {{0.25f, 0.5f}, {0.1f, 0.9f}},
         {{0.75f, 0.5f}}},
        {"360 from the bottom, clockwise, quarter: bottom left",
         {M::Radial360, 0, true, 0.25f},
         {{0.25f, 0.75f}},
         {{0.75f, 0.75f}, {0.25f, 0.25f}, {0.75f, 0.25f}}},
        {"360 from the top, clockwise, three quarters: all but the top left",
         {M::Radial360, 2, true, 0.75f},
         {{0.75f, 0.25f}, {0.75f, 0.75f}, {0.25f, 0.75f}},
         {{0.25f, 0.25f}}},
        {"360 from the left, clockwise, an eighth: up to the top-left corner",
         {M::Radial360, 3, true, 0.125f},
         {{0.2f, 0.4f}},
         {{0.4f, 0.2f}, {0.2f, 0.6f}}},
        {"90 about bottom left, clockwise, half: above the diagonal",
         {M::Radial90, 0, true, 0.5f},
         {{0.2f, 0.3f}, {0.1f, 0.05f}},
         {{0.8f, 0.7f}, {0.9f, 0.95f}}},
        {"90 about top right, counter-clockwise, half: above the other diagonal",
         {M::Radial90, 2, false, 0.5f},
         {{0.2f, 0.3f}},
         {{0.8f, 0.7f}}},
        {"180 about the bottom edge, clockwise, half: the left half",
         {M::Radial180, 0, true, 0.5f},
         {{0.25f, 0.5f}},
         {{0.75f, 0.5f}}},
        {"180 about the left edge, counter-clockwise, half: the lower half",
         {M::Radial180, 1, false, 0.5f},
         {{0.5f, 0.75f}},
         {{0.5f, 0.25f}}},
        {"full turn: everything",
         {M::Radial360, 0, true, 1.0f},
         {{0.1f, 0.1f}, {0.9f, 0.1f}, {0.1f, 0.9f}, {0.9f, 0.9f}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Vector2> fan = RadialFillShape::Fan(c.fill);
        // Fewer than three points enclose no area; ASSERT leaves the whole test here, so later
        // rows do not run.
        ASSERT_GE(fan.size(), 3u);
        for (Vector2 p : fan) {
            EXPECT_GE(p.x, 0.0f);
            EXPECT_LE(p.x, 1.0f);
            EXPECT_GE(p.y, 0.0f);
            EXPECT_LE(p.y, 1.0f);
        }
        for (Vector2 p : c.inside) EXPECT_TRUE(RadialFillShape::Contains(fan, p)) << p.x << "," << p.y;
        for (Vector2 p : c.outside) EXPECT_FALSE(RadialFillShape::Contains(fan, p)) << p.x << "," << p.y;
    }
}

TEST(RadialFillShapeTest, NothingSweptGivesNoFan) {
    // Either cause is enough alone: a real method with amount 0, or no method with amount 1.
    EXPECT_TRUE(RadialFillShape::Fan({M::Radial360, 0, true, 0.0f}).empty());
    EXPECT_TRUE(RadialFillShape::Fan({M::None, 0, true, 1.0f}).empty());
}

}  // namespace
}  // namespace engine
