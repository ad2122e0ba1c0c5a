/*
 * Keeps the component and its three fields known to the registry for layouts that name them, while
 * Shake ignores its arguments.
 */
#include "ui/UIShakeMono.h"

#include "engine/core/ComponentRegistry.h"

void UIShakeMono::Shake(float /*fTime*/, float /*vAmount_x*/, float /*vAmount_y*/, float /*vAmount_z*/) {}

void UIShakeMono::RegisterComponent() {
    engine::ComponentRegistry::Instance()
        .Register<UIShakeMono>("UIShakeMono")
        .Field("ShakeTime", &UIShakeMono::ShakeTime)
        .Field("shakex", &UIShakeMono::shakex)
        .Field("shakey", &UIShakeMono::shakey);
}
