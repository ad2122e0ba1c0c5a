/*
 * Runs the night's events as nine ordered steps, at most one of which reports an event per call.
 * CheckEvent keeps its place in CheckIndex, so the caller can show what came up and call again for
 * the rest until it returns false. ResetDay has to run once the run's day is set, because most
 * steps use the copy of the day it takes. Chances that build up over several days are saved with
 * the run, while the progress through the night is not.
 */
#include "world/GameEventManager.h"

#include <memory>
#include <vector>

#include "core/Seam.h"
#include "world/GameData.h"
#include "world/MapDataManager.h"
#include "world/SaveReader.h"
#include "world/SaveWriter.h"
#include "world/TaskData.h"
#include "world/WorldScreens.h"
#include "world/WorldServices.h"
#include "world/WorldTypes.h"

namespace {
// The robber and ambush steps leave this point out; StepFinalRescue looks for it.
constexpr int kFinalPoint = 93;
}

void GameEventManager::ResetDay() {
    CheckIndex = 0;
    day = GameData::Instance().day;
    bSafeHouseAttacked = false;
    bSafeHouseAttackedSuccess = false;
    SafeHouseBattleDieHero = 0;
    SafeHouseBattleDestroyHouse = 0;
}

void GameEventManager::InitGame() {
    HelpPct = 0;
    RobberPct = 0;
    BusinessmanPct = 0;
    TianyinghaoGuangboDay = 0;
    ResetDay();
}

bool GameEventManager::CheckEvent() {
    // The bound 9 has to match the number of cases in RunStep, or a step added there would not be
    // reached.
    while (CheckIndex >= 0 && CheckIndex < 9) {
        int step = CheckIndex;
        // Advanced before the step runs, so the next call goes on behind a step that reported an
        // event instead of repeating it.
        CheckIndex = step + 1;
        if (RunStep(step)) return true;
    }
    CheckIndex = 9;
    return false;
}

bool GameEventManager::RunStep(int step) {
    switch (step) {
        case 0:
            return StepHelp();
        case 1:
            return StepRobber();
        case 2:
            return StepBusinessman();
        case 3:
            return StepBroadcast();
        case 4:
            return StepNotices();
        case 5:
            return StepRaids();
        case 6:
            return StepAmbushes();
        case 7:
            return StepFinalRescue();
        case 8:
            return StepSafeHouseAttack();
        default:
            return false;
    }
}

bool GameEventManager::StepHelp() {
    if (day <= 6) return false;
    // The chance starts at 0, so the first eligible night cannot hit; misses then add 2 until a
    // hit sets it back.
    if (WorldServices::Range(0, 100) < HelpPct) {
        HelpPct = 0;
        Seam<WorldScreens>::Get().EventUIOpen(Evnet_Help);
        return true;
    }
    HelpPct += 2;
    return false;
}

bool GameEventManager::StepRobber() {
    GameData& run = GameData::Instance();
    if (day < 16 || run.LaderIndex == 3) return false;
    // With nobody outside the chance still grows, so a long stay at home makes the next expedition
    // riskier.
    if (run.TaskDataList.empty()) {
        RobberPct += 2;
        return false;
    }
    if (WorldServices::Range(0, 150) < RobberPct) {
        // Spent before the target is known: drawing the final point uses up the chance without an
        // event.
        RobberPct = 0;
        int index = WorldServices::Range(0, static_cast<int>(run.TaskDataList.size()));
        std::shared_ptr<TaskData> task = run.TaskDataList[static_cast<size_t>(index)];
        if (task->SceneID == kFinalPoint) return false;
        Seam<WorldScreens>::Get().EventUIOpenTask(Event_Robber, task);
        // Set after the event has opened; RemoveEndTask treats a day of 0 or less as ended.
        task->Day = -100;
        return true;
    }
    RobberPct += 2;
    return false;
}

bool GameEventManager::StepBusinessman() {
    if (day <= 6) return false;
    // A successful draw with 10 metal or less counts as a miss and still raises the chance by 5.
    if (WorldServices::Range(0, 100) < BusinessmanPct && GameData::Instance().metal > 10) {
        BusinessmanPct = 0;
        Seam<WorldScreens>::Get().EventUIShopOpen(WorldServices::Range(0, 2));
        return true;
    }
    BusinessmanPct += 5;
    return false;
}

bool GameEventManager::StepBroadcast() {
    // Starting from 0, day 16 is the first that can bring a broadcast; from then on it is an even
    // chance a night.
    if (day - TianyinghaoGuangboDay > 15 && WorldServices::Range(0, 100) < 50) {
        TianyinghaoGuangboDay = day;
        Seam<WorldScreens>::Get().EventUIOpen(Event_tianyinghaoguangbo);
        return true;
    }
    return false;
}

bool GameEventManager::StepNotices() {
    if (day == 3) {
        Seam<WorldScreens>::Get().EventUIOpen(Event_Power_info);
        return true;
    }
    if (day == 4) {
        Seam<WorldScreens>::Get().EventUIOpen(Event_Hospital_info);
        return true;
    }
    return false;
}

bool GameEventManager::StepRaids() {
    GameData& run = GameData::Instance();
    bool added = false;
    const auto tasks = run.TaskDataList;
    for (const auto& t : tasks) {
        // Raids strike searches on their last day, at the hospital or a power point not yet
        // claimed.
        if (t->Day != 1 || t->TaskType != ETask_Search) continue;
        bool raid = t->SceneID == GameData::HospitalSceneID && run.HospitalTake == 0;
        // PowerSceneID and PowerMTake share their index, so their order has to agree.
        for (size_t j = 0; j < GameData::PowerSceneID.size() && !raid; ++j) {
            if (t->SceneID == GameData::PowerSceneID[j] && run.PowerMTake[j] == 0) raid = true;
        }
        if (!raid) continue;
        t->BAttacked = true;
        Seam<WorldScreens>::Get().NightUIAddTaskEventPH(t);
        added = true;
    }
    return added;
}

bool GameEventManager::StepAmbushes() {
    bool added = false;
    const auto tasks = GameData::Instance().TaskDataList;
    for (const auto& t : tasks) {
        // A team that was sent relief is not judged again, which keeps a result set by GiveUp.
        if (t->Day != 1 || t->BSendRecude || t->SceneID == kFinalPoint) continue;
        // Has to come before ResultType is read, as the result is worked out here.
        t->ChectResultType();
        if (t->ResultType == ETaskResult_Fail) {
            t->BAttacked = true;
            Seam<WorldScreens>::Get().NightUIAddTaskEvent(t, true);
            added = true;
        }
    }
    return added;
}

bool GameEventManager::StepFinalRescue() {
    MapDataManager& map = MapDataManager::Instance();
    // Tested before the branch that opens 32, so the rescue cannot start in the same call that
    // reveals the way out.
    if (map.bMapOpen(32)) {
        const auto tasks = GameData::Instance().TaskDataList;
        for (const auto& t : tasks) {
            if (t->SceneID != kFinalPoint) continue;
            if (WorldServices::GetInt("lader_5") == 0) {
                WorldServices::SetInt("lader_5", 1);
                Seam<WorldScreens>::Get().PopWordUIPop(
                    WorldServices::GetLanguage(WorldServices::kTextNewLeader), PopColor::Green);
            }
            Seam<WorldScreens>::Get().NightUIAddTaskEventPH(t);
            return true;
        }
        return false;
    }
    if (map.bMapOpen(31)) {
        auto p92 = map.GetSceneData(92);
        // Point 92 must have been seen and more than 60 percent opened; exactly 60 is not enough.
        if (p92 && p92->BSee && map.GetOpenPct() > 60) {
            map.OpenMap(32);
            Seam<WorldScreens>::Get().PopWordUIPop(
                WorldServices::GetLanguage(WorldServices::kTextWayOut), PopColor::Green);
        }
    }
    return false;
}

bool GameEventManager::StepSafeHouseAttack() {
    GameData& run = GameData::Instance();
    bSafeHouseAttacked = false;
    bool attacked = false;
    // Days divisible by 6 bring an attack whatever the defence.
    if (run.day % 6 == 0) {
        attacked = true;
    } else {
        int p = run.GetSafeHouseDangerPct();
        if (p > 5) {
            attacked = WorldServices::Range(0, 100) < p;
        } else {
            // Even a strong defence leaves a 1 in 10 risk: a danger of 0 to 5 is replaced by this
            // draw.
            attacked = WorldServices::Range(0, 10) == 0;
        }
    }
    if (!attacked) return false;
    bSafeHouseAttacked = true;
    Seam<WorldScreens>::Get().EventUIOpen(Event_SafeHouseBattle);
    return true;
}

void GameEventManager::Save(SaveWriter& w) const {
    w.Write(HelpPct);
    w.Write(RobberPct);
    w.Write(BusinessmanPct);
    w.Write(TianyinghaoGuangboDay);
}

// Reads in the order Save writes, into a separate struct, so a file rejected later has not touched
// the manager.
void GameEventManager::Load(SaveReader& r, Saved& out) {
    out.HelpPct = r.ReadInRange(0, GameData::kMaxAmount, "help chance");
    out.RobberPct = r.ReadInRange(0, GameData::kMaxAmount, "robber chance");
    out.BusinessmanPct = r.ReadInRange(0, GameData::kMaxAmount, "trader chance");
    out.TianyinghaoGuangboDay = r.ReadInRange(0, GameData::kMaxDay, "broadcast day");
}

// Restores only the saved chances and broadcast day; CheckIndex, day and the battle fields are
// left to ResetDay.
void GameEventManager::Apply(const Saved& saved) {
    HelpPct = saved.HelpPct;
    RobberPct = saved.RobberPct;
    BusinessmanPct = saved.BusinessmanPct;
    TianyinghaoGuangboDay = saved.TianyinghaoGuangboDay;
}
