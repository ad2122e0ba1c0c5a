#include "scene/SceneModule.h"

#include "scene/CameraMove.h"
#include "scene/EnemyController.h"
#include "scene/GameCamera.h"
#include "scene/HeroWalkers.h"
#include "scene/UnitBehaviour.h"
#include "scene/UnitHeadText.h"

void SceneModule::RegisterComponents() {
    GameCamera::RegisterComponent();
    CameraMove::RegisterComponent();
    UnitBehaviour::RegisterComponent();
    UnitHeadText::RegisterComponent();
    EnemyController::RegisterComponent();
}

void SceneModule::InstallWalkers() {
    static HeroWalkers walkers;
    ShelterWalkers::Set(&walkers);
}
