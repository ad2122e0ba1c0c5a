/*
 * Applies a render queue and a sorting order to an object and everything below it when the
 * component starts. The queue goes to materials, the order to renderers.
 */
#include "ui/KvUIRenderQueue.h"

#include "core/GlobalFunction.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderers.h"

namespace {

// Sets the node itself, then each child's whole subtree, so all of them share one order.
void SortDepthFirst(engine::GameObject* go, int sortingOrder) {
    engine::Renderers::SetSortingOrder(*go, sortingOrder);
    engine::Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) SortDepthFirst(t->GetChild(i)->gameObject(), sortingOrder);
}

}  // namespace

void KvUIRenderQueue::Start() {
    // The layer comes from the parent, so the object must already be in its place in the tree when
    // it starts.
    GlobalFunction::SetLayerRecurrence(gameObject(), transform()->parent());
    UpdateOne();
}

void KvUIRenderQueue::UpdateOne() {
    for (engine::Material* m : GlobalFunction::GatherMaterials(gameObject(), ""))
        if (m != nullptr) m->renderQueue = renderQueue;
    SortDepthFirst(gameObject(), sortingOrder);
}

// Ties the fields to the names that layouts use; renaming one here breaks its link to them.
void KvUIRenderQueue::RegisterComponent() {
    engine::ComponentRegistry::Instance()
        .Register<KvUIRenderQueue>("KvUIRenderQueue")
        .Field("renderQueue", &KvUIRenderQueue::renderQueue)
        .Field("sortingOrder", &KvUIRenderQueue::sortingOrder)
        .Field("runOnlyOnce", &KvUIRenderQueue::runOnlyOnce);
}
