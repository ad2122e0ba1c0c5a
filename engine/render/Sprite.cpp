#include "engine/render/Sprite.h"

#include "engine/render/Atlas.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::FromAtlas(const Atlas& atlas, const std::string& name) {
    const Atlas::Sprite* s = atlas.Find(name);
    if (!s) return nullptr;
    return std::make_shared<Sprite>(name, atlas.ImagePath(), s->rect);
}

}  // namespace engine
