#pragma once

#include "engine/core/MonoBehaviour.h"

// Puts a renderer that sits inside a UI panel on the panel's layer and into a fixed render queue
// and sorting order, so it is drawn in its place among the panel's widgets. Acts when it starts.
class KvUIRenderQueue : public engine::MonoBehaviour {
public:
    int renderQueue = 2999;
    int sortingOrder = 0;
    // Kept from layouts; the values are applied once at start either way.
    bool runOnlyOnce = true;

    void Start() override;
    // Gives every material below the object the render queue and every renderer the sorting order.
    void UpdateOne();

    static void RegisterComponent();
};
