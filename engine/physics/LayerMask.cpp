/*
 * Translates between layer names and numbers by scanning one fixed table, and builds bit masks
 * from names through the same lookup.
 */
#include "engine/physics/LayerMask.h"

#include <array>
#include <utility>

namespace engine {

namespace {
// Keep the array size equal to the number of rows: a spare element would be an empty name on layer
// 0, which NameToLayer would then find.
constexpr std::array<std::pair<std::string_view, int>, 8> kLayers{{{"Default", 0},
                                                                   {"TransparentFX", 1},
                                                                   {"Ignore Raycast", 2},
                                                                   {"Water", 4},
                                                                   {"UI", 5},
                                                                   {"Life", 8},
                                                                   {"SpecialEffect", 9},
                                                                   {"HeadBar", 10}}};
}

int LayerMask::NameToLayer(std::string_view name) {
    for (const auto& [n, l] : kLayers)
        if (n == name) return l;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    for (const auto& [n, l] : kLayers)
        if (l == layer) return std::string(n);
    return {};
}

// UI and Life give (1 << 5) | (1 << 8) = 288.
int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view n : names) {
        const int l = NameToLayer(n);
        // Unknown names are skipped, because shifting by -1 is undefined. If no name is known the
        // mask is 0, which matches no layer.
        if (l >= 0) mask |= 1 << l;
    }
    return mask;
}

}  // namespace engine
