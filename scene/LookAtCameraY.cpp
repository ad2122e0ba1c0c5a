/*
 * Takes y from the camera and writes the object's own x and z back with it, as SetEulerAngles sets
 * all three; without a camera nothing turns.
 */
#include "scene/LookAtCameraY.h"

#include "core/GlobalScripts.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void LookAtCameraY::LateUpdate() {
    engine::GameObject* camera = GlobalScripts::Instance().mGameCamera.get();
    if (camera == nullptr) return;
    const engine::Vector3 own = transform()->eulerAngles();
    transform()->SetEulerAngles({own.x, camera->transform()->eulerAngles().y, own.z});
}

void LookAtCameraY::RegisterComponent() {
    engine::ComponentRegistry::Instance().Register<LookAtCameraY>("LookAtCameraY");
}
