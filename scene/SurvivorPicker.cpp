/*
 * Turns a screen point into the UID of the actor under it, by casting a ray from the game camera
 * and reading the UnitBehaviour mark that Unit::SetModelTrans put on the model.
 */
#include "scene/SurvivorPicker.h"

#include "core/GlobalScripts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "scene/UnitBehaviour.h"

int SurvivorPicker::Pick(float x, float y) {
    engine::GameObject* holder = GlobalScripts::Instance().mGameCamera.get();
    engine::Camera* camera = holder != nullptr ? holder->GetComponent<engine::Camera>() : nullptr;
    if (camera == nullptr) {
        engine::Log::Error("SurvivorPicker.Pick: no game camera");
        return -1;
    }
    engine::RaycastHit2D hit = engine::Physics2D::RaycastNearest(
        camera->projection(), {x, y}, engine::LayerMask::GetMask({"Life"}), kRayLength);
    engine::Collider2D* collider = hit.collider.get();
    if (collider == nullptr) return -1;
    // The mark is looked up on the object that holds the collider. If the nearest hit has none,
    // the result is -1 and nothing behind it is tried.
    auto* mark = collider->gameObject()->GetComponent<UnitBehaviour>();
    return mark != nullptr ? mark->OwnerUID : -1;
}
