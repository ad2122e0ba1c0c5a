#pragma once

#include "engine/core/MonoBehaviour.h"

// Marks an actor's model so that a tap on it leads back to the actor.
class UnitBehaviour : public engine::MonoBehaviour {
public:
    int OwnerUID = 0;

    static void RegisterComponent();
};
