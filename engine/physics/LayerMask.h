#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Named layers: "Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4, "UI" 5, and the game's
// "Life" 8, "SpecialEffect" 9, "HeadBar" 10. A mask has bit (1 << layer) set per layer.
class LayerMask {
public:
    static constexpr int kAll = ~0;
    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // "" for an unnamed layer.
    static std::string LayerToName(int layer);
    static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
