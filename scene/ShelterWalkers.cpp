/*
 * Gives the shelter views one access point to the survivors' actors: Get returns the installed
 * walkers, or a base-class object whose methods only log an error.
 */
#include "scene/ShelterWalkers.h"

#include <string>

#include "engine/core/Log.h"

namespace {

// A function-local static is initialised on first use, so Set works even when called during
// another file's static initialisation.
ShelterWalkers*& Current() {
    static ShelterWalkers* current = nullptr;
    return current;
}

void NotInstalled(const std::string& call) {
    engine::Log::Error("ShelterWalkers." + call + ": no walkers installed");
}

}  // namespace

ShelterWalkers& ShelterWalkers::Get() {
    static ShelterWalkers fallback;
    ShelterWalkers* w = Current();
    return w ? *w : fallback;
}

// Only the pointer is stored, so the walkers must outlive their installation.
void ShelterWalkers::Set(ShelterWalkers* walkers) {
    Current() = walkers;
}

float ShelterWalkers::GetHeorMinDistance(engine::Vector3) {
    NotInstalled("GetHeorMinDistance");
    // The same value as for no actor found, so callers see nobody nearby.
    return 100000.0f;
}
void ShelterWalkers::CheckCarAniHeroPos() {
    NotInstalled("CheckCarAniHeroPos");
}
void ShelterWalkers::SetLayerNormal(int heroId) {
    NotInstalled("SetLayerNormal " + std::to_string(heroId));
}
void ShelterWalkers::ShowReturner(int heroId, engine::Vector3, float) {
    NotInstalled("ShowReturner " + std::to_string(heroId));
}
