#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "world/EquipItem.h"
#include "world/HeroData.h"
#include "world/HouseData.h"
#include "world/TaskData.h"

// The run: slot, leader, day, stores, survivors, equipment, rooms, expeditions and claims.
class GameData : public Singleton<GameData> {
public:
    static constexpr int HospitalSceneID = 73;
    static constexpr std::array<int, 3> PowerSceneID = {55, 40, 92};
    // Bounds of what a run reaches; a save outside them is damaged.
    static constexpr int kMaxHouseFloor = 4;
    static constexpr int kMaxDay = 1000000;
    // Stores, power, event chances, attributes and health stay far below this.
    static constexpr int kMaxAmount = 1 << 24;

    std::string PlayerName = "Leader";
    int LaderIndex = 0;
    int LoadIndex = 1;
    int day = 0;
    int happy = 0;
    int metal = 0;
    int food = 0;
    int powerMax = 0;
    int poweruse = 0;
    int noFoodDayNum = 0;
    std::array<int, 3> PowerMTake{};
    int HospitalTake = 0;
    std::vector<std::shared_ptr<EquipItem>> EquipItemList;
    std::vector<std::shared_ptr<HeroData>> HeroDataList;
    int HouseFloor = 1;
    std::vector<std::shared_ptr<HouseData>> HouseDataList;
    std::vector<std::shared_ptr<TaskData>> TaskDataList;
    std::vector<int> TaskBackHeroIDList;
    std::string FileName;

    // Stores.
    void ChangeHappy(int value);
    void ChangeMetal(int value);
    void Changefood(int value);
    int GetDay() const { return day; }
    int GetHappy() const { return happy; }
    int GetMetal() const { return metal; }
    int GetFood() const { return food; }
    void Add15Day() {}

    // Caps.
    int GetMaxGoodsNum() const;
    void CheckGoodsValue();
    int GetPowerMax() const;
    int GetPowerUse() const;
    int GetHouseMaxPeoplenNum() const { return HouseFloor * 25; }

    // Survivors.
    std::shared_ptr<HeroData> GetHeroDataByID(int id) const;
    int GetHeroTotleNum() const { return static_cast<int>(HeroDataList.size()); }
    // A free survivor id. After a bounded number of draws that all hit ids in use it logs and
    // takes the first free id from count + 10 up.
    int CreateAID();
    int AddAHero();
    std::vector<std::shared_ptr<HeroData>> GetNullTaskHeroList() const;

    // Rooms.
    std::shared_ptr<HouseData> GetHouseData(int id) const;
    int GetHouseTypeNum(int type) const;
    std::shared_ptr<HouseData> GetDefenceHouseData() const;
    void InitHouse();
    void AddNewFloor();

    // Expeditions.
    void AddTask(const std::shared_ptr<TaskData>& taskdata);
    std::shared_ptr<TaskData> GetTaskBySceneID(int sceneid) const;

    // Equipment.
    // True when the piece was added; false, logged, when the item table has no such row.
    bool AddEquipItem(int id);
    void RemoveEquipItem(int id);
    std::shared_ptr<EquipItem> GetEquipItem(int id) const;
    std::shared_ptr<EquipItem> GetNotWearEquipItem(int id) const;
    std::shared_ptr<EquipItem> GetWearEquipItem(int id, int heroid) const;
    void WearEquip(int heroid, int equipid);
    void WearOffEquip(int heroid, int type);
    // Every piece marked as worn by the survivor becomes free: the survivor is gone.
    void ReleaseEquipOf(int heroid);
    int LootAEquipID();

    // Run.
    void InitANewGameData();
    void Clear();
    // Writes the slot file through a temporary file; false, logged and told to the player, when the
    // write failed. The file on disk is then untouched, and the next save tries again.
    bool Save();
    // Reads the slot file; false, logged, when it is missing or damaged. The run is changed
    // only by a file that reads completely.
    bool Load();
    std::string GetSavePath() const;

    // Change of day and the shelter's danger.
    bool RemoveEndTask();
    void NextDay();
    // The change of day without opening the game-over screen: false when the run is lost
    // (then nothing is saved).
    bool PassDay();
    int GetSafeHouseDangerPct();
    bool BHaveMoreZombie() const { return day % 6 == 0; }

    // Encodes the run as the slot file holds it.
    std::vector<uint8_t> Serialize() const;
    // Reads a slot file's bytes into the run; false, logged, when damaged (the run is kept).
    bool Deserialize(const std::vector<uint8_t>& bytes);

private:
    // A red toast in the player's language saying why the save failed.
    static void TellSaveFailed(int errorNumber);
    friend class Singleton<GameData>;
    GameData() = default;
};
