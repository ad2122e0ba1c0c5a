#include "world/CooldownText.h"

#include <cmath>
#include <limits>

int CooldownText::WholeSeconds(float seconds) {
    const float shown = std::trunc(seconds + 0.9f);
    // Out of the int range (or not a number): nothing sensible to show.
    if (!(shown > static_cast<float>(std::numeric_limits<int>::min()) &&
          shown < static_cast<float>(std::numeric_limits<int>::max())))
        return 0;
    return static_cast<int>(shown);
}
