#pragma once

// The power a built room uses, by room type, from the room-building screen's cost table (the only
// copy of it). The flow layer installs the table (Seam<RoomPowerTable>); until then PowerUse logs an
// error naming itself and counts 0.
class RoomPowerTable {
public:
    virtual ~RoomPowerTable() = default;

    // The power column of BuildChoiceUI.builduse for a room type 1 to 6.
    virtual int PowerUse(int houseType);
};
