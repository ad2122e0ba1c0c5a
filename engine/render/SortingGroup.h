#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Sorts every renderer below it as one: the group's order decides against other renderers, the
// renderers' own orders only inside the group.
class SortingGroup : public Behaviour {
public:
    int sortingOrder = 0;

    static void RegisterComponent();
};

}  // namespace engine
