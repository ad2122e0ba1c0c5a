/*
 * Exposes the bloom settings to the component registry by name; the enabled switch goes through
 * its getter and setter, where the other fields are bound directly as members.
 */
#include "engine/render/BloomEffect.h"

#include "engine/core/ComponentRegistry.h"

namespace engine {

void BloomEffect::RegisterComponent() {
    ComponentRegistry::Instance()
        .Register<BloomEffect>("BloomEffect")
        .Field("colorMix", &BloomEffect::colorMix)
        .Field("threshold", &BloomEffect::threshold)
        .Field("intensity", &BloomEffect::intensity)
        .Field("blurSize", &BloomEffect::blurSize)
        .Field<bool>(
            "enabled", [](const BloomEffect& e) { return e.enabled(); },
            [](BloomEffect& e, bool v) { e.SetEnabled(v); });
}

}  // namespace engine
