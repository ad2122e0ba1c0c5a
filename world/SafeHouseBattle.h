#pragma once

#include <vector>

#include "world/BattleOrder.h"

// The night's attack on the shelter, decided from the defenders and the shelter's danger.
class SafeHouseBattle {
public:
    static constexpr int kKill = 9999;

    struct Outcome {
        int danger = 100;
        // The battle to play on background 1; the caller runs TrapManager.BattleCheck after opening it.
        BattleOrder battle;
        // Survivors lost, as GameEventManager.SafeHouseBattleDieHero reports them.
        int dead = 0;
        // The ids of the survivors lost, in the order they fell.
        std::vector<int> killed;
        // The demolished room's id, 0 when none went.
        int destroyedHouseId = 0;
    };

    // Decides and writes the attack: experience, wounds, deaths, the demolished room and the
    // night's battle report in GameEventManager. Only survivors who exist and still live when the
    // attack starts fight, die or count.
    static Outcome Go();
};
