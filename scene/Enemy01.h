#pragma once

#include "scene/EnemyController.h"

// A zombie with the base behaviour.
class Enemy01 : public EnemyController {};
