/*
 * Covers an object's sprites with copies on a child object and scrolls a texture over them. Start
 * makes the child, the copies and their shared material once, and Update moves that material's
 * offset each frame.
 */
#include "scene/MeshOverlay.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"

// Jumps to the other end and drops the overshoot: 0.995 plus a step of 0.006 gives 0, not 0.001.
// Exactly 0 and 1 pass unchanged.
float MeshOverlay::Wrap(float v) {
    if (v > 1) return 0;
    if (v < 0) return 1;
    return v;
}

void MeshOverlay::Start() {
    engine::GameObject* overlay = engine::GameObject::Create(gameObject()->name() + "(Overlay)", transform());
    overlay->SetLayer(gameObject()->layer());
    overlay->transform()->SetLocalPosition({0, 0, 0});
    overlay->transform()->SetLocalEulerAngles({0, 0, 0});
    // The offsets count in thousandths: 10 gives a scale of 1.01, and 0 keeps the size.
    overlay->transform()->SetLocalScale(
        {1 + 0.001f * meshScaleOffest.x, 1 + 0.001f * meshScaleOffest.y, 1 + 0.001f * meshScaleOffest.z});
    overlayObject = overlay;
    // The sprites are read once, so a later change to a source doesn't reach its copy. One sorting
    // step more puts the copy in front.
    for (engine::SpriteRenderer* source : gameObject()->GetComponents<engine::SpriteRenderer>()) {
        auto* copy = overlay->AddComponent<engine::SpriteRenderer>();
        copy->atlas = source->atlas;
        copy->spriteName = source->spriteName;
        copy->sortingOrder = source->sortingOrder + 1;
        overlayRenders.push_back(copy);
    }
    // The copies share the overlay object, and so its one material.
    if (!overlayRenders.empty()) overlay->AddComponent<engine::Material>()->mainTexture = overlayMaterial;
}

void MeshOverlay::Update() {
    const float dt = engine::Time::deltaTime();
    // Remembering just the last material is enough, because all copies share one.
    engine::Material* scrolled = nullptr;
    for (const auto& renderer : overlayRenders) {
        engine::SpriteRenderer* r = renderer.get();
        engine::Material* material = r ? r->gameObject()->GetComponent<engine::Material>() : nullptr;
        // One step per material and frame, however many renderers draw with it.
        if (material == nullptr || material == scrolled) continue;
        scrolled = material;
        const engine::Vector2 o = material->mainTextureOffset;
        material->SetTextureOffset({Wrap(o.x + scrollUVSpeed.x * dt), Wrap(o.y + scrollUVSpeed.y * dt)});
    }
}

void MeshOverlay::RegisterComponent() {
    engine::ComponentRegistry::Instance()
        .Register<MeshOverlay>("MeshOverlay")
        .Field("overlayMaterial", &MeshOverlay::overlayMaterial)
        .Field("scrollUVSpeed", &MeshOverlay::scrollUVSpeed)
        .Field("meshScaleOffest", &MeshOverlay::meshScaleOffest);
}
