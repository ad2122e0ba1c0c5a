#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "scene/Door.h"
#include "scene/HouseManager.h"
#include "tests/scene/SceneFixture.h"

namespace {

// The room door of room 11, left of the room at (235, 0).
std::shared_ptr<Door> DoorAt(int x, int y) {
    for (const auto& door : HouseManager::Instance().DoorList)
        if (door->x == x && door->y == y) return door;
    return nullptr;
}

float LeafY(const Door& door) {
    return door.DoorObj->transform()->Find("door")->localPosition().y;
}

}  // namespace

using DoorTest = SceneTest;

TEST_F(DoorTest, OpensWithinSixtyOnItsLevelAndClosesBeyondAtTheNextTick) {
    BuildShelter();
    auto door = DoorAt(235, 0);
    ASSERT_TRUE(door && door->DoorObj);
    struct Step {
        engine::Vector3 walker;
        float seconds;
        EDoorState state;
        const char* why;
    };
    const Step steps[] = {
        {{235, 165, 0}, 0.25f, EDoorState::EDoor_close, "the floor above never opens it"},
        {{295, 0, 0}, 0.25f, EDoorState::EDoor_open, "exactly 60 opens"},
        {{295.5f, 0, 0}, 0.25f, EDoorState::EDoor_close, "60.5 closes at the next tick"},
        {{235, 5, 0}, 0.25f, EDoorState::EDoor_open, "a height within 5 counts"},
        {{235, 5.01f, 0}, 0.25f, EDoorState::EDoor_close, "a height beyond 5 does not"},
    };
    for (const Step& s : steps) {
        walkers.standing = {s.walker};
        RunSeconds(s.seconds);
        EXPECT_EQ(door->DoorState, s.state) << s.why;
    }
    // Checks come every 0.2 s: a walker arriving just after one waits for the next.
    for (int i = 0; i < 8 && door->TickTime != 0.2f; ++i) Frame();
    ASSERT_EQ(door->TickTime, 0.2f) << "a check just happened";
    walkers.standing = {{236, 0, 0}};
    Frame(6);
    EXPECT_EQ(door->DoorState, EDoorState::EDoor_close) << "6/32 s after a check";
    Frame(1);
    EXPECT_EQ(door->DoorState, EDoorState::EDoor_open) << "7/32 s: the next check";
    walkers.standing = {{295.5f, 0, 0}};
    // The leaf slid down to its closed place.
    RunSeconds(1);
    EXPECT_FLOAT_EQ(LeafY(*door), 130);
    walkers.standing = {{235, 0, 0}};
    RunSeconds(1);
    EXPECT_FLOAT_EQ(LeafY(*door), 252);
}

TEST_F(DoorTest, AClosedDoorWithNobodyNearPlaysNothing) {
    BuildShelter();
    auto door = DoorAt(-233, 0);
    ASSERT_TRUE(door && door->DoorObj);
    walkers.standing = {{1000, 0, 0}};
    RunSeconds(2);
    EXPECT_EQ(door->DoorState, EDoorState::EDoor_close);
    EXPECT_FLOAT_EQ(LeafY(*door), 130);
}
