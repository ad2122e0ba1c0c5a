/*
 * Compares two frames of draw commands and checks which parts of the screen must be drawn again.
 * Frames are written as short lists of `Shown`, which ItemsOf turns into commands and items for
 * DrawDamage::Between; the boxes that come back are then tested with Covered and Touched. Damage
 * has to be large enough to hold what changed, yet small enough to spare what stayed, free of
 * overlaps and inside the screen. The order of a list is the drawing order, so a swap counts as a
 * change too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/DrawDamage.h"

namespace engine {
namespace {

// One command of a frame with where it lands.
struct Shown {
    std::string name;
    PixelBox box;
    Color color{1, 1, 1, 1};
    // Marks an item that cannot be redrawn in part: once damage touches it, its full box has to be
    // covered.
    bool whole = false;
};

// The frame's items; the commands live in `store`.
std::vector<DrawDamage::Item> ItemsOf(const std::vector<Shown>& frame, std::vector<DrawCommand>& store) {
    store.clear();
    store.reserve(frame.size());
    for (const Shown& s : frame) {
        DrawCommand c;
        c.kind = DrawCommand::Kind::Image;
        // The name stands in as the picture, so another name in the same box reads as a changed
        // command, as in "replaced by another".
        c.image = s.name;
        // Corners become position and size: {10, 10, 40, 30} turns into x 10, y 10, width 30,
        // height 20.
        c.rect = DrawRect{static_cast<float>(s.box.x0), static_cast<float>(s.box.y0),
                          static_cast<float>(s.box.x1 - s.box.x0), static_cast<float>(s.box.y1 - s.box.y0)};
        c.color = s.color;
        store.push_back(c);
    }
    std::vector<DrawDamage::Item> items;
    // Items point into `store`, so they are made only after the last push_back. The store must
    // outlive them and must not be refilled while they are in use.
    for (size_t i = 0; i < frame.size(); ++i) items.push_back({&store[i], 0, frame[i].box, frame[i].whole, {}});
    return items;
}

// One damage box has to hold `b` alone; two boxes that cover it only together do not count.
bool Covered(const std::vector<PixelBox>& boxes, const PixelBox& b) {
    for (const PixelBox& d : boxes) {
        if (d.Contains(b)) return true;
    }
    return false;
}

bool Touched(const std::vector<PixelBox>& boxes, const PixelBox& b) {
    for (const PixelBox& d : boxes) {
        if (d.Overlaps(b)) return true;
    }
    return false;
}

const PixelBox kScreen{0, 0, 400, 300};
// As large as the screen, so a change to it damages everything and `all` is expected.
const PixelBox kBack{0, 0, 400, 300};
const PixelBox kA{10, 10, 40, 30};
const PixelBox kA2{60, 12, 90, 32};
const PixelBox kB{30, 20, 70, 50};
const PixelBox kFar{300, 200, 340, 240};
const PixelBox kPanel{100, 100, 260, 220};
const Color kRed{1, 0, 0, 1};

// Damage between two frames: what changed is covered (each changed box inside one damage box), what
// stayed is left alone, boxes never overlap and never pass the limit.
TEST(DrawDamageTest, CoversWhatChangedAndLeavesWhatStayed) {
    struct Case {
        const char* what;
        std::vector<Shown> before;
        std::vector<Shown> after;
        std::vector<PixelBox> changed;  // must be covered
        std::vector<PixelBox> kept;     // must not be touched
        bool all;
    };
    // kA and kB share only {30, 20, 40, 30}. Swapping their order can change pixels just there, so
    // that case asks for the intersection and not for both boxes. In the panel case the small box
    // moves from x 120 to 125 inside kPanel, and the whole panel is expected.
    const std::vector<Case> cases = {
        {"nothing changed", {{"a", kA}, {"far", kFar}}, {{"a", kA}, {"far", kFar}}, {}, {kA, kFar}, false},
        {"moved", {{"a", kA}, {"far", kFar}}, {{"a", kA2}, {"far", kFar}}, {kA, kA2}, {kFar}, false},
        {"added on top", {{"a", kA}}, {{"a", kA}, {"far", kFar}}, {kFar}, {kA}, false},
        {"added under", {{"a", kA}}, {{"far", kFar}, {"a", kA}}, {kFar}, {kA}, false},
        {"removed between", {{"a", kA}, {"b", kB}, {"far", kFar}}, {{"a", kA}, {"far", kFar}}, {kB}, {kFar}, false},
        {"order swapped", {{"a", kA}, {"b", kB}, {"far", kFar}}, {{"b", kB}, {"a", kA}, {"far", kFar}},
         {kA.Intersect(kB)}, {kFar}, false},
        {"tint changed", {{"a", kA}, {"far", kFar}}, {{"a", kA, kRed}, {"far", kFar}}, {kA}, {kFar}, false},
        {"replaced by another", {{"a", kA}, {"far", kFar}}, {{"b", kA}, {"far", kFar}}, {kA}, {kFar}, false},
        {"a drawn-whole panel under a change is taken whole",
         {{"panel", kPanel, {1, 1, 1, 1}, true}, {"a", {120, 110, 130, 120}}, {"far", kFar}},
         {{"panel", kPanel, {1, 1, 1, 1}, true}, {"a", {125, 110, 135, 120}}, {"far", kFar}},
         {kPanel},
         {},
         false},
        {"a drawn-whole panel away from the change stays",
         {{"panel", kPanel, {1, 1, 1, 1}, true}, {"a", kA}},
         {{"panel", kPanel, {1, 1, 1, 1}, true}, {"a", kA2}},
         {kA, kA2},
         {kPanel},
         false},
        {"the backdrop changed", {{"back", kBack}, {"a", kA}}, {{"back", kBack, kRed}, {"a", kA}}, {kBack}, {}, true},
        {"everything new", {}, {{"back", kBack}}, {kBack}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each frame needs its own store, since ItemsOf clears the one it is given and both item
        // lists are read together.
        std::vector<DrawCommand> beforeStore, afterStore;
        const auto before = ItemsOf(c.before, beforeStore);
        const auto after = ItemsOf(c.after, afterStore);
        const DrawDamage::Result r = DrawDamage::Between(before, after, kScreen);
        EXPECT_EQ(r.all, c.all);
        for (const PixelBox& b : c.changed) EXPECT_TRUE(Covered(r.boxes, b)) << b.x0 << "," << b.y0;
        if (!c.all) {
            for (const PixelBox& b : c.kept) EXPECT_FALSE(Touched(r.boxes, b)) << b.x0 << "," << b.y0;
        }
        // An unchanged frame must give no boxes at all, not merely small ones.
        if (c.changed.empty()) {
            EXPECT_TRUE(r.boxes.empty());
        }
        for (size_t i = 0; i < r.boxes.size(); ++i) {
            for (size_t j = i + 1; j < r.boxes.size(); ++j) EXPECT_FALSE(r.boxes[i].Overlaps(r.boxes[j]));
        }
    }
}

// Many small walkers moving at once: every old and new place is covered, in at most the boxes asked
// for, and far less than the screen is drawn again.
TEST(DrawDamageTest, ManyScatteredChangesFitInFewBoxes) {
    // The backdrop is the same in both frames, so it must not add damage although it lies under
    // every walker.
    std::vector<Shown> before{{"back", kBack}}, after{{"back", kBack}};
    std::vector<PixelBox> changed;
    // Ten columns 38 apart and six rows 48 apart. A walker is 6 × 12 and moves 2 to the right, so
    // its old and new places together take 8 × 12, leaving 30 pixels to the next column.
    for (int i = 0; i < 60; ++i) {
        const PixelBox from{(i % 10) * 38 + 2, (i / 10) * 48 + 4, (i % 10) * 38 + 8, (i / 10) * 48 + 16};
        const PixelBox to{from.x0 + 2, from.y0, from.x1 + 2, from.y1};
        before.push_back({"walker" + std::to_string(i), from});
        after.push_back({"walker" + std::to_string(i), to});
        changed.push_back(from);
        changed.push_back(to);
    }
    std::vector<DrawCommand> beforeStore, afterStore;
    const auto b = ItemsOf(before, beforeStore);
    const auto a = ItemsOf(after, afterStore);
    // A limit of 1 forces one box around all walkers, while 64 leaves room for one box per walker.
    for (size_t limit : {size_t{1}, size_t{4}, size_t{8}, size_t{64}}) {
        SCOPED_TRACE(limit);
        const DrawDamage::Result r = DrawDamage::Between(b, a, kScreen, limit, 1.0);
        EXPECT_LE(r.boxes.size(), limit);
        EXPECT_FALSE(r.boxes.empty());
        for (const PixelBox& box : changed) EXPECT_TRUE(Covered(r.boxes, box));
        for (size_t i = 0; i < r.boxes.size(); ++i) {
            for (size_t j = i + 1; j < r.boxes.size(); ++j) EXPECT_FALSE(r.boxes[i].Overlaps(r.boxes[j]));
        }
    }
    // The boxes do not overlap, so the sum counts no pixel twice. One box per walker would come to
    // 60 × 96 = 5760 pixels, well below a quarter of the screen, 30000.
    long long area = 0;
    for (const PixelBox& box : DrawDamage::Between(b, a, kScreen, 64).boxes) area += box.area();
    EXPECT_LT(area, kScreen.area() / 4);
}

// Damage never reaches past the screen, and a command off the screen changes nothing.
TEST(DrawDamageTest, StaysOnTheScreen) {
    std::vector<DrawCommand> beforeStore, afterStore;
    // The two places of "a" join to {-50, -40, 25, 20}, which the screen cuts to {0, 0, 25, 20}.
    // "off" moves as well, but from x 500 on it is past the right edge at 400 and adds no box.
    const auto b = ItemsOf({{"a", {-50, -40, 20, 20}}, {"off", {500, 10, 540, 30}}}, beforeStore);
    const auto a = ItemsOf({{"a", {-45, -40, 25, 20}}, {"off", {520, 10, 560, 30}}}, afterStore);
    const DrawDamage::Result r = DrawDamage::Between(b, a, kScreen);
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0], (PixelBox{0, 0, 25, 20}));
}

}  // namespace
}  // namespace engine
