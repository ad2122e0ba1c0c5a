#pragma once

#include <vector>

#include "world/BattleOrder.h"

// Strangers calling for help: the relief sent win when their summed attack exceeds the threshold.
class HelpCall {
public:
    static constexpr int kWound = 5;
    static constexpr int kKill = 9999;

    // 100 for one person, 200 for two, 400 for three.
    static int Threshold(int herpPeopleNum);
    // The battle of `relief` (already sent) for `herpPeopleNum` strangers: won strictly above
    // the threshold, difficulty sum / threshold in whole numbers.
    static BattleOrder Resolve(const std::vector<int>& relief, int herpPeopleNum, int mapid);

    struct Back {
        // The event dialog that follows: 10 (they joined) or 7 (the relief were lost).
        int nextEvent = 0;
        std::vector<int> recruits;
        // The relief still alive, whose shelter actors are shown again.
        std::vector<int> show;
    };
    // When the playback ends: wounds or deaths of the relief and, when won, the new survivors
    // (no capacity check), each given an actor.
    static Back PlaybackEnded(const BattleOrder& battle, int herpPeopleNum);
};
