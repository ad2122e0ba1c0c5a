#pragma once

#include <memory>
#include <vector>

#include "world/BattleOrder.h"

class TaskData;

// The rescue of an expedition under attack (type 5) or of a search team at a power station or
// the hospital (type 11); the relief have already joined the expedition.
class TeamRescue {
public:
    static constexpr int kTextHospital = 56;  // jijiurenwu
    static constexpr int kTextPower = 57;     // powerrenwu
    static constexpr int kTextSuccess = 9;    // success

    struct Outcome {
        BattleOrder battle;
        // The green toast's texts shown when the playback ends; empty for none.
        std::vector<int> toastTexts;
    };

    // Rolls the enlarged team's outcome, records that relief was sent, and for a won type 11
    // claims the hospital or the power station.
    static Outcome Resolve(int type, const std::shared_ptr<TaskData>& task, int mapid);
};
