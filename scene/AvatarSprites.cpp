/*
 * Loads content pictures and wraps them as rig sprites, one by one or a folder at a time, and
 * fetches the weapon catalogue. Failures are logged here, so callers only test for null or empty.
 */
#include "scene/AvatarSprites.h"

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture2D.h"

std::shared_ptr<engine::Sprite> AvatarSprites::Picture(const std::string& path) {
    if (path.empty()) return nullptr;
    auto tex = engine::Resources::Load<engine::Texture2D>(path);
    if (!tex) {
        engine::Log::Error("AvatarSprites: no picture " + path);
        return nullptr;
    }
    // The sprite covers the whole texture; at 35 pixels per unit a 70 by 35 picture is 2 by 1 rig
    // units.
    return std::make_shared<engine::Sprite>(
        path, tex->path(), engine::Rect(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())),
        kModelScale);
}

std::vector<std::shared_ptr<engine::Sprite>> AvatarSprites::Parts(const std::string& folder) {
    std::vector<std::shared_ptr<engine::Sprite>> parts;
    if (folder.empty()) return parts;
    if (auto paths = engine::Resources::ListNumbered(folder, {".png"})) {
        for (const auto& path : *paths)
            if (auto s = Picture(path)) parts.push_back(s);
    }
    // Reached both when the folder has no listing and when none of its pictures loads.
    if (parts.empty()) engine::Log::Error("AvatarSprites: no parts in " + folder);
    return parts;
}

std::shared_ptr<const engine::SpriteCatalog> AvatarSprites::Weapons() {
    auto catalog = engine::Resources::Load<engine::SpriteCatalog>(kWeaponCatalog);
    if (!catalog) engine::Log::Error(std::string("AvatarSprites: no weapon catalogue ") + kWeaponCatalog);
    return catalog;
}
