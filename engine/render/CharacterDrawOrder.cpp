/*
 * Moves a whole rig in the drawing order by working from remembered own orders, so that repeated
 * Apply calls do not add up.
 */
#include "engine/render/CharacterDrawOrder.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void CharacterDrawOrder::ReadOrders() {
    // Orders already shifted by an earlier Apply are read back without the old offset.
    std::map<const SpriteRenderer*, std::pair<Ref<SpriteRenderer>, int>> fresh;
    for (SpriteRenderer* r : gameObject()->GetComponentsInChildren<SpriteRenderer>(true)) {
        auto it = base_.find(r);
        // With own order 3 and offset 100 the renderer stands at 103; reading again keeps 3, not
        // 103. An entry whose Ref has gone empty is not used, so the current order is read
        // instead.
        int own = (it != base_.end() && it->second.first) ? it->second.second : r->sortingOrder;
        fresh[r] = {Ref<SpriteRenderer>(r), own};
    }
    base_ = std::move(fresh);
}

void CharacterDrawOrder::Apply() {
    // Renderers added to the rig after this first reading are not shifted until ReadOrders is
    // called again.
    if (base_.empty()) ReadOrders();
    for (auto& [key, entry] : base_) {
        if (SpriteRenderer* r = entry.first.get()) r->sortingOrder = entry.second + orderOffset;
    }
    auto* group = GetComponent<SortingGroup>();
    if (!group) group = gameObject()->AddComponent<SortingGroup>();
    group->sortingOrder = groupOrder;
}

void CharacterDrawOrder::RegisterComponent() {
    ComponentRegistry::Instance()
        .Register<CharacterDrawOrder>("CharacterDrawOrder")
        .Field("orderOffset", &CharacterDrawOrder::orderOffset)
        .Field("groupOrder", &CharacterDrawOrder::groupOrder);
}

}  // namespace engine
