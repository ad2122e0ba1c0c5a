/*
 * Registers the effect's settings by name; `enabled` goes through a getter and setter because the
 * behaviour offers it as methods, not as a member to point at.
 */
#include "engine/render/NoiseEffect.h"

#include "engine/core/ComponentRegistry.h"

namespace engine {

void NoiseEffect::RegisterComponent() {
    ComponentRegistry::Instance()
        .Register<NoiseEffect>("NoiseEffect")
        .Field("firstSwitch", &NoiseEffect::firstSwitch)
        .Field("secondSwitch", &NoiseEffect::secondSwitch)
        .Field("fade", &NoiseEffect::fade)
        .Field("grain", &NoiseEffect::grain)
        .Field<bool>(
            "enabled", [](const NoiseEffect& e) { return e.enabled(); },
            [](NoiseEffect& e, bool v) { e.SetEnabled(v); });
}

}  // namespace engine
