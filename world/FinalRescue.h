#pragma once

#include <memory>

#include "world/BattleOrder.h"

class TaskData;

// The final rescue at point 93: the whole team leaves with the rescue when it is strong enough.
class FinalRescue {
public:
    static constexpr int kMinAttack = 1500;
    static constexpr int kMinMembers = 7;
    static constexpr int kLeave = 10000;

    // The expedition is abandoned: failed with relief sent and the battle lost, on its last night,
    // so that the night's countdown resolves it as a failure (the call declined, or a rescue begun).
    static void GiveUp(const std::shared_ptr<TaskData>& task);
    // After the relief joined: the expedition is marked abandoned in any case. Won with a summed
    // attack of at least 1500 and at least 7 members: the team leaves (10000 damage each) and the
    // night's countdown runs here, as the night does not go on.
    static BattleOrder Resolve(const std::shared_ptr<TaskData>& task, int mapid);

    enum class Ending {
        // The ending is shown; the change of day saved the slot.
        Saved,
        // The change of day lost the run (nothing saved); the ending is shown all the same and
        // the game-over screen is not.
        RunLost,
    };
    // When the won playback ends: the returned teams leave the list and the day changes.
    static Ending PlaybackEnded();
};
