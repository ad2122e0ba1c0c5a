#pragma once

#include <vector>

class SaveReader;
class SaveWriter;

// One room slot of the shelter.
class HouseData {
public:
    HouseData() = default;
    HouseData(int f, int id) : floor(f), ID(id) {}

    int floor = 1;
    int ID = 1;
    int HouseType = 0;
    std::vector<int> HeroIDList;

    // The room becomes an empty slot; its workers are freed (house 0, state idle, AP kept).
    void Demolish();

    void Save(SaveWriter& w) const;
    // Reads the room; a floor outside 1 to 4 or a type outside 0 to 8 is refused.
    void Load(SaveReader& r);
};
