#include "engine/render/DrawContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestDriver.h"

namespace engine {
namespace {

using Names = std::vector<std::string>;

// One command per object, added in this order with these sorting orders; the names as sorted.
Names Sorted(DrawList& list, const std::vector<GameObject*>& objects, const std::vector<int>& orders) {
    DrawContext ctx(list, 0, CameraProjection{}, 64, 64);
    for (std::size_t i = 0; i < objects.size(); ++i) ctx.Add(*objects[i], DrawContext::Key{orders[i]}, nullptr);
    list.commands.resize(ctx.Finish());
    Names names;
    for (const DrawCommand& c : list.commands) names.push_back(c.object);
    return names;
}

// Frames drawn one after another into lists that keep their storage, as cameras draw each frame:
// each frame sorts by its own keys, whatever order an earlier frame with the same count had.
TEST(DrawContextTest, EachFrameIsSortedByItsOwnKeys) {
    TestDriver driver;
    std::vector<GameObject*> objects;
    for (const char* name : {"a", "b", "c", "d"}) objects.push_back(GameObject::Create(name));
    DrawList first;
    DrawList second;
    struct Frame {
        DrawList* list;
        std::vector<int> orders;
        Names drawn;
    };
    const std::vector<Frame> frames = {
        {&first, {3, 1, 2, 0}, {"d", "b", "c", "a"}},
        {&first, {3, 1, 2, 0}, {"d", "b", "c", "a"}},  // the same keys again
        {&second, {0, 0, 1, 0}, {"a", "b", "d", "c"}},  // another camera between, ties in adding order
        {&first, {3, 1, 2, 0}, {"d", "b", "c", "a"}},
        {&first, {0, 3, 2, 1}, {"a", "d", "c", "b"}},  // new keys, same count
        {&second, {0, 0, 1, 0}, {"a", "b", "d", "c"}},
        {&first, {0, 1, 2, 3}, {"a", "b", "c", "d"}},  // already in order
        {&first, {3, 1, 2, 0}, {"d", "b", "c", "a"}},
        {&first, {2, 2, 1, 1}, {"c", "d", "a", "b"}},
    };
    for (std::size_t i = 0; i < frames.size(); ++i)
        EXPECT_EQ(Sorted(*frames[i].list, objects, frames[i].orders), frames[i].drawn) << "frame " << i;
}

}  // namespace
}  // namespace engine
