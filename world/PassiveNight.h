#pragma once

#include <memory>
#include <vector>

class TaskData;

// A night played by a player who takes up nothing: every event the director raises is declined
// (calls for help, the trader, robbers and notices closed; the final rescue call given up), an
// attack on the shelter is fought by the night's rules, and then the expeditions are counted
// down. The night screen goes through the same order, waiting for the player at each event.
class PassiveNight {
public:
    struct Outcome {
        // Everything the director raised, the attacks on the shelter among them.
        int events = 0;
        int attacks = 0;
        // Survivors lost in the attack.
        int dead = 0;
        // The expeditions whose last night it was, in list order.
        std::vector<std::shared_ptr<TaskData>> resolved;
    };

    // From the night's start (GameEventManager.ResetDay) to the countdown; the change of day is
    // the caller's.
    static Outcome Play();
};
