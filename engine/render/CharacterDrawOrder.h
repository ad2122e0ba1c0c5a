#pragma once

#include <map>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class SpriteRenderer;

// Shifts the drawing order of a whole rig: ReadOrders remembers each renderer's own order, Apply
// sets every renderer to its own order plus the offset and the rig's SortingGroup (added when
// missing) to the group order.
class CharacterDrawOrder : public Behaviour {
public:
    int orderOffset = 0;
    int groupOrder = 0;

    void ReadOrders();
    void SetOffset(int offset) { orderOffset = offset; }
    void SetGroupOrder(int order) { groupOrder = order; }
    void Apply();

    static void RegisterComponent();

private:
    std::map<const SpriteRenderer*, std::pair<Ref<SpriteRenderer>, int>> base_;
};

}  // namespace engine
