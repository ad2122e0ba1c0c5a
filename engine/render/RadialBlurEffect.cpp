/*
 * Registers the blur's two numbers as plain members and its `enabled` state through a pair of
 * functions, so that setting it goes through SetEnabled.
 */
#include "engine/render/RadialBlurEffect.h"

#include "engine/core/ComponentRegistry.h"

namespace engine {

void RadialBlurEffect::RegisterComponent() {
    ComponentRegistry::Instance()
        .Register<RadialBlurEffect>("RadialBlurEffect")
        .Field("sampleStrength", &RadialBlurEffect::sampleStrength)
        .Field("sampleDist", &RadialBlurEffect::sampleDist)
        .Field<bool>(
            "enabled", [](const RadialBlurEffect& e) { return e.enabled(); },
            [](RadialBlurEffect& e, bool v) { e.SetEnabled(v); });
}

}  // namespace engine
