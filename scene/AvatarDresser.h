#pragma once

class HeroData;
namespace engine {
class CharacterRig;
}

// Dresses a character rig from a survivor's record: face, hair, armour, helmet and weapon. The
// shelter walker and the battle avatar wear the same.
class AvatarDresser {
public:
    // The whole avatar, then the rig rebuilt and its animation refreshed.
    static void Dress(engine::CharacterRig* rig, const HeroData& d);
    // id at most 0 clears both weapon slots, else EquipInfo; then the rig is rebuilt.
    static void Equip(engine::CharacterRig* rig, int id);
    // The weapon of equipment item id from the weapon catalogue; both slots cleared first.
    static void EquipInfo(engine::CharacterRig* rig, int id);
    // id at most 0 removes the helmet; then the rig is rebuilt.
    static void Helmet(engine::CharacterRig* rig, int id);
    static void ClearWeapons(engine::CharacterRig* rig);
};
