#pragma once

#include "scene/UnitTypes.h"

// Something with a life state.
class Life {
public:
    virtual ~Life() = default;
    virtual void setLifeState(ELifeState state) = 0;
    virtual ELifeState getLifeState() const = 0;
};
