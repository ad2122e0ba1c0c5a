#pragma once

// What the battle zombies ask of the playback screen. The flow layer installs the screen
// (Seam<BattlePlayback>); until then each call logs an error naming itself.
class BattlePlayback {
public:
    virtual ~BattlePlayback() = default;

    // BattleUI.AttackIndex += 1: a zombie finished an attack.
    virtual void AddAttackIndex();
};
