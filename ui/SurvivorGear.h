#pragma once

#include <memory>
#include <string_view>

class EquipItem;

// A piece put on a survivor or taken off: the run's record first, then the survivor's actor.
class SurvivorGear {
public:
    // Wears an unworn piece of item `itemId` on survivor `heroId` and dresses the actor; the piece
    // worn, or nullptr when nothing was (an unknown item is logged under `caller`).
    static std::shared_ptr<EquipItem> PutOn(int heroId, int itemId, std::string_view caller);
    // Takes off what slot 1 (helmet) or 2 (weapon) holds and undresses the actor; false when the
    // slot was empty or nothing came off.
    static bool TakeOff(int heroId, int slot);
};
