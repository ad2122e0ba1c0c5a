#pragma once

#include "engine/core/ListedInScene.h"

namespace engine {

class DrawContext;

// Implemented by components that draw (widgets, sprite and line renderers); the renderer finds them
// on SceneOrderedList<Drawable>.
class Drawable : public ListedInScene<Drawable> {
public:
    virtual void CollectDraw(DrawContext& ctx) const = 0;
};

}  // namespace engine
