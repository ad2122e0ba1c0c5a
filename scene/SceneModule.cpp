#include "scene/SceneModule.h"

#include "scene/CameraMove.h"
#include "scene/GameCamera.h"

void SceneModule::RegisterComponents() {
    GameCamera::RegisterComponent();
    CameraMove::RegisterComponent();
}
