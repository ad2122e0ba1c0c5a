#pragma once

#include "engine/core/MonoBehaviour.h"

// Marks a panel drawn larger on 4:3 screens; the panel manager scales the panel when it builds it.
class UIScaleSizeForPad : public engine::MonoBehaviour {
public:
    float PadScaleSize = 1.2f;

    // Whether a screen of this height-to-width ratio is a pad's (4:3, within 0.01).
    static bool IsPadScreen(float heightOverWidth);

    static void RegisterComponent();
};
