/*
 * Base version of the lookup, which logs the requested room type and answers 0.
 */
#include "world/RoomPowerTable.h"

#include <string>

#include "engine/core/Log.h"

int RoomPowerTable::PowerUse(int houseType) {
    engine::Log::Error("RoomPowerTable.PowerUse " + std::to_string(houseType) + ": no table installed");
    return 0;
}
