#pragma once

#include <vector>

// The battle a mission decision asks the playback to show: who fights, on which background,
// how it looks and whether it is won. The ids are a copy, owned by the order.
struct BattleOrder {
    // The survivors among `ids` who exist, in order.
    static std::vector<int> Existing(const std::vector<int>& ids);

    std::vector<int> heroIds;
    float difficulty = 0.0f;
    int mapid = 1;
    bool won = false;
};
