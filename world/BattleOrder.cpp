/*
 * Looks each id up in GameData and copies the hits, so repeated ids stay repeated.
 */
#include "world/BattleOrder.h"

#include "world/GameData.h"

std::vector<int> BattleOrder::Existing(const std::vector<int>& ids) {
    std::vector<int> out;
    for (int id : ids) {
        if (GameData::Instance().GetHeroDataByID(id)) out.push_back(id);
    }
    return out;
}
