#include "scene/SceneModule.h"

#include "scene/HeroWalkers.h"
#include "scene/UnitBehaviour.h"
#include "scene/UnitHeadText.h"

void SceneModule::Register() {
    UnitBehaviour::RegisterComponent();
    UnitHeadText::RegisterComponent();
    static HeroWalkers walkers;
    ShelterWalkers::Set(&walkers);
}
