#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawCommand.h"
#include "engine/render/DrawRect.h"

namespace engine {

// What one frame shows, in screen pixels (origin top left, y down), in drawing order.
// The headless backend keeps it for tests; the window backend renders it.
struct DrawList {
    int width = 0;
    int height = 0;
    Color clear{0.0f, 0.0f, 0.0f, 1.0f};
    std::vector<DrawCommand> commands;

    void Clear() { commands.clear(); }
    bool operator==(const DrawList&) const = default;
    // First command drawn by the object at `path` (exact), or nullptr.
    const DrawCommand* FindByObject(const std::string& path) const;
    // Text commands whose text contains `needle`.
    std::vector<const DrawCommand*> FindText(const std::string& needle) const;
};

}  // namespace engine
