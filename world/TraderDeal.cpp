/*
 * Hands over the goods first and takes the price only if that worked, so a refused item costs
 * nothing. Buy does not call CanPay itself; that test is left to its caller.
 */
#include "world/TraderDeal.h"

#include <algorithm>

#include "world/GameData.h"

bool TraderDeal::CanPay() {
    return GameData::Instance().metal >= kPrice;
}

bool TraderDeal::Give(int shopIndex) {
    GameData& run = GameData::Instance();
    if (shopIndex > 0) {
        run.food += kFood;
        return true;
    }
    return run.AddEquipItem(kItem);
}

bool TraderDeal::Buy(int shopIndex) {
    if (!Give(shopIndex)) return false;
    GameData& run = GameData::Instance();
    run.metal = std::max(0, run.metal - kPrice);
    return true;
}
