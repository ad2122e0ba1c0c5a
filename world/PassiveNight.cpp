/*
 * Plays one night unattended: it resets the event director, lets it raise events until none is
 * left, settles shelter attacks as they come, and only then counts the expeditions down.
 */
#include "world/PassiveNight.h"

#include "world/FinalRescue.h"
#include "world/GameData.h"
#include "world/GameEventManager.h"
#include "world/NightCountdown.h"
#include "world/SafeHouseBattle.h"
#include "world/TaskData.h"
#include "world/TrapManager.h"

namespace {
// The director's step that posts the final rescue call, and the point it is made from.
constexpr int kFinalRescueStep = 7;
constexpr int kFinalPoint = 93;
}  // namespace

PassiveNight::Outcome PassiveNight::Play() {
    GameEventManager& events = GameEventManager::Instance();
    events.ResetDay();
    Outcome out;
    while (events.CheckEvent()) {
        ++out.events;
        // Reads the step just raised as CheckIndex minus one, which relies on CheckEvent having
        // already moved the index on.
        if (events.CheckIndex - 1 == kFinalRescueStep) {
            if (auto task = GameData::Instance().GetTaskBySceneID(kFinalPoint)) FinalRescue::GiveUp(task);
        }
        if (events.bSafeHouseAttacked) {
            ++out.attacks;
            out.dead += SafeHouseBattle::Go().dead;
            TrapManager::Instance().BattleCheck();
        }
    }
    out.resolved = NightCountdown::CountDown();
    return out;
}
