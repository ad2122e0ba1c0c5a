#include "scene/SceneModule.h"

#include "core/ProcessInstance.h"
#include "core/Seam.h"
#include "scene/CameraMove.h"
#include "scene/GameCamera.h"
#include "scene/HeroWalkers.h"
#include "scene/UnitBehaviour.h"
#include "scene/UnitHeadText.h"

void SceneModule::RegisterComponents() {
    GameCamera::RegisterComponent();
    CameraMove::RegisterComponent();
    UnitBehaviour::RegisterComponent();
    UnitHeadText::RegisterComponent();
}

void SceneModule::InstallWalkers() {
    Seam<ShelterWalkers>::Set(&ProcessInstance<HeroWalkers>::Get([] { return new HeroWalkers(); }));
}
