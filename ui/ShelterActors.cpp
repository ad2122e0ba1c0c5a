/*
 * Default behaviour until a scene overrides it: the request is only logged.
 */
#include "ui/ShelterActors.h"

#include "engine/core/Log.h"

void ShelterActors::ShowStartHeroEffect() {
    engine::Log::Error("ShelterActors.ShowStartHeroEffect: no shelter scene installed");
}
