#pragma once

#include "engine/render/DrawContext.h"

namespace engine {

class GameObject;

// The order key of a renderer (sprite or line) with its own sorting order: inside a panel it sorts
// with the panel's widgets by its material's render queue; inside a sorting group by the group's
// order; else by its own.
class RendererDrawKey {
public:
    static DrawContext::Key Of(const GameObject& go, int sortingOrder);
};

}  // namespace engine
