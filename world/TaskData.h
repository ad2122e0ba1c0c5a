#pragma once

#include <string>
#include <vector>

class SaveReader;
class SaveWriter;

// An expedition away from the shelter.
class TaskData {
public:
    TaskData() = default;
    TaskData(int sceneid, int type);

    std::vector<int> HeroIDList;
    std::vector<int> CallHeroIDList;
    int TaskType = 0;
    int Day = 0;
    int SceneID = 0;
    int ResultType = 0;
    std::vector<int> EquipIdList;
    int food_num = 0;
    int metal_num = 0;
    bool BBattleSuccess = false;
    bool BSendRecude = false;
    bool BAttacked = false;

    void SetHeroList(const std::vector<int>& ids) { HeroIDList = ids; }
    std::string GetTaskName() const;
    std::string GetTeamHeroName() const;
    int GetTaskDangerPct() const;
    // The danger of a team at a point: 100 less the members' summed attack as a share of the
    // point's danger; 100 for a team without attack or a point without danger (logged).
    static int TeamDangerPct(const std::vector<int>& ids, int sceneid);
    void ChectResultType();
    void CheckResult();

    void Save(SaveWriter& w) const;
    void Load(SaveReader& r);

private:
    void SearchLoot(class MapSceneData& s);
    void Recruit(class MapSceneData& s);
};
