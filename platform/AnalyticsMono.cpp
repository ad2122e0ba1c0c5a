#include "platform/AnalyticsMono.h"

#include "engine/core/Log.h"

void AnalyticsMono::Awake() {
    engine::Log::Error("AnalyticsMono: not built");
}
