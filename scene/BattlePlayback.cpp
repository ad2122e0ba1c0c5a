#include "scene/BattlePlayback.h"

#include "engine/core/Log.h"

void BattlePlayback::AddAttackIndex() {
    engine::Log::Error("BattlePlayback::AddAttackIndex: no battle screen installed");
}
