/*
 * Announces a trap view to the shelter scene on construction and withdraws it at most once through
 * Destroy. The destructor does not tell the scene, so Destroy has to come first.
 */
#include "world/Trap.h"

#include "core/Seam.h"
#include "world/ShelterViews.h"

Trap::Trap(int type, int index, int px, int py) : ID(type), Num(index), x(px), y(py) {
    model = "Trap_" + std::to_string(type) + "_modelpkg";
    Seam<ShelterViews>::Get().TrapShow(*this);
}

Trap::~Trap() = default;

void Trap::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    Seam<ShelterViews>::Get().TrapDestroy(*this);
}
