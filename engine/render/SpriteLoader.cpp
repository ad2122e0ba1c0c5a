/*
 * Loads either an atlas document or a folder of pictures, deciding by whether a ".json" exists at
 * the path. That choice is final: an atlas that exists but does not load gives an empty list and
 * is not tried as a folder.
 */
#include "engine/render/SpriteLoader.h"

#include <string>

#include "engine/io/Resources.h"
#include "engine/render/Atlas.h"
#include "engine/render/Texture2D.h"

namespace engine {

std::vector<std::shared_ptr<Sprite>> SpriteLoader::LoadAll(std::string_view path) {
    std::vector<std::shared_ptr<Sprite>> sprites;
    if (Resources::Exists(path, {".json"})) {
        if (auto atlas = Resources::Load<Atlas>(path)) {
            for (const std::string& name : atlas->Names()) sprites.push_back(Sprite::FromAtlas(*atlas, name));
        }
        return sprites;
    }
    // Trailing slashes go because one is added below: "icons//" becomes "icons", then "icons/"
    // plus the name.
    std::string folder(path);
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    for (const std::string& name : Resources::ListFolder(folder, {".png"})) {
        // A picture that does not load is left out, so the result can be shorter than the folder.
        if (auto texture = Resources::Load<Texture2D>(folder + "/" + name))
            sprites.push_back(Sprite::FromTexture(name, *texture));
    }
    return sprites;
}

}  // namespace engine
