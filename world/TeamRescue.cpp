/*
 * Settles a rescue in one pass: TaskData decides the outcome, the result is recorded on the task,
 * a won search may claim its special point, and a BattleOrder is filled for playback.
 */
#include "world/TeamRescue.h"

#include "core/Seam.h"
#include "world/GameData.h"
#include "world/TaskData.h"
#include "world/WorldScreens.h"
#include "world/WorldTypes.h"

namespace {

// True when the point was claimed now.
bool Claim(int sceneId) {
    GameData& run = GameData::Instance();
    if (sceneId == GameData::HospitalSceneID) {
        // A point taken earlier, here or by TaskData::SearchLoot, is not claimed twice.
        if (run.HospitalTake != 0) return false;
        run.HospitalTake = 1;
        return true;
    }
    for (size_t j = 0; j < GameData::PowerSceneID.size(); ++j) {
        if (GameData::PowerSceneID[j] == sceneId && run.PowerMTake[j] == 0) {
            run.PowerMTake[j] = 1;
            return true;
        }
    }
    return false;
}

}  // namespace

TeamRescue::Outcome TeamRescue::Resolve(int type, const std::shared_ptr<TaskData>& task, int mapid) {
    Outcome out;
    // Must come before the two flags below are set: for an attacked team with relief sent, this
    // call would copy BBattleSuccess instead of rolling.
    task->ChectResultType();
    const bool won = task->ResultType != ETaskResult_Fail;
    task->BSendRecude = true;
    task->BBattleSuccess = won;
    if (type == Event_PH_take && won) {
        if (Claim(task->SceneID)) Seam<WorldScreens>::Get().MainUISetShowNewHouse();
        // Shown for a won search even if the point was claimed before; a scene other than the
        // hospital gets the power station text.
        out.toastTexts = {task->SceneID == GameData::HospitalSceneID ? kTextHospital : kTextPower,
                          kTextSuccess};
    }
    out.battle.heroIds = BattleOrder::Existing(task->HeroIDList);
    out.battle.difficulty = 1.0f;
    out.battle.mapid = mapid;
    out.battle.won = won;
    return out;
}
