/*
 * Moves its object every frame to where the target appears on the UI camera, then adds the offset
 * and hides or shows the children when visibility changes.
 */
#include "engine/ui/UIFollowTarget.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

Camera* UIFollowTarget::ResolveUICamera() const {
    if (Camera* c = uiCamera.get()) return c;
    for (Camera* c : Camera::allCameras()) {
        // The game camera is passed over even if it draws this layer.
        if (c->DrawsLayer(gameObject()->layer()) && c != gameCamera.get()) return c;
    }
    return nullptr;
}

void UIFollowTarget::UpdatePosition() {
    Transform* t = target.get();
    Camera* game = gameCamera.get();
    Camera* ui = ResolveUICamera();
    // With any of the three missing, position and visibility stay as they were.
    if (!t || !game || !ui) return;
    Vector3 vp = game->WorldToViewportPoint(t->position());
    bool visible = vp.x >= 0.0f && vp.x <= 1.0f && vp.y >= 0.0f && vp.y <= 1.0f;
    Transform* self = transform();
    Vector3 world = ui->ViewportToWorldPoint(Vector3(vp.x, vp.y, 0));
    float z = self->position().z;
    self->SetPosition(Vector3(world.x, world.y, z));
    // Added after the world position is set, so the offset is in the parent's units.
    Vector3 local = self->localPosition() + offset;
    // Whole units keep text and sprites sharp.
    self->SetLocalPosition(Vector3(std::round(local.x), std::round(local.y), local.z));
    // Acts only on a change, so children switched by other code are left alone until then.
    if (disableIfInvisible && visible != visible_) {
        for (Transform* c : self->children()) c->gameObject()->SetActive(visible);
    }
    visible_ = visible;
}

void UIFollowTarget::RegisterComponent() {
    ComponentRegistry::Instance()
        .Register<UIFollowTarget>("UIFollowTarget")
        .Field("offset", &UIFollowTarget::offset)
        .Field("disableIfInvisible", &UIFollowTarget::disableIfInvisible);
}

}  // namespace engine
