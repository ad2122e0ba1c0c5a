/*
 * Copies the game camera's angles whole instead of aiming at its position; while there is no
 * camera, the object keeps the rotation it has.
 */
#include "scene/LookAtCamera.h"

#include "core/GlobalScripts.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void LookAtCamera::LateUpdate() {
    engine::GameObject* camera = GlobalScripts::Instance().mGameCamera.get();
    if (camera == nullptr) return;
    transform()->SetEulerAngles(camera->transform()->eulerAngles());
}

void LookAtCamera::RegisterComponent() {
    engine::ComponentRegistry::Instance().Register<LookAtCamera>("LookAtCamera");
}
