#include <gtest/gtest.h>

#include "scene/Dianti.h"
#include "scene/House.h"
#include "scene/HouseManager.h"

TEST(LayoutTest, RoomBasesLeaveTheShaftBetweenSlotsOneAndTwo) {
    const float xs[] = {0, 468, 1106, 1574};
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(House::LayoutPosition(slot, 3).x, xs[slot]) << slot;
        EXPECT_EQ(House::LayoutPosition(slot, 3).y, 330) << slot;
    }
    EXPECT_EQ(Dianti::LayoutPosition(2).x, 802);
    EXPECT_EQ(Dianti::LayoutPosition(2).y, 165);
    EXPECT_EQ(HouseManager::RoofPosition(4).y, 675);
}
