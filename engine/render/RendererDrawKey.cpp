/*
 * Looks up the panel, material and group around a renderer through a cache, then builds its key; a
 * panel wins over a group. Orders and depths are read from those components on each call.
 */
#include "engine/render/RendererDrawKey.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/PanelDrawOrder.h"
#include "engine/render/SortingGroup.h"

namespace engine {

const RendererDrawKey::Found& RendererDrawKey::Find(const GameObject& go) const {
    return found_.Get([&go](Found& f) {
        f.panel = go.GetComponentInParent<PanelDrawOrder>();
        f.material = go.GetComponent<Material>();
        f.group = go.GetComponentInParent<SortingGroup>();
    });
}

DrawContext::Key RendererDrawKey::Of(const GameObject& go, int sortingOrder) const {
    const Found& found = Find(go);
    if (found.panel != nullptr) {
        // Sorting order 2 in a panel of depth 5 without a material gives {2, 5, 3000}; in a group
        // of order 7 it gives {7, 2, 0}.
        DrawContext::Key key{sortingOrder, found.panel->PanelDepth(), 0};
        key.renderQueue = found.material ? found.material->EffectiveRenderQueue() : Material::kTransparentQueue;
        return key;
    }
    if (found.group != nullptr) return DrawContext::Key{found.group->sortingOrder, sortingOrder, 0};
    return DrawContext::Key{sortingOrder, 0, 0};
}

}  // namespace engine
