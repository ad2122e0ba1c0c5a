/*
 * Decides the last expedition's outcome from its team's summed attack and size, then closes it
 * once the won playback is over.
 */
#include "world/FinalRescue.h"

#include "world/GameData.h"
#include "world/NightCountdown.h"
#include "world/TaskData.h"
#include "world/WorldTypes.h"

void FinalRescue::GiveUp(const std::shared_ptr<TaskData>& task) {
    // Day 1 is what the night's steps look for, while BSendRecude makes the ambush step pass this
    // task over.
    task->Day = 1;
    task->ResultType = ETaskResult_Fail;
    task->BAttacked = true;
    task->BSendRecude = true;
    task->BBattleSuccess = false;
}

BattleOrder FinalRescue::Resolve(const std::shared_ptr<TaskData>& task, int mapid) {
    GameData& run = GameData::Instance();
    GiveUp(task);

    int sum = 0;
    int size = 0;
    for (int id : task->HeroIDList) {
        auto h = run.GetHeroDataByID(id);
        // An id without a survivor counts for neither total.
        if (!h) continue;
        sum += h->GetAttackValue();
        size += 1;
    }
    BattleOrder order;
    order.heroIds = BattleOrder::Existing(task->HeroIDList);
    order.mapid = mapid;
    if (sum < kMinAttack || size < kMinMembers) {
        order.difficulty = 0.1f;
        order.won = false;
        return order;
    }
    for (int id : task->HeroIDList) {
        if (auto h = run.GetHeroDataByID(id)) h->DecHP(kLeave);
    }
    NightCountdown::CountDown();
    order.difficulty = 1.0f;
    order.won = true;
    return order;
}

FinalRescue::Ending FinalRescue::PlaybackEnded() {
    GameData& run = GameData::Instance();
    // Must precede PassDay, whose save would otherwise still hold the ended expeditions.
    run.RemoveEndTask();
    return run.PassDay() ? Ending::Saved : Ending::RunLost;
}
