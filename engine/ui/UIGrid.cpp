/*
 * Places the children in cells, on Start, on a direct call to Reposition, or at the next Update
 * once repositionNow is set. GetChildList decides who takes a cell, so skipped children leave no
 * gap.
 */
#include "engine/ui/UIGrid.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

std::vector<Transform*> UIGrid::GetChildList() const {
    std::vector<Transform*> list;
    for (Transform* child : transform()->children()) {
        GameObject* go = child->gameObject();
        if (go->pendingDestroy() || !go->alive()) continue;
        if (hideInactive && !go->activeSelf()) continue;
        list.push_back(child);
    }
    return list;
}

void UIGrid::Reposition() {
    repositionNow = false;
    int x = 0;
    int y = 0;
    // x counts along a line and y counts lines; Vertical swaps their roles. With cells of 200 and
    // three to a line, the fourth child has x 0, y 1: at (0, -200) when Horizontal, at (200, 0)
    // when Vertical.
    for (Transform* child : GetChildList()) {
        float z = child->localPosition().z;
        Vector3 pos =
            arrangement == Arrangement::Horizontal
                ? Vector3(cellWidth * static_cast<float>(x), -cellHeight * static_cast<float>(y), z)
                : Vector3(cellWidth * static_cast<float>(y), -cellHeight * static_cast<float>(x), z);
        child->SetLocalPosition(pos);
        // The increment comes first so that it also runs when maxPerLine is 0.
        if (++x >= maxPerLine && maxPerLine > 0) {
            x = 0;
            ++y;
        }
    }
}

void UIGrid::Update() {
    if (repositionNow) Reposition();
}

void UIGrid::RegisterComponent() {
    ComponentRegistry::Instance()
        .Register<UIGrid>("UIGrid")
        .Field("cellWidth", &UIGrid::cellWidth)
        .Field("cellHeight", &UIGrid::cellHeight)
        .Field("maxPerLine", &UIGrid::maxPerLine)
        .Field("hideInactive", &UIGrid::hideInactive)
        .Field("repositionNow", &UIGrid::repositionNow)
        .Field<std::string>(
            "arrangement",
            [](const UIGrid& g) -> std::string {
                if (g.arrangement == Arrangement::Vertical) return "Vertical";
                return "Horizontal";
            },
            [](UIGrid& g, const std::string& v) {
                // Any other text means Horizontal.
                g.arrangement = v == "Vertical" ? Arrangement::Vertical : Arrangement::Horizontal;
            });
}

}  // namespace engine
