#pragma once

#include "engine/core/Math.h"

namespace engine {
class Transform;
}

// What the battle actors ask of the playback screen. The flow layer installs the screen
// (Seam<BattlePlayback>); until then each call logs an error naming itself.
class BattlePlayback {
public:
    virtual ~BattlePlayback() = default;

    // BattleUI.AttackIndex += 1: a zombie finished an attack.
    virtual void AddAttackIndex();
    // BattleUI.GetHeroParent(): the node the survivors' avatars stand under.
    virtual engine::Transform* GetHeroParent();
    // BattleUI.GetHeroPos(uid): the place of line-up slot uid (draws its random offset).
    virtual engine::Vector3 GetHeroPos(int uid);
};
