#include "flow/GameplayScreens.h"

#include "core/ProcessInstance.h"

GameplayScreens& GameplayScreens::Instance() {
    return ProcessInstance<GameplayScreens>::Get([] { return new GameplayScreens(); });
}
