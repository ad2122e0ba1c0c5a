#pragma once

// The night trader's deal: 70 metal for one piece of item 40 (deal 0) or 70 food (deal 1).
class TraderDeal {
public:
    static constexpr int kPrice = 70;
    static constexpr int kItem = 40;
    static constexpr int kFood = 70;

    // Metal at least 70.
    static bool CanPay();
    // The deal's goods (food uncapped until the change of day); false, logged, when the item
    // could not be given.
    static bool Give(int shopIndex);
    // The goods, then the price (not below 0) only when they were given.
    static bool Buy(int shopIndex);
};
