#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "scene/EnemyController.h"

// A zombie whose OnAwake hides its "CanNotEffectSkill2" mark (the base never calls OnAwake).
class Enemy03 : public EnemyController {
public:
    engine::Ref<engine::GameObject> canNotEffectSkill2;
    void OnAwake() override;
};
