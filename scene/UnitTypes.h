#pragma once

// The kinds and states of the actors drawn in the game's scenes.
enum class ELifeState {
    None = 0,
    Idle = 1,
    Move = 2,
    Attack = 3,
    Attacked = 4,
    Die = 5,
    Disapper = 6,
    Born = 7,
    Abnormal = 8,
    Max = 9
};

enum class EUnitType {
    Hero = 0,
    Monster = 1,
    Obstance = 2,
    Bomb = 3,
    Torwer = 4,
    House = 5,
    Door = 6,
    Player = 7,
    Npc = 8,
    Box = 9,
    LandMine = 10,
    Mine = 11,
    GoldMonster = 12,
    Max = 13
};

enum class EBloodBarType { Enemy = 0, EnemyBoss = 1, Friend = 2, ControlHero = 3 };

// Colour kinds of the floating head text.
enum class HeadTextColorType {
    AddHp = 0,
    AddRage = 1,
    DecHp = 2,
    DecRage = 3,
    Miss = 4,
    Gun = 5,
    Machine = 6,
    Feibiao = 7,
    DeBuff = 8,
    IncBuff = 9
};
