/*
 * Carries an expedition from its length in days through its outcome to its spoils. CheckResult
 * drives the return: it settles ResultType first, and a failure costs the team health and ends
 * there. A success applies scouting, recruiting or looting to the scene, then experience and
 * wounds, and last tests whether neighbouring maps open. Danger is worked out afresh from the
 * current members on each request, so a changed team changes the odds. Save writes the scene,
 * type, days and members, but not the outcome or the spoils.
 */
#include "world/TaskData.h"

#include <algorithm>

#include "core/Seam.h"
#include "world/GameData.h"
#include "world/HeroData.h"
#include "world/MapDataManager.h"
#include "world/MapSceneData.h"
#include "world/SaveReader.h"
#include "world/SaveWriter.h"
#include "world/ShelterViews.h"
#include "world/WorldScreens.h"
#include "world/WorldServices.h"
#include "world/WorldTypes.h"

TaskData::TaskData(int sceneid, int type) : TaskType(type), SceneID(sceneid) {
    if (type == ETask_See) {
        Day = 1;
    } else {
        auto s = MapDataManager::Instance().GetSceneData(sceneid);
        // A point already scouted takes 2 days; one not yet scouted, or not found, takes 3.
        Day = (s && s->BSee) ? 2 : 3;
    }
}

std::string TaskData::GetTaskName() const {
    if (TaskType == ETask_Call) return WorldServices::GetLanguage(WorldServices::kTextRecruit);
    if (TaskType == ETask_Search) return WorldServices::GetLanguage(WorldServices::kTextSearch);
    return WorldServices::GetLanguage(WorldServices::kTextScout);
}

std::string TaskData::GetTeamHeroName() const {
    // Gives the first member who still has a record and skips ids without one; the name is empty
    // when none is left.
    for (int id : HeroIDList) {
        auto h = GameData::Instance().GetHeroDataByID(id);
        if (h) return h->GetName();
    }
    return std::string();
}

int TaskData::GetTaskDangerPct() const {
    return TeamDangerPct(HeroIDList, SceneID);
}

int TaskData::TeamDangerPct(const std::vector<int>& ids, int sceneid) {
    int a = 0;
    for (int id : ids) {
        auto h = GameData::Instance().GetHeroDataByID(id);
        if (h) a += h->GetAttackValue();
    }
    if (a == 0) return 100;
    int v = MapDataManager::Instance().GetSceneDangerValue(sceneid);
    if (v <= 0) {
        WorldServices::LogError("GetTaskDangerPct no danger value sceneid=" + std::to_string(sceneid));
        return 100;
    }
    // Attack 60 against danger 80 gives 100 - 75 = 25. A team stronger than the point goes
    // negative: attack 100 against 80 gives -25.
    return static_cast<int>(100.0f - static_cast<float>(a) * 100.0f / static_cast<float>(v));
}

void TaskData::ChectResultType() {
    // A success already settled is kept, so calling this again cannot turn it into a failure.
    if (ResultType == ETaskResult_Success) return;
    // Once relief was sent to an attacked team, the recorded battle decides and nothing is rolled,
    // so the outcome agrees with the battle.
    if (BAttacked && BSendRecude) {
        ResultType = BBattleSuccess ? ETaskResult_Success : ETaskResult_Fail;
        return;
    }
    int d = GetTaskDangerPct();
    bool fail = false;
    if (d > 5) {
        int r = WorldServices::Range(0, 100);
        // The upper bands add to the danger and the lower ones divide it: danger 25 fails on a
        // roll below 55, danger 15 on a roll below 7. At 5 or less there is no roll and the team
        // succeeds.
        if (d >= 31) {
            fail = r < d + 40;
        } else if (d >= 21) {
            fail = r < d + 30;
        } else if (d >= 11) {
            fail = r < d / 2;
        } else {
            fail = r < d / 3;
        }
    }
    ResultType = fail ? ETaskResult_Fail : ETaskResult_Success;
}

void TaskData::CheckResult() {
    // Emptied before the outcome is known, so a failed trip reports no items or recruits from an
    // earlier call.
    EquipIdList.clear();
    CallHeroIDList.clear();
    ChectResultType();
    GameData& run = GameData::Instance();
    if (ResultType == ETaskResult_Fail) {
        for (int id : HeroIDList) {
            auto h = run.GetHeroDataByID(id);
            if (h) h->DecHP(10000);
        }
        // Leaves before the scene is touched, so a failed trip takes nothing from it and opens no
        // map.
        return;
    }
    MapDataManager& map = MapDataManager::Instance();
    auto s = map.GetSceneData(SceneID);
    if (!s) {
        WorldServices::LogError("CheckResult scene missing id=" + std::to_string(SceneID));
        return;
    }
    if (TaskType == ETask_See) {
        // Set before the test below, so that this point counts when asking whether the whole map
        // has been scouted.
        s->BSee = true;
        auto pts = map.GetSceneDataListByMapId(s->MapID);
        bool all = std::all_of(pts.begin(), pts.end(), [](const auto& p) { return p->BSee; });
        if (all) map.OpenMapNeighbour(s->MapID);
    } else if (TaskType == ETask_Call) {
        Recruit(*s);
    } else if (TaskType == ETask_Search) {
        SearchLoot(*s);
    }

    int d = GetTaskDangerPct();
    // A team at danger 0 or below takes no wounds but gains no experience here either. Danger 25
    // costs each member 12 health, or 17 after an attack.
    if (d > 0) {
        for (int id : HeroIDList) {
            auto h = run.GetHeroDataByID(id);
            if (!h) continue;
            h->AddExp();
            h->DecHP(BAttacked ? d / 2 + 5 : d / 2);
        }
    }

    // Comes after recruiting and looting, so the test sees the scene as this trip leaves it.
    auto pts = map.GetSceneDataListByMapId(s->MapID);
    bool cleared = std::all_of(pts.begin(), pts.end(), [](const auto& p) { return p->BClear(); });
    if (cleared) map.OpenMapNeighbour(s->MapID);
}

// The offer depends on the size of the team: five members bring 3 recruits, four bring 2 and three
// bring 1. A pair brings 1 only if a member has attribute 3 above 50; other sizes bring nobody.
void TaskData::Recruit(MapSceneData& s) {
    GameData& run = GameData::Instance();
    int k = static_cast<int>(HeroIDList.size());
    int offer = 0;
    if (k == 5) {
        offer = 3;
    } else if (k == 4) {
        offer = 2;
    } else if (k == 3) {
        offer = 1;
    } else if (k == 2) {
        for (int id : HeroIDList) {
            auto h = run.GetHeroDataByID(id);
            if (h && h->GetAttValue(3) > 50) offer = 1;
        }
    }
    int n = std::min(offer, s.people_num);
    int c = run.GetHeroTotleNum();
    int cap = run.GetHouseMaxPeoplenNum();
    // Free places limit the offer as well: with 2 offered, 9 living here and room for 10, one
    // joins. A full shelter gives 0 or less, and the scene then keeps its people.
    if (c + n > cap) n = cap - c;
    if (n < 1) return;
    s.people_num -= n;
    for (int i = 0; i < n; ++i) {
        // The record comes first, because the view needs the new id to add the actor.
        int id = run.AddAHero();
        CallHeroIDList.push_back(id);
        Seam<ShelterViews>::Get().HeroManagerAddAHero(id);
    }
}

// Settles the number of items first, then works out how much food and metal may come along, and
// finally moves the goods from the scene to the run.
void TaskData::SearchLoot(MapSceneData& s) {
    GameData& run = GameData::Instance();
    int sum = 0;
    for (int id : HeroIDList) {
        auto h = run.GetHeroDataByID(id);
        if (h) sum += h->GetAttValue(3);
    }
    int k = std::min(static_cast<int>(HeroIDList.size()), 4);
    int items = std::min(s.item_num, k);
    int stock = s.food_num + s.metal_num;
    // Summed attributes of 160 give 60. Each item then takes 15 of it, so three items leave 15 for
    // food and metal.
    int cap = sum / 2 - 20;
    // When the stock exceeds the allowance, a roll below 5 cuts the haul to one item, which in the
    // example leaves 45 instead of 15.
    if (items >= 2 && stock > cap) {
        if (WorldServices::Range(0, 10) < 5) items = 1;
    }
    items = std::max(items, 0);
    int b = cap - 15 * items;
    // Takes everything if the stock is at most 10 over what is left and no item stays behind: with
    // 15 left, a stock of up to 25 goes whole.
    if (stock <= b + 10 && items == s.item_num) {
        food_num = s.food_num;
        metal_num = s.metal_num;
    } else {
        food_num = std::min(WorldServices::Range(10, 80), s.food_num);
        metal_num = std::min(s.metal_num, b - food_num);
    }
    for (int i = 0; i < items; ++i) {
        int id = run.LootAEquipID();
        // Only what the run accepted is reported.
        if (run.AddEquipItem(id)) EquipIdList.push_back(id);
    }
    s.item_num -= items;
    if (food_num >= s.food_num) food_num = s.food_num;
    if (metal_num >= s.metal_num) metal_num = s.metal_num;
    s.food_num -= food_num;
    s.metal_num -= metal_num;
    run.Changefood(food_num);
    run.ChangeMetal(metal_num);

    // TeamRescue sets these same flags when a rescue is won, so whichever comes first claims the
    // point and the screen is not told again.
    if (SceneID == GameData::HospitalSceneID && run.HospitalTake == 0) {
        run.HospitalTake = 1;
        Seam<WorldScreens>::Get().MainUISetShowNewHouse();
        return;
    }
    for (size_t j = 0; j < GameData::PowerSceneID.size(); ++j) {
        if (GameData::PowerSceneID[j] == SceneID && run.PowerMTake[j] == 0) {
            run.PowerMTake[j] = 1;
            Seam<WorldScreens>::Get().MainUISetShowNewHouse();
            return;
        }
    }
}

// Load depends on this order: scene, type, days, member count, then the ids.
void TaskData::Save(SaveWriter& w) const {
    w.Write(SceneID);
    w.Write(TaskType);
    w.Write(Day);
    w.Write(static_cast<int>(HeroIDList.size()));
    for (int id : HeroIDList) w.Write(id);
}

void TaskData::Load(SaveReader& r) {
    SceneID = r.Read();
    TaskType = r.ReadInRange(ETask_See, ETask_Call, "task type");
    Day = r.ReadInRange(-GameData::kMaxAmount, GameData::kMaxAmount, "task days");
    // Each member takes one integer, so a count that the remaining bytes cannot hold is refused
    // before the list is touched.
    int k = r.ReadCount(1, "task member");
    HeroIDList.clear();
    for (int i = 0; i < k; ++i) HeroIDList.push_back(r.Read());
}
