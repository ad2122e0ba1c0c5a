/*
 * Gives neutral answers, a null parent and the origin, with which BattleHero::Instance can still
 * build its avatar when no screen is installed.
 */
#include "scene/BattlePlayback.h"

#include "engine/core/Log.h"

void BattlePlayback::AddAttackIndex() {
    engine::Log::Error("BattlePlayback::AddAttackIndex: no battle screen installed");
}

engine::Transform* BattlePlayback::GetHeroParent() {
    engine::Log::Error("BattlePlayback::GetHeroParent: no battle screen installed");
    return nullptr;
}

engine::Vector3 BattlePlayback::GetHeroPos(int /*uid*/) {
    engine::Log::Error("BattlePlayback::GetHeroPos: no battle screen installed");
    return {0, 0, 0};
}
