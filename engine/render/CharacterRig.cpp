/*
 * Keeps a character's sprites in a map by slot name and copies them to the child renderers of the
 * same names. The setters change only the stored state, so Initialize has to follow them before a
 * change shows. UpdateAnimation is a separate step that passes the weapon state to the animator.
 */
#include "engine/render/CharacterRig.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {
constexpr int kMaxParts = 8;
}

void CharacterRig::SetArmour(std::vector<std::shared_ptr<Sprite>> parts) {
    // Slots past the end of the list are set to null so that parts of a longer, earlier armour do
    // not stay; with 3 parts, Armour3 to Armour7 are emptied. Parts after the eighth are ignored.
    for (int i = 0; i < kMaxParts; ++i) {
        Set(kArmourPrefix + std::to_string(i), i < static_cast<int>(parts.size()) ? parts[i] : nullptr);
    }
}

void CharacterRig::EquipFirearm(std::vector<std::shared_ptr<Sprite>> parts, FirearmParams params,
                                bool twoHanded) {
    for (int i = 0; i < kMaxParts; ++i) {
        Set(kWeapon + std::to_string(i), i < static_cast<int>(parts.size()) ? parts[i] : nullptr);
    }
    Set(kWeaponLinked, nullptr);
    firearm_ = std::move(params);
    twoHanded_ = twoHanded;
    weaponKind_ = parts.empty() ? WeaponKind::None : WeaponKind::Firearm;
}

void CharacterRig::EquipMelee(std::shared_ptr<Sprite> sprite, std::shared_ptr<Sprite> linked,
                              bool twoHanded) {
    for (int i = 0; i < kMaxParts; ++i) Set(kWeapon + std::to_string(i), nullptr);
    // Has to be read before the sprite is moved into its slot, which leaves the pointer null.
    weaponKind_ = sprite ? WeaponKind::Melee : WeaponKind::None;
    Set(std::string(kWeapon) + "0", std::move(sprite));
    Set(kWeaponLinked, std::move(linked));
    firearm_ = FirearmParams{};
    twoHanded_ = twoHanded;
}

std::shared_ptr<Sprite> CharacterRig::Get(const std::string& slot) const {
    auto it = slots_.find(slot);
    return it == slots_.end() ? nullptr : it->second;
}

SpriteRenderer* CharacterRig::SlotRenderer(const std::string& slot) const {
    // Slots are found by name anywhere below the rig.
    for (SpriteRenderer* r : gameObject()->GetComponentsInChildren<SpriteRenderer>(true)) {
        if (r->gameObject()->name() == slot) return r;
    }
    return nullptr;
}

void CharacterRig::Initialize() {
    // Slots that were never set are not in the map, so their renderers keep the sprite and enabled
    // state they had.
    for (auto& [slot, sprite] : slots_) {
        SpriteRenderer* r = SlotRenderer(slot);
        if (!r) continue;
        r->SetSprite(sprite);
        r->SetEnabled(sprite != nullptr);
        // The colour reaches the renderer only here, and only once a hair sprite, even a null one,
        // was set.
        if (slot == kHair) r->color = hairColor;
    }
}

void CharacterRig::UpdateAnimation() {
    auto* animator = gameObject()->GetComponentInChildren<Animator>(true);
    if (!animator) return;
    animator->SetBool("TwoHanded", twoHanded_);
    animator->SetBool("Firearm", weaponKind_ == WeaponKind::Firearm);
    animator->SetBool("Melee", weaponKind_ == WeaponKind::Melee);
}

void CharacterRig::RegisterComponent() {
    ComponentRegistry::Instance()
        .Register<CharacterRig>("CharacterRig")
        .Field("hairColor", &CharacterRig::hairColor);
}

}  // namespace engine
