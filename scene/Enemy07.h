#pragma once

#include "scene/EnemyController.h"

// A zombie that never falls. The shipped template does not use it.
class Enemy07 : public EnemyController {
public:
    void OnAwake() override {}
    void Dead() override {}
};
