/*
 * Treats sprite and line renderers as one kind. Setting the order gives every renderer of both
 * types on the object the same number, and the result tells whether there was one, not whether
 * anything changed.
 */
#include "engine/render/Renderers.h"

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

bool Renderers::Has(const GameObject& go) {
    return go.GetComponent<SpriteRenderer>() != nullptr || go.GetComponent<LineRenderer>() != nullptr;
}

bool Renderers::SetSortingOrder(GameObject& go, int sortingOrder) {
    bool any = false;
    for (SpriteRenderer* r : go.GetComponents<SpriteRenderer>()) {
        r->sortingOrder = sortingOrder;
        any = true;
    }
    for (LineRenderer* r : go.GetComponents<LineRenderer>()) {
        r->sortingOrder = sortingOrder;
        any = true;
    }
    return any;
}

}  // namespace engine
