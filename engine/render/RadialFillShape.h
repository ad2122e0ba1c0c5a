#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawCommand.h"

namespace engine {

// The outline of a radial fill inside its rectangle, as a fan: the first point is the centre it
// turns about, the others run along the swept edge in sweep order. Points are fractions of the
// rectangle (0,0 top left, 1,1 bottom right, y down). Empty when nothing is swept.
class RadialFillShape {
public:
    static std::vector<Vector2> Fan(const RadialFill& fill);
    // Point (fractions, y down) inside the fan; for tests and hit checks.
    static bool Contains(const std::vector<Vector2>& fan, Vector2 p);
};

}  // namespace engine
