#include "engine/render/RendererDrawKey.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/PanelDrawOrder.h"
#include "engine/render/SortingGroup.h"

namespace engine {

DrawContext::Key RendererDrawKey::Of(const GameObject& go, int sortingOrder) {
    if (auto* panel = go.GetComponentInParent<PanelDrawOrder>()) {
        const Material* m = go.GetComponent<Material>();
        DrawContext::Key key{sortingOrder, panel->PanelDepth(), 0};
        key.renderQueue = m ? m->EffectiveRenderQueue() : Material::kTransparentQueue;
        return key;
    }
    if (auto* g = go.GetComponentInParent<SortingGroup>())
        return DrawContext::Key{g->sortingOrder, sortingOrder, 0};
    return DrawContext::Key{sortingOrder, 0, 0};
}

}  // namespace engine
