/*
 * Holds constants fixed at compile time; XiLianMinValues and XiLianMaxValues run in parallel with
 * 13 entries, and no minimum exceeds the maximum at its index, for example 50 and 1000 at index 1.
 */
#pragma once

#include <array>

// Compiled-in tuning tables (nothing reads them yet).
class Config {
public:
    struct Colour {
        float r, g, b, a;
    };
    static constexpr std::array<int, 13> XiLianMaxValues = {0,   1000, 1000, 1000, 1000, 20, 20,
                                                            500, 20,   500,  0,    6,    6};
    static constexpr std::array<int, 13> XiLianMinValues = {0, 50, 50, 50, 50, 1, 1, 1, 1, 50, 0, 1, 1};
    static constexpr Colour XiLianRandomColor = {1, 0, 1, 1};
    static constexpr std::array<int, 6> FenjieGetItemNum = {0, 1, 2, 3, 4, 5};
    static constexpr int IronID = 1000;
    static constexpr std::array<int, 5> PointAddAtt = {0, 50, 3, 3, 3};
};
