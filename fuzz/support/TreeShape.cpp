#include "fuzz/support/TreeShape.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

std::string TreeShape::Of(const engine::GameObject& root) {
    std::string out;
    // Iterative, so that the shape of a deep tree is no deeper a call than building it was.
    std::vector<std::pair<const engine::GameObject*, int>> stack = {{&root, 0}};
    while (!stack.empty()) {
        auto [go, depth] = stack.back();
        stack.pop_back();
        out += std::to_string(depth) + ":" + go->name() + "|" + (go->activeSelf() ? "1" : "0") + "|" +
               std::to_string(go->layer()) + "|" + std::to_string(go->components().size()) + "\n";
        const engine::Transform* t = go->transform();
        for (int i = t->childCount(); i-- > 0;) stack.push_back({t->GetChild(i)->gameObject(), depth + 1});
    }
    return out;
}
