/*
 * Makes sprites from an atlas entry or a whole picture. FromPicture loads the picture for its path
 * and size, then hands over to FromTexture, whose rect covers it entirely.
 */
#include "engine/render/Sprite.h"

#include "engine/io/Resources.h"
#include "engine/render/Atlas.h"
#include "engine/render/Texture2D.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::FromAtlas(const Atlas& atlas, const std::string& name) {
    const Atlas::Sprite* s = atlas.Find(name);
    if (!s) return nullptr;
    // No scale is passed, so the default of 100 applies: a 50 by 200 rect measures 0.5 by 2 world
    // units.
    return std::make_shared<Sprite>(name, atlas.ImagePath(*s), s->rect);
}

std::shared_ptr<Sprite> Sprite::FromPicture(const std::string& path) {
    auto tex = Resources::Load<Texture2D>(path);
    if (!tex) return nullptr;
    return FromTexture(path, *tex);
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::string name, const Texture2D& texture) {
    return std::make_shared<Sprite>(
        std::move(name), texture.path(),
        Rect(0, 0, static_cast<float>(texture.width()), static_cast<float>(texture.height())));
}

}  // namespace engine
