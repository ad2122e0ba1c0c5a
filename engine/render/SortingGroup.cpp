/*
 * Registers the group by name so that content can set its order under the key "sortingOrder".
 */
#include "engine/render/SortingGroup.h"

#include "engine/core/ComponentRegistry.h"

namespace engine {

void SortingGroup::RegisterComponent() {
    ComponentRegistry::Instance()
        .Register<SortingGroup>("SortingGroup")
        .Field("sortingOrder", &SortingGroup::sortingOrder);
}

}  // namespace engine
