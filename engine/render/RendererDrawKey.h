#pragma once

#include "engine/core/ShapeCache.h"
#include "engine/render/DrawContext.h"

namespace engine {

class GameObject;
class Material;
class PanelDrawOrder;
class SortingGroup;

// The order key of a renderer (sprite or line) with its own sorting order: inside a panel it sorts
// with the panel's widgets by its material's render queue; inside a sorting group by the group's
// order; else by its own. Each renderer keeps one, for the one object it is on.
class RendererDrawKey {
public:
    DrawContext::Key Of(const GameObject& go, int sortingOrder) const;
    // The material on `go`, or nullptr.
    const Material* material(const GameObject& go) const { return Find(go).material; }

private:
    struct Found {
        const PanelDrawOrder* panel = nullptr;
        const Material* material = nullptr;
        const SortingGroup* group = nullptr;
    };
    const Found& Find(const GameObject& go) const;
    mutable ShapeCache<Found> found_;
};

}  // namespace engine
