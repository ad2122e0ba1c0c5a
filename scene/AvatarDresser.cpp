/*
 * Turns a survivor's record, or a single equipment id, into sprites on a character rig.
 * HeroDataMaker supplies the paths and AvatarSprites loads them, while weapons are looked up in
 * the catalogue by item sub-type and icon name. EquipInfo and ClearWeapons only fill or empty the
 * slots; Dress and Equip call them and then rebuild the rig.
 */
#include "scene/AvatarDresser.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/CharacterRig.h"
#include "engine/render/SpriteCatalog.h"
#include "scene/AvatarSprites.h"
#include "world/EquipItem.h"
#include "world/GameData.h"
#include "world/HeroData.h"
#include "world/HeroDataMaker.h"
#include "world/WorldServices.h"

void AvatarDresser::Dress(engine::CharacterRig* rig, const HeroData& d) {
    if (rig == nullptr) return;
    // A face, hair or armour picture that fails to load is not passed on, so the rig keeps the
    // part it already has.
    if (auto s = AvatarSprites::Picture(HeroDataMaker::GetHeadPath(d.HeadIndex))) rig->SetHead(s);
    if (auto s = AvatarSprites::Picture(HeroDataMaker::GetHairPath(d.HairIndex))) rig->SetHair(s);
    if (auto s = AvatarSprites::Picture(HeroDataMaker::GetEyesPath(d.EyesIndex))) rig->SetEyes(s);
    if (auto s = AvatarSprites::Picture(HeroDataMaker::GetEyebrowsPath(d.EyebrowsIndex))) rig->SetEyebrows(s);
    if (auto s = AvatarSprites::Picture(HeroDataMaker::GetMouthPath(d.MouseIndex))) rig->SetMouth(s);
    auto armour = AvatarSprites::Parts(HeroDataMaker::GetArmorPath(d.ArmorIndex));
    if (!armour.empty()) rig->SetArmour(std::move(armour));
    HeroDataMaker::Color c = HeroDataMaker::GetHairColor(d.HairColorIndex);
    rig->SetHairColor(engine::Color(c.r, c.g, c.b, c.a));
    // Unlike the parts above, a missing helmet picture is passed on as nullptr, so an old helmet
    // does not stay on.
    rig->SetHelmet(d.EquipID1 <= 0 ? nullptr : AvatarSprites::Picture(HeroDataMaker::GetHelmetPath(d.EquipID1)));
    if (d.EquipID2 <= 0) {
        ClearWeapons(rig);
    } else {
        EquipInfo(rig, d.EquipID2);
    }
    // Comes last so that the rebuild takes in all the parts set above.
    rig->Initialize();
    rig->UpdateAnimation();
}

void AvatarDresser::ClearWeapons(engine::CharacterRig* rig) {
    if (rig == nullptr) return;
    rig->EquipFirearm({}, {}, false);
    rig->EquipMelee(nullptr, nullptr, false);
}

void AvatarDresser::Equip(engine::CharacterRig* rig, int id) {
    if (rig == nullptr) return;
    if (id <= 0) {
        ClearWeapons(rig);
    } else {
        EquipInfo(rig, id);
    }
    rig->Initialize();
    rig->UpdateAnimation();
}

void AvatarDresser::EquipInfo(engine::CharacterRig* rig, int id) {
    if (rig == nullptr) return;
    // Clearing before the lookups means that an unknown item, a missing catalogue or a missing
    // sprite leaves the rig unarmed, not holding the previous weapon.
    ClearWeapons(rig);
    auto item = GameData::Instance().GetEquipItem(id);
    if (!item || item->itemConfig == nullptr) return;
    int sub = WorldServices::ItemSubType(item->itemConfig);
    std::string icon = WorldServices::ItemIcon(item->itemConfig);
    auto catalog = AvatarSprites::Weapons();
    if (catalog == nullptr) return;
    // The icon name is the key inside the group. Without an entry the error is logged and the
    // slots stay empty.
    auto melee = [&](const char* group, bool twoHanded) {
        const auto* entry = catalog->Find(group, icon);
        if (entry == nullptr) {
            engine::Log::Error("SetEquipinfo: no " + std::string(group) + " sprite named " + icon);
            return;
        }
        rig->EquipMelee(AvatarSprites::Picture(entry->sprite),
                        entry->linked.empty() ? nullptr : AvatarSprites::Picture(entry->linked), twoHanded);
    };
    auto firearm = [&](const char* group, bool twoHanded) {
        const auto* entry = catalog->Find(group, icon);
        if (entry == nullptr) {
            engine::Log::Error("SetEquipinfo: no " + std::string(group) + " sprite named " + icon);
            return;
        }
        std::vector<std::shared_ptr<engine::Sprite>> parts;
        // Keeps the catalogue's order but drops pictures that do not load: three paths with the
        // second missing give two parts.
        for (const auto& path : entry->sprites)
            if (auto s = AvatarSprites::Picture(path)) parts.push_back(s);
        engine::CharacterRig::FirearmParams params;
        // This entry is optional: without it the default parameters go to the rig and nothing is
        // logged.
        if (const auto* set = catalog->Find(AvatarSprites::kFirearmParams, icon)) params.name = set->name;
        rig->EquipFirearm(std::move(parts), std::move(params), twoHanded);
    };
    // The sub-type picks both the catalogue group and the grip: 2 looks in MeleeWeapon2H and
    // passes twoHanded true. Any other value leaves both slots empty.
    switch (sub) {
        case 1: melee(AvatarSprites::kMelee1H, false); break;
        case 2: melee(AvatarSprites::kMelee2H, true); break;
        case 3: firearm(AvatarSprites::kFirearms2H, true); break;
        case 4: firearm(AvatarSprites::kFirearms1H, false); break;
        default: break;
    }
}

// Rebuilds the rig but, unlike Equip, does not refresh its animation.
void AvatarDresser::Helmet(engine::CharacterRig* rig, int id) {
    if (rig == nullptr) return;
    rig->SetHelmet(id <= 0 ? nullptr : AvatarSprites::Picture(HeroDataMaker::GetHelmetPath(id)));
    rig->Initialize();
}

