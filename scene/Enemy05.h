#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "scene/EnemyController.h"

// A zombie with a weapon collider. Its attack is never reported to the playback, so the shipped
// template does not use it.
class Enemy05 : public EnemyController {
public:
    engine::Ref<engine::GameObject> weaponCollider;
    engine::Vector3 firstPosWeaponCollider{0, 0, 0};
    void OnAwake() override;
    void Attack() override;
};
