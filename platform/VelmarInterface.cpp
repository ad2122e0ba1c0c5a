#include "platform/VelmarInterface.h"

#include <string>

#include "core/ProcessInstance.h"
#include "engine/core/Log.h"

VelmarInterface& VelmarInterface::GetInstance() {
    return ProcessInstance<VelmarInterface>::Get([] { return new VelmarInterface(); });
}

void VelmarInterface::ShowAd(int type) {
    engine::Log::Error("VelmarInterface.ShowAd " + std::to_string(type) + ": not built");
}
