#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ListedInScene.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/CameraProjection.h"
#include "engine/render/RenderTexture.h"

namespace engine {

// An orthographic camera looking down +z from its object's position. It draws the objects whose
// layer is in cullingMask, in order of depth with the other cameras, onto the screen or into a
// render texture. Screen points are pixels from the bottom left; viewport points run 0..1.
class Camera : public Behaviour, public ListedInScene<Camera> {
public:
    enum class ClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

    float orthographicSize = 5.0f;
    // Vertical view angle in degrees of a perspective view; the orthographic drawing does not use it.
    float fieldOfView = 60.0f;
    float depth = 0.0f;
    Color backgroundColor = Color(0.19f, 0.3f, 0.47f, 1.0f);
    ClearFlags clearFlags = ClearFlags::SolidColor;
    int cullingMask = -1;

    // Films only `subject` and what is under it (a portrait of one character among others on its
    // layer); nullptr films everything again. A subject that is destroyed leaves nothing to film.
    void SetSubject(Transform* subject) {
        subject_ = subject;
        hasSubject_ = subject != nullptr;
    }
    // Whether it films an object of its layers.
    bool Films(const Transform& object) const {
        if (!hasSubject_) return true;
        Transform* subject = subject_.get();
        return subject != nullptr && object.IsChildOf(subject);
    }

    void SetTargetTexture(std::shared_ptr<RenderTexture> rt) { targetTexture_ = std::move(rt); }
    const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }

    // Pixel size of what it draws into (its render texture, else the screen).
    Vector2 pixelSize() const;
    // Width over height of its target, unless set; a set aspect is the width of what it shows over
    // the height, whatever the target's shape.
    float aspect() const;
    void SetAspect(float a) { aspectOverride_ = a > 0 ? a : 0.0f; }
    void ResetAspect() { aspectOverride_ = 0.0f; }
    // Draws into its render texture now (nothing without one): afresh when it clears with a colour,
    // else over what the texture holds.
    void Render();
    CameraProjection projection() const;
    bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask & (1 << layer)) != 0; }

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    // Enabled cameras on active objects, by depth (stable).
    static std::vector<Camera*> allCameras();
    // The same into `out`, whose storage is used again.
    static void allCameras(std::vector<Camera*>& out);
    // The camera on an object named "MainCamera", else the first of allCameras; nullptr without any.
    static Camera* main();

    static void RegisterComponent();

private:
    std::shared_ptr<RenderTexture> targetTexture_;
    Ref<Transform> subject_;
    bool hasSubject_ = false;
    float aspectOverride_ = 0.0f;
};

}  // namespace engine
