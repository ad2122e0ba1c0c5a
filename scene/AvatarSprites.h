#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteCatalog.h"

// The survivors' part and gear pictures as rig sprites. Pictures are drawn at the size they are
// shown in the shelter, and the model is scaled by kModelScale, so one rig unit is kModelScale pixels.
class AvatarSprites {
public:
    static constexpr float kModelScale = 35;
    static constexpr const char* kWeaponCatalog = "hero/Equipment/Weapons";
    static constexpr const char* kMelee1H = "MeleeWeapon1H";
    static constexpr const char* kMelee2H = "MeleeWeapon2H";
    static constexpr const char* kFirearms1H = "Firearms1H";
    static constexpr const char* kFirearms2H = "Firearms2H";
    static constexpr const char* kFirearmParams = "FirearmParams";

    // The picture at a content path; nullptr for an empty path, logged when the picture is missing.
    static std::shared_ptr<engine::Sprite> Picture(const std::string& path);
    // The numbered pictures of a folder ("0", "1", ...) in numeric order; logged when there is none.
    static std::vector<std::shared_ptr<engine::Sprite>> Parts(const std::string& folder);
    // The weapon catalogue; nullptr (logged) when it is missing.
    static std::shared_ptr<const engine::SpriteCatalog> Weapons();
};
