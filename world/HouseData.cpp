/*
 * Saves, loads and clears a shelter room, whose workers are held as survivor ids in a counted
 * list.
 */
#include "world/HouseData.h"

#include "world/GameData.h"
#include "world/SaveReader.h"
#include "world/SaveWriter.h"

void HouseData::Save(SaveWriter& w) const {
    w.Write(floor);
    w.Write(ID);
    w.Write(HouseType);
    w.Write(static_cast<int>(HeroIDList.size()));
    for (int id : HeroIDList) w.Write(id);
}

void HouseData::Load(SaveReader& r) {
    floor = r.ReadInRange(1, 4, "room floor");
    ID = r.Read();
    HouseType = r.ReadInRange(0, 8, "room type");
    int k = r.ReadCount(1, "room worker");
    // Loading into a room already in use replaces its workers instead of adding to them.
    HeroIDList.clear();
    for (int i = 0; i < k; ++i) HeroIDList.push_back(r.Read());
}

void HouseData::Demolish() {
    HouseType = 0;
    for (int id : HeroIDList) {
        auto h = GameData::Instance().GetHeroDataByID(id);
        // An id without a survivor has nothing to reset, but still leaves the list below.
        if (!h) continue;
        h->HouseID = 0;
        h->State = 0;
    }
    HeroIDList.clear();
}
