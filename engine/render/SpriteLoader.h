#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

// Loads the sprites of a content path at once.
class SpriteLoader {
public:
    // A multi-sprite file (an atlas document, see Atlas::FromJson) gives its sprites in the order the
    // file lists them. A folder gives its pictures (".png"), one sprite each named after its file, in
    // NumericOrder ("1", "3", ..., "19"); a multi-sprite file in a folder is loaded by its own path.
    // A path naming neither is logged and reads empty.
    static std::vector<std::shared_ptr<Sprite>> LoadAll(std::string_view path);
};

}  // namespace engine
