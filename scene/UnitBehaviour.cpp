/*
 * Registers the mark component by name and exposes its owner's UID as a field.
 */
#include "scene/UnitBehaviour.h"

#include "engine/core/ComponentRegistry.h"

void UnitBehaviour::RegisterComponent() {
    engine::ComponentRegistry::Instance()
        .Register<UnitBehaviour>("UnitBehaviour")
        .Field("OwnerUID", &UnitBehaviour::OwnerUID);
}
