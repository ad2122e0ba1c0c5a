/*
 * Converts points between world, screen and viewport, and finds the cameras that are to draw. The
 * conversions start from the pixel size of the current target, so their results change with the
 * render texture or the screen. World conversions go through a projection built afresh on each
 * call, and viewport ones are chained through screen points. The camera list is gathered from the
 * scene on demand, and main picks from that same list.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneOrderedList.h"
#include "engine/core/Transform.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"

namespace engine {

Vector2 Camera::pixelSize() const {
    if (targetTexture_) {
        return Vector2(static_cast<float>(targetTexture_->width()),
                       static_cast<float>(targetTexture_->height()));
    }
    return Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

float Camera::aspect() const {
    if (aspectOverride_ > 0) return aspectOverride_;
    Vector2 s = pixelSize();
    // A target of zero height gives 1 instead of a division by zero.
    return s.y > 0 ? s.x / s.y : 1.0f;
}

CameraProjection Camera::projection() const {
    CameraProjection p;
    p.position = transform()->position();
    p.orthographicSize = orthographicSize;
    p.screenSize = pixelSize();
    // The raw override is passed on, 0 meaning none is set, and not the result of aspect().
    p.aspect = aspectOverride_;
    return p;
}

void Camera::Render() {
    if (!targetTexture_) return;
    // Skybox counts as clearing too; Depth and Nothing draw over what is there.
    const bool clears = clearFlags == ClearFlags::SolidColor || clearFlags == ClearFlags::Skybox;
    SceneRenderer::RenderToTexture(*this, *targetTexture_, !clears);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    CameraProjection p = projection();
    Vector2 s = p.WorldToScreenPoint(world);
    // z carries the distance in front of the camera, not a pixel value: a camera at z -10 and a
    // point at z 0 give 10. ScreenToWorldPoint adds it back, so depth survives the round trip.
    return Vector3(s.x, s.y, world.z - p.position.z);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    CameraProjection p = projection();
    Vector3 w = p.ScreenToWorldPoint(Vector2(screen.x, screen.y));
    return Vector3(w.x, w.y, p.position.z + screen.z);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    return ScreenToViewportPoint(WorldToScreenPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    Vector2 s = pixelSize();
    // A target without width or height yields 0 for that axis; z passes through unchanged.
    return Vector3(s.x > 0 ? screen.x / s.x : 0, s.y > 0 ? screen.y / s.y : 0, screen.z);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    Vector2 s = pixelSize();
    return Vector3(viewport.x * s.x, viewport.y * s.y, viewport.z);
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> found;
    allCameras(found);
    return found;
}

void Camera::allCameras(std::vector<Camera*>& out) {
    // Old entries go but the capacity stays, which lets a caller reuse one vector between calls.
    out.clear();
    for (const auto& entry : SceneOrderedList<Camera>::Of().InOrder()) {
        if (!entry.item->isActiveAndEnabled()) continue;
        // By depth, in scene order among equals: a few cameras, sorted as they come.
        auto at = out.end();
        while (at != out.begin() && (*(at - 1))->depth > entry.item->depth) --at;
        // The comparison above is strict, so an equal depth stops the walk: with 0 and 5 held,
        // another 0 lands between them, after the earlier 0.
        out.insert(at, entry.item);
    }
}

// Searches only active, enabled cameras, so a disabled "MainCamera" is passed over. The fallback
// is the one with the lowest depth, which is drawn first.
Camera* Camera::main() {
    std::vector<Camera*> all = allCameras();
    for (Camera* c : all) {
        if (c->gameObject()->name() == "MainCamera") return c;
    }
    return all.empty() ? nullptr : all.front();
}

void Camera::RegisterComponent() {
    // clearFlags is exposed as an int and clamped to the enum's range when set, so 0 becomes
    // Skybox and 9 becomes Nothing.
    ComponentRegistry::Instance()
        .Register<Camera>("Camera")
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("depth", &Camera::depth)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("cullingMask", &Camera::cullingMask)
        .Field<int>(
            "clearFlags", [](const Camera& c) { return static_cast<int>(c.clearFlags); },
            [](Camera& c, int v) { c.clearFlags = static_cast<ClearFlags>(std::clamp(v, 1, 4)); });
}

}  // namespace engine
