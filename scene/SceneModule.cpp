/*
 * Prepares the scene code at start-up: one step registers the component types, the other puts the
 * survivors' walkers behind the ShelterWalkers interface.
 */
#include "scene/SceneModule.h"

#include "core/ProcessInstance.h"
#include "core/Seam.h"
#include "scene/CameraMove.h"
#include "scene/ChangeMatColor.h"
#include "scene/EnemyController.h"
#include "scene/GameCamera.h"
#include "scene/HeroWalkers.h"
#include "scene/LineRender_Circle.h"
#include "scene/LookAtCamera.h"
#include "scene/LookAtCameraY.h"
#include "scene/MeshOverlay.h"
#include "scene/UnitBehaviour.h"
#include "scene/UnitHeadText.h"

// UnitHeadText chains its animation stages by method name, so its registration has to come before
// the first head text plays.
void SceneModule::RegisterComponents() {
    GameCamera::RegisterComponent();
    CameraMove::RegisterComponent();
    ChangeMatColor::RegisterComponent();
    MeshOverlay::RegisterComponent();
    LineRender_Circle::RegisterComponent();
    LookAtCamera::RegisterComponent();
    LookAtCameraY::RegisterComponent();
    UnitBehaviour::RegisterComponent();
    UnitHeadText::RegisterComponent();
    EnemyController::RegisterComponent();
}

// The lambda tells ProcessInstance how to build the shared HeroWalkers, whose address then serves
// as the ShelterWalkers the views reach.
void SceneModule::InstallWalkers() {
    Seam<ShelterWalkers>::Set(&ProcessInstance<HeroWalkers>::Get([] { return new HeroWalkers(); }));
}
