#pragma once

#include <array>

#include "world/RoomPowerTable.h"

// The power table the world tests install: values of its own, so a test sees which type was read.
class TestRoomPower : public RoomPowerTable {
public:
    static constexpr std::array<int, 7> kPower = {0, 11, 22, 33, 44, 55, 66};

    int PowerUse(int houseType) override {
        return houseType >= 1 && houseType <= 6 ? kPower[static_cast<size_t>(houseType)] : 0;
    }
};
