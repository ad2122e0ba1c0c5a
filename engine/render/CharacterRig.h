#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer;

// A layered 2D character: one child object per slot, each with a SpriteRenderer. Setters store
// the sprites; Initialize puts them on the slot renderers (an empty slot hides its renderer).
// Weapons are a firearm (a list of sprites for its parts, a parameter set, one- or two-handed)
// or a melee weapon (a sprite and a linked sprite, one- or two-handed).
class CharacterRig : public Behaviour {
public:
    static constexpr const char* kHead = "Head";
    static constexpr const char* kHair = "Hair";
    static constexpr const char* kHelmet = "Helmet";
    static constexpr const char* kEyes = "Eyes";
    static constexpr const char* kEyebrows = "Eyebrows";
    static constexpr const char* kMouth = "Mouth";
    static constexpr const char* kArmourPrefix = "Armour";  // Armour0, Armour1, ...
    static constexpr const char* kWeapon = "Weapon";        // Weapon0, Weapon1, ... for firearm parts
    static constexpr const char* kWeaponLinked = "WeaponLinked";

    struct FirearmParams {
        std::string name;
        nlohmann::json values;
    };
    enum class WeaponKind { None, Firearm, Melee };

    Color hairColor = Color::white();

    void SetHead(std::shared_ptr<Sprite> s) { Set(kHead, std::move(s)); }
    void SetHair(std::shared_ptr<Sprite> s) { Set(kHair, std::move(s)); }
    void SetHelmet(std::shared_ptr<Sprite> s) { Set(kHelmet, std::move(s)); }
    void SetEyes(std::shared_ptr<Sprite> s) { Set(kEyes, std::move(s)); }
    void SetEyebrows(std::shared_ptr<Sprite> s) { Set(kEyebrows, std::move(s)); }
    void SetMouth(std::shared_ptr<Sprite> s) { Set(kMouth, std::move(s)); }
    void SetArmour(std::vector<std::shared_ptr<Sprite>> parts);
    void EquipFirearm(std::vector<std::shared_ptr<Sprite>> parts, FirearmParams params, bool twoHanded);
    void EquipMelee(std::shared_ptr<Sprite> sprite, std::shared_ptr<Sprite> linked, bool twoHanded);
    void SetHairColor(Color c) { hairColor = c; }

    std::shared_ptr<Sprite> Get(const std::string& slot) const;
    WeaponKind weaponKind() const { return weaponKind_; }
    bool twoHanded() const { return twoHanded_; }
    const FirearmParams& firearmParams() const { return firearm_; }

    // Puts the stored sprites on the slot renderers (slots without an object are skipped).
    void Initialize();
    // Tells the animator on the rig what the hands hold ("TwoHanded", "Firearm", "Melee").
    void UpdateAnimation();
    SpriteRenderer* SlotRenderer(const std::string& slot) const;

    static void RegisterComponent();

private:
    void Set(const std::string& slot, std::shared_ptr<Sprite> s) { slots_[slot] = std::move(s); }
    std::map<std::string, std::shared_ptr<Sprite>> slots_;
    WeaponKind weaponKind_ = WeaponKind::None;
    bool twoHanded_ = false;
    FirearmParams firearm_;
};

}  // namespace engine
