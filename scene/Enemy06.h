#pragma once

#include "scene/EnemyController.h"

// An armoured zombie: its attack plays no state and completes nothing, and its fall only stops it
// and removes its collider. The shipped template does not use it.
class Enemy06 : public EnemyController {
public:
    void OnStart() override;
    void Attack() override;
    void Dead() override;
};
