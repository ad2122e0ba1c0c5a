/*
 * Buff kinds with explicit int32_t values, so reordering the lines changes no number; the null
 * kind is BuffBase's default.
 */
#pragma once

#include <cstdint>

// What a buff does.
enum class EBuffType : int32_t {
    EBuffType_Null = 0,
    BuffType_Attribute = 1,
    BuffType_UpdateChangeAttribute = 2,
    BuffType_SuckBlood = 3,
    BuffType_FirstKill = 4,
    BuffType_LevelAddDamage = 5,
    BuffType_AttackAddBuff = 6,
    BuffType_DamageReduce = 7,
    BuffType_GoldSteal = 8,
    BuffType_KillEnemyAddHP = 9,
};
