/*
 * Tells 4:3 screens from others by height over width: 768 / 1024 gives 0.75 and passes, 1080 /
 * 1920 gives 0.5625 and fails.
 */
#include "ui/UIScaleSizeForPad.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"

bool UIScaleSizeForPad::IsPadScreen(float heightOverWidth) {
    return std::fabs(heightOverWidth - 0.75f) <= 0.01f;
}

void UIScaleSizeForPad::RegisterComponent() {
    engine::ComponentRegistry::Instance()
        .Register<UIScaleSizeForPad>("UIScaleSizeForPad")
        .Field("PadScaleSize", &UIScaleSizeForPad::PadScaleSize);
}
