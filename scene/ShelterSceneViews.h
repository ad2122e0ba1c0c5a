#pragma once

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "world/ShelterViews.h"

// The trap views of the world's calls into the shelter's scene: each trap's model under the shelter
// node at the trap's place. The survivors' calls are the walkers' manager's.
class ShelterSceneViews : public ShelterViews {
public:
    static ShelterSceneViews& Instance();

    void TrapShow(const Trap& trap) override;
    void TrapDestroy(const Trap& trap) override;

    // The scene object of a trap's view, once its model has arrived.
    engine::GameObject* TrapObj(const Trap& trap) const;

private:
    // A trap still shown, by its record; its object once loaded.
    std::map<const Trap*, engine::Ref<engine::GameObject>> traps_;
};
