#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

// Lays a slightly larger copy of its object's sprite over it, drawn with the overlay's texture,
// whose offset scrolls and wraps.
class MeshOverlay : public engine::MonoBehaviour {
public:
    // The overlay's main texture (content path).
    std::string overlayMaterial;
    engine::Vector2 scrollUVSpeed{0.3f, 0.3f};
    engine::Vector3 meshScaleOffest{0, 0, 0};
    engine::Ref<engine::GameObject> overlayObject;
    std::vector<engine::Ref<engine::SpriteRenderer>> overlayRenders;

    void Start() override;
    void Update() override;

    // One axis of the scroll: above 1 becomes 0, below 0 becomes 1.
    static float Wrap(float v);

    static void RegisterComponent();
};
