/*
 * Keeps the state of a night's events, with one private method for each kind of step, and the part
 * of that state that goes into a save. Load is static and fills a separate Saved, and Apply takes
 * such a Saved into the singleton, so reading a save and putting it in force are two calls.
 */
#pragma once

#include "core/Singleton.h"
class SaveReader;
class SaveWriter;

// Chooses the events of each night.
class GameEventManager : public Singleton<GameEventManager> {
public:
    // The saved part: the chance counters and the day of the last broadcast.
    struct Saved {
        int HelpPct = 0;
        int RobberPct = 0;
        int BusinessmanPct = 0;
        int TianyinghaoGuangboDay = 0;
    };

    // The fields from here to SafeHouseBattleDestroyHouse have no counterpart in Saved, so Load
    // and Apply cannot carry them through it.
    int CheckIndex = 0;
    int day = 0;
    bool bSafeHouseAttacked = false;
    bool bSafeHouseAttackedSuccess = false;
    int SafeHouseBattleDieHero = 0;
    int SafeHouseBattleDestroyHouse = 0;
    int HelpPct = 0;
    int RobberPct = 0;
    int BusinessmanPct = 0;
    int TianyinghaoGuangboDay = 0;

    void ResetDay();
    void InitGame();
    bool CheckEvent();

    void Save(SaveWriter& w) const;
    static void Load(SaveReader& r, Saved& out);
    void Apply(const Saved& saved);

private:
    friend class Singleton<GameEventManager>;
    GameEventManager() = default;
    bool RunStep(int step);
    bool StepHelp();
    bool StepRobber();
    bool StepBusinessman();
    bool StepBroadcast();
    bool StepNotices();
    bool StepRaids();
    bool StepAmbushes();
    bool StepFinalRescue();
    bool StepSafeHouseAttack();
};
