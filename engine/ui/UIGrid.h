#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

class Transform;

// Lays out its children in cells of cellWidth × cellHeight, in sibling order, starting at its
// own origin and going right (Horizontal) or down (Vertical), maxPerLine to a line (0: one
// line). Inactive children and children pending destruction take no cell.
class UIGrid : public Behaviour {
public:
    enum class Arrangement { Horizontal, Vertical };

    Arrangement arrangement = Arrangement::Horizontal;
    float cellWidth = 200.0f;
    float cellHeight = 200.0f;
    int maxPerLine = 0;
    bool hideInactive = true;
    // Reposition at the next Update (set it after changing the children).
    bool repositionNow = false;

    void Reposition();
    // The children that take a cell, in order.
    std::vector<Transform*> GetChildList() const;

    void Start() override { Reposition(); }
    void Update() override;

    static void RegisterComponent();
};

}  // namespace engine
