#include "platform/RewardedAdManager.h"

#include "engine/core/Log.h"

void RewardedAdManager::Awake() {
    engine::Log::Error("RewardedAdManager: not built");
}
