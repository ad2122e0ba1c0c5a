/*
 * Computes a window's opening position and client size from the usable area and frame borders.
 */
#include "engine/backend/sdl/WindowFit.h"

#include <algorithm>

namespace engine {

// Usable 1920 × 1040 with borders 1, 30, 1, 1 leaves 1918 × 1009: min(119, 112) steps give 1792 ×
// 1008 at offset (64, 30).
WindowFit::Area WindowFit::Fit(const Area& usable, const Frame& frame) {
    const int roomX = usable.width - frame.left - frame.right;
    const int roomY = usable.height - frame.top - frame.bottom;
    // Whole steps of 16 × 9, so the picture keeps its aspect exactly.
    const int steps = std::max(1, std::min(roomX / 16, roomY / 9));
    Area fit;
    fit.width = steps * 16;
    fit.height = steps * 9;
    const int outerX = fit.width + frame.left + frame.right;
    const int outerY = fit.height + frame.top + frame.bottom;
    // When even one step overflows the area, the max keeps the frame's corner at the area's
    // corner.
    fit.x = usable.x + std::max(0, (usable.width - outerX) / 2) + frame.left;
    fit.y = usable.y + std::max(0, (usable.height - outerY) / 2) + frame.top;
    return fit;
}

}  // namespace engine
