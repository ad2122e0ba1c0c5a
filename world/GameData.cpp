/*
 * Holds one run in memory and carries out what changes it: stores, survivors, gear, rooms,
 * expeditions, the change of day and the slot file. Survivors, rooms and expeditions refer to one
 * another by id, so lookups are linear searches and callers have to handle a null result. A run
 * begins with either InitANewGameData or Load, and then moves on through RemoveEndTask followed by
 * NextDay or PassDay. PassDay saves at its end, so whatever has to be in the file must be changed
 * before it. Serialize and Deserialize share one fixed field order and have to be edited together.
 */
#include "world/GameData.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/Seam.h"
#include "world/GameEventManager.h"
#include "world/HeroDataMaker.h"
#include "world/MapDataManager.h"
#include "world/RoomPowerTable.h"
#include "world/RunMath.h"
#include "world/SaveReader.h"
#include "world/SaveWriter.h"
#include "world/ShelterViews.h"
#include "world/SlotHeader.h"
#include "world/TrapManager.h"
#include "world/WorldScreens.h"
#include "world/WorldServices.h"
#include "world/WorldTypes.h"

namespace {

// Bounds the random draws in CreateAID, so that a crowded id range cannot keep it looping.
constexpr int kMaxIdDraws = 1000;

void PopUnlock() {
    Seam<WorldScreens>::Get().PopWordUIPop(WorldServices::GetLanguage(WorldServices::kTextNewLeader),
                                           PopColor::Green);
}

}  // namespace

// ---- Stores and caps ----

void GameData::ChangeHappy(int value) {
    // A store stops at zero when a cost exceeds it: food 5 changed by -8 becomes 0. The upper cap
    // is not applied here but in CheckGoodsValue, so a store can stand above it until then.
    happy = std::max(0, RunMath::Add(happy, value));
}
void GameData::ChangeMetal(int value) {
    metal = std::max(0, RunMath::Add(metal, value));
}
void GameData::Changefood(int value) {
    food = std::max(0, RunMath::Add(food, value));
}

// One cap shared by food, metal and happiness: two rooms of the warehouse type give 150 + 200 =
// 350.
int GameData::GetMaxGoodsNum() const {
    return 150 + 100 * GetHouseTypeNum(EHouseType_WearHouse);
}

// PassDay calls this after the meal, so food above the cap can still be eaten before the surplus
// is cut.
void GameData::CheckGoodsValue() {
    int cap = GetMaxGoodsNum();
    if (food > cap) food = cap;
    if (metal > cap) metal = cap;
    if (happy > cap) happy = cap;
}

// Counted from the rooms, not read from the powerMax field. Without a power room it gives 50, the
// value a new run stores there, and with one it gives 100.
int GameData::GetPowerMax() const {
    return 50 + 50 * GetHouseTypeNum(EHouseType_Power);
}

int GameData::GetPowerUse() const {
    int use = TrapManager::Instance().GetTrapPower();
    for (const auto& h : HouseDataList) {
        // Only types 1 to 6 are looked up in the table; a room of another type adds nothing.
        if (h->HouseType >= 1 && h->HouseType <= 6) use += Seam<RoomPowerTable>::Get().PowerUse(h->HouseType);
    }
    return use;
}

// ---- Survivors ----

std::shared_ptr<HeroData> GameData::GetHeroDataByID(int id) const {
    for (const auto& h : HeroDataList) {
        if (h->ID == id) return h;
    }
    // A miss is logged as well as returned as null, so this is not a quiet way to test whether an
    // id is in use. CreateAID searches the roster itself for that reason.
    WorldServices::LogError("GetHeroDataByID not find herodata id=" + std::to_string(id));
    return nullptr;
}

// Draws start at the roster size plus 10: with 8 survivors the candidates run from 18 to 107,
// since Range leaves out its upper bound. Uniqueness holds only against the current roster, so the
// id of a survivor who is gone can be drawn again.
int GameData::CreateAID() {
    auto inUse = [this](int id) {
        return std::any_of(HeroDataList.begin(), HeroDataList.end(),
                           [id](const auto& h) { return h->ID == id; });
    };
    for (int tries = 0; tries < kMaxIdDraws; ++tries) {
        int candidate = GetHeroTotleNum() + WorldServices::Range(10, 100);
        if (!inUse(candidate)) return candidate;
    }
    WorldServices::LogError("CreateAID no free id drawn");
    // The upward search ends because the roster is finite, and its first gap is a free id.
    int id = GetHeroTotleNum() + 10;
    while (inUse(id)) ++id;
    return id;
}

int GameData::AddAHero() {
    const int id = CreateAID();
    // Ids come back: a piece still marked with this one (a save from before deaths freed gear)
    // is not the recruit's.
    ReleaseEquipOf(id);
    auto hero = HeroDataMaker::Instance().CreateANewHero(id);
    HeroDataList.push_back(hero);
    return hero->ID;
}

// Lists survivors who are idle and have AP 0, those with an attack type above 0 first. Roster
// order is kept inside both groups, so a caller that takes from the front gets armed survivors as
// long as there are some.
std::vector<std::shared_ptr<HeroData>> GameData::GetNullTaskHeroList() const {
    std::vector<std::shared_ptr<HeroData>> armed;
    std::vector<std::shared_ptr<HeroData>> unarmed;
    for (const auto& h : HeroDataList) {
        if (h->State != HState_null || h->AP != 0) continue;
        (h->GetAttackType() > 0 ? armed : unarmed).push_back(h);
    }
    armed.insert(armed.end(), unarmed.begin(), unarmed.end());
    return armed;
}

// ---- Rooms ----

std::shared_ptr<HouseData> GameData::GetHouseData(int id) const {
    for (const auto& h : HouseDataList) {
        if (h->ID == id) return h;
    }
    return nullptr;
}

int GameData::GetHouseTypeNum(int type) const {
    return static_cast<int>(std::count_if(HouseDataList.begin(), HouseDataList.end(),
                                          [type](const auto& h) { return h->HouseType == type; }));
}

// The defence room is recognised by id 10, not by its type, which ties this lookup to the id that
// InitHouse hands out.
std::shared_ptr<HouseData> GameData::GetDefenceHouseData() const {
    for (const auto& h : HouseDataList) {
        if (h->ID == 10) return h;
    }
    WorldServices::LogError("DefenceHouseData==null");
    return nullptr;
}

// Appends to HouseDataList without emptying it, so Clear has to run first or ids 10 to 12 would be
// there twice. The first floor has three rooms, while AddNewFloor adds four at a time.
void GameData::InitHouse() {
    HouseFloor = 1;
    auto defence = std::make_shared<HouseData>(1, 10);
    defence->HouseType = EHouseType_Defense;
    HouseDataList.push_back(defence);
    HouseDataList.push_back(std::make_shared<HouseData>(1, 11));
    HouseDataList.push_back(std::make_shared<HouseData>(1, 12));
}

void GameData::AddNewFloor() {
    // Deserialize rejects a floor count above kMaxHouseFloor, so a taller shelter could be saved
    // but not loaded again.
    if (HouseFloor >= kMaxHouseFloor) {
        WorldServices::LogError("AddNewFloor refused: the shelter has " + std::to_string(HouseFloor) + " floors");
        return;
    }
    // Raised before the loop because the room ids derive from the new number: going from 1 to 2
    // floors creates rooms 20 to 23.
    HouseFloor += 1;
    for (int s = 0; s < 4; ++s)
        HouseDataList.push_back(std::make_shared<HouseData>(HouseFloor, HouseFloor * 10 + s));
}

// ---- Expeditions ----

void GameData::AddTask(const std::shared_ptr<TaskData>& taskdata) {
    if (!taskdata) return;
    for (int id : taskdata->HeroIDList) {
        auto h = GetHeroDataByID(id);
        // A survivor's state while away is the task type shifted by 2. RemoveEndTask sets it back
        // to HState_null when the expedition ends.
        if (h) h->State = taskdata->TaskType + 2;
        Seam<ShelterViews>::Get().HeroManagerHideHero(id);
    }
    TaskDataList.push_back(taskdata);
}

std::shared_ptr<TaskData> GameData::GetTaskBySceneID(int sceneid) const {
    for (const auto& t : TaskDataList) {
        if (t->SceneID == sceneid) return t;
    }
    return nullptr;
}

// ---- Equipment ----

bool GameData::AddEquipItem(int id) {
    // The item table is asked first, so an unknown id does not get into the inventory.
    if (WorldServices::GetItemConfig(id) == nullptr) {
        WorldServices::LogError("AddEquipItem  data=null id=" + std::to_string(id));
        return false;
    }
    EquipItemList.push_back(std::make_shared<EquipItem>(id));
    return true;
}

// Removes at most one piece, the first in list order. Pieces with the same item id can exist side
// by side, as the two 25s of a new run with leader 4 show.
void GameData::RemoveEquipItem(int id) {
    auto it =
        std::find_if(EquipItemList.begin(), EquipItemList.end(), [id](const auto& e) { return e->ID == id; });
    if (it != EquipItemList.end()) EquipItemList.erase(it);
}

std::shared_ptr<EquipItem> GameData::GetEquipItem(int id) const {
    for (const auto& e : EquipItemList) {
        if (e->ID == id) return e;
    }
    return nullptr;
}

// HeroID 0 marks a free piece, so 0 cannot serve as a survivor id.
std::shared_ptr<EquipItem> GameData::GetNotWearEquipItem(int id) const {
    for (const auto& e : EquipItemList) {
        if (e->ID == id && e->HeroID == 0) return e;
    }
    return nullptr;
}

// Needs both ids, because the item id alone could find another survivor's copy.
std::shared_ptr<EquipItem> GameData::GetWearEquipItem(int id, int heroid) const {
    for (const auto& e : EquipItemList) {
        if (e->ID == id && e->HeroID == heroid) return e;
    }
    return nullptr;
}

// Wearing is recorded twice: the survivor's slot holds the item id and the piece holds the
// survivor's id. Both have to change together, or WearOffEquip will not find the piece. The new
// piece must be free beforehand: asking for the single copy a survivor already wears is logged and
// changes nothing.
void GameData::WearEquip(int heroid, int equipid) {
    auto e = GetNotWearEquipItem(equipid);
    auto s = GetHeroDataByID(heroid);
    if (!e) {
        WorldServices::LogError("WearEquip Equip=null equipid=" + std::to_string(equipid));
        return;
    }
    if (!s) return;
    // Checked before the slot is picked, as any type other than 1 would otherwise land in
    // EquipID2.
    if (e->type != 1 && e->type != 2) {
        WorldServices::LogError("WearEquip bad type equipid=" + std::to_string(equipid));
        return;
    }
    // A reference, so the assignment at the end writes straight into the survivor.
    int& slot = e->type == 1 ? s->EquipID1 : s->EquipID2;
    // A piece already in that slot goes back to the inventory.
    if (slot > 0) {
        auto old = GetWearEquipItem(slot, heroid);
        if (old) old->HeroID = 0;
    }
    e->HeroID = heroid;
    slot = equipid;
}

void GameData::WearOffEquip(int heroid, int type) {
    auto s = GetHeroDataByID(heroid);
    if (!s) return;
    if (type == 1 || type == 2) {
        int& slot = type == 1 ? s->EquipID1 : s->EquipID2;
        // An empty slot is a quiet no-op, whereas a bad type or a slot without its piece falls
        // through to the log.
        if (slot == 0) return;
        auto e = GetWearEquipItem(slot, heroid);
        // The slot is cleared only along with its piece; if none matches, the survivor keeps the
        // item id.
        if (e) {
            e->HeroID = 0;
            slot = 0;
            return;
        }
    }
    WorldServices::LogError("WearOffEquip Equip=null heroid=" + std::to_string(heroid));
}

// Frees the pieces but leaves EquipID1 and EquipID2 alone, so it suits a survivor leaving the
// roster or an id not yet handed out. For someone who stays, WearOffEquip updates both sides.
void GameData::ReleaseEquipOf(int heroid) {
    for (const auto& e : EquipItemList) {
        if (e->HeroID == heroid) e->HeroID = 0;
    }
}

int GameData::LootAEquipID() {
    static constexpr std::array<int, 4> kRare = {25, 37, 38, 40};
    static constexpr std::array<int, 14> kCommon = {20, 21, 22, 23, 24, 30, 31, 32, 33, 34, 35, 36, 60, 61};
    // One draw in three gives an id from 1 to 13, and the rest go on to the two tables.
    if (WorldServices::Range(0, 3) == 0) return WorldServices::Range(1, 14);
    // Before day 20 a rare piece comes up in 1 of 6 of the remaining draws, later in 1 of 4. With
    // even draws that is 2/3 * 1/6 = 1/9 of all loot at first and 1/6 from day 20 on.
    bool rare = day < 20 ? WorldServices::Range(0, 6) == 0 : WorldServices::Range(0, 4) == 0;
    if (rare) return kRare[static_cast<size_t>(WorldServices::Range(0, static_cast<int>(kRare.size())))];
    return kCommon[static_cast<size_t>(WorldServices::Range(0, static_cast<int>(kCommon.size())))];
}

// ---- Run ----

void GameData::InitANewGameData() {
    // LaderIndex and FileName have to be set by the caller before this, because the leader decides
    // the team and gear below and the closing Save uses both.
    Clear();
    InitHouse();
    powerMax = 50;
    poweruse = 0;
    day = 1;
    happy = 90;
    metal = 90;
    food = 40;
    HeroDataList.clear();
    // These ids are fixed because the gear below is handed to survivors 6, 7 and 8 by number.
    for (int id = 5; id <= 10; ++id) HeroDataList.push_back(HeroDataMaker::Instance().CreateANewHero(id));
    if (LaderIndex == 0) {
        for (int i = 0; i < 2; ++i)
            HeroDataList.push_back(HeroDataMaker::Instance().CreateANewHero(CreateAID()));
    }
    MapDataManager::Instance().InitNewGame();
    GameEventManager& ev = GameEventManager::Instance();
    ev.BusinessmanPct = 0;
    ev.TianyinghaoGuangboDay = 0;
    ev.HelpPct = 0;
    ev.RobberPct = 0;
    // ResetDay copies the run's day, so it has to come after day is set to 1.
    ev.ResetDay();
    PowerMTake = {0, 0, 0};
    HospitalTake = 0;
    // The pieces must be in the inventory before WearEquip can find them. Leader 4 gets 25, 25, 40
    // and 40, wears three of them and keeps one 40 spare; the others wear 20, 60 and 20 and keep
    // one 60.
    for (int id : {1, 2, 3, 20, 60}) AddEquipItem(id);
    bool leader4 = LaderIndex == 4;
    if (leader4) {
        for (int id : {25, 25, 40, 40}) AddEquipItem(id);
    } else {
        for (int id : {20, 60}) AddEquipItem(id);
    }
    WearEquip(6, leader4 ? 25 : 20);
    WearEquip(7, leader4 ? 25 : 60);
    WearEquip(8, leader4 ? 40 : 20);
    Save();
}

void GameData::Clear() {
    HeroDataList.clear();
    EquipItemList.clear();
    HouseDataList.clear();
    TaskDataList.clear();
    TrapManager::Instance().TrapClear();
}

std::string GameData::GetSavePath() const {
    return WorldServices::DataFilePath(FileName);
}

// The format has no field names: a value is known only by its position, and lists are preceded by
// their length. Adding, dropping or moving a write makes existing slot files unreadable unless
// Deserialize can handle both layouts.
std::vector<uint8_t> GameData::Serialize() const {
    SaveWriter w;
    w.Write(LaderIndex);
    w.Write(day);
    w.Write(happy);
    w.Write(metal);
    w.Write(food);
    w.Write(powerMax);
    w.Write(poweruse);
    w.Write(noFoodDayNum);
    w.Write(static_cast<int>(HeroDataList.size()));
    for (const auto& h : HeroDataList) h->Save(w);
    w.Write(static_cast<int>(EquipItemList.size()));
    for (const auto& e : EquipItemList) e->Save(w);
    w.Write(HouseFloor);
    w.Write(static_cast<int>(HouseDataList.size()));
    for (const auto& h : HouseDataList) h->Save(w);
    w.Write(static_cast<int>(TaskDataList.size()));
    for (const auto& t : TaskDataList) t->Save(w);
    for (int p : PowerMTake) w.Write(p);
    w.Write(HospitalTake);
    MapDataManager::Instance().Save(w);
    GameEventManager::Instance().Save(w);
    // Traps come last, matching Deserialize, which reads them after the checks that can reject the
    // file.
    TrapManager::Instance().Save(w);
    return w.Bytes();
}

bool GameData::Save() {
    // The name is tested before it becomes part of a path. With no system error to report, 0
    // selects the general message.
    if (!WorldServices::IsSafeFileName(FileName)) {
        WorldServices::LogError("GameData.Save bad file name " + FileName);
        TellSaveFailed(0);
        return false;
    }
    std::string path = GetSavePath();
    int errorNumber = 0;
    if (!WorldServices::WriteFileAtomic(path, Serialize(), errorNumber)) {
        WorldServices::LogError("GameData.Save failed path=" + path + " " + std::strerror(errorNumber));
        TellSaveFailed(errorNumber);
        return false;
    }
    // The slot's day setting follows only a successful write, so it does not run ahead of the
    // file.
    WorldServices::SetInt("day" + std::to_string(LoadIndex), day);
    return true;
}

// Sorts system errors into three texts: no room left, not writable, and a general one for the
// rest, including 0.
void GameData::TellSaveFailed(int errorNumber) {
    int text = WorldServices::kTextSaveFailed;
    if (errorNumber == ENOSPC || errorNumber == EDQUOT || errorNumber == EFBIG)
        text = WorldServices::kTextSaveDiskFull;
    else if (errorNumber == EROFS || errorNumber == EACCES || errorNumber == EPERM)
        text = WorldServices::kTextSaveNotWritable;
    Seam<WorldScreens>::Get().PopWordUIPop(WorldServices::GetLanguage(text), PopColor::Red);
}

bool GameData::Load() {
    if (!WorldServices::IsSafeFileName(FileName)) {
        WorldServices::LogError("GameData.Load bad file name " + FileName);
        return false;
    }
    std::string path = GetSavePath();
    // The size is tested before reading, so an oversized file is not pulled into memory.
    if (SlotHeader::TooLarge(path)) {
        WorldServices::LogError("GameData.Load slot " + std::to_string(LoadIndex) +
                                " is damaged (larger than any run writes) path=" + path);
        return false;
    }
    std::vector<uint8_t> bytes;
    if (!WorldServices::ReadFile(path, bytes)) {
        WorldServices::LogError("GameData.Load cannot read path=" + path);
        return false;
    }
    if (!Deserialize(bytes)) {
        WorldServices::LogError("GameData.Load slot " + std::to_string(LoadIndex) +
                                " is damaged path=" + path);
        return false;
    }
    return true;
}

// Everything is read into locals first and moved into the run only after the checks have passed,
// so a file that breaks off halfway leaves the current run as it was.
bool GameData::Deserialize(const std::vector<uint8_t>& bytes) {
    SaveReader r(bytes);
    int lader, dayV, happyV, metalV, foodV, powerMaxV, poweruseV, noFood, floors, hospital;
    std::array<int, 3> power{};
    std::vector<std::shared_ptr<HeroData>> heroes;
    std::vector<std::shared_ptr<EquipItem>> equips;
    std::vector<std::shared_ptr<HouseData>> houses;
    std::vector<std::shared_ptr<TaskData>> tasks;
    MapDataManager::Saved map;
    GameEventManager::Saved events;
    std::vector<TrapItem> traps;
    bool trapsWhole = false;
    try {
        lader = r.ReadInRange(0, 5, "leader");
        dayV = r.ReadInRange(0, kMaxDay, "day");
        happyV = r.ReadInRange(0, kMaxAmount, "happiness");
        metalV = r.ReadInRange(0, kMaxAmount, "metal");
        foodV = r.ReadInRange(0, kMaxAmount, "food");
        powerMaxV = r.ReadInRange(0, kMaxAmount, "power capacity");
        poweruseV = r.ReadInRange(0, kMaxAmount, "power use");
        noFood = r.ReadInRange(0, kMaxDay, "days without food");
        int n = r.ReadCount(HeroData::kSaveInts, "survivor");
        for (int i = 0; i < n; ++i) {
            auto h = std::make_shared<HeroData>();
            h->Load(r);
            heroes.push_back(h);
        }
        int m = r.ReadCount(2, "equipment");
        for (int i = 0; i < m; ++i) {
            auto e = std::make_shared<EquipItem>();
            e->Load(r);
            equips.push_back(e);
        }
        floors = r.ReadInRange(1, kMaxHouseFloor, "floor count");
        int rooms = r.ReadCount(4, "room");
        for (int i = 0; i < rooms; ++i) {
            auto h = std::make_shared<HouseData>();
            h->Load(r);
            houses.push_back(h);
        }
        int t = r.ReadCount(4, "expedition");
        for (int i = 0; i < t; ++i) {
            auto task = std::make_shared<TaskData>();
            task->Load(r);
            // An expedition to a point without a scene row rejects the whole file.
            if (WorldServices::GetSceneConfig(task->SceneID) == nullptr) {
                throw SaveFormatError("expedition point " + std::to_string(task->SceneID) + " has no row");
            }
            tasks.push_back(task);
        }
        for (int& p : power) p = r.ReadInRange(0, 1, "power claim");
        hospital = r.ReadInRange(0, 1, "hospital claim");
        MapDataManager::Load(r, map);
        GameEventManager::Load(r, events);
        // StepBroadcast waits until more than 15 days have passed since this day. A value ahead of
        // the run would hold it back: with day 10 and broadcast day 50, nothing could come before
        // day 66.
        if (events.TianyinghaoGuangboDay > dayV) {
            throw SaveFormatError("broadcast day " + std::to_string(events.TianyinghaoGuangboDay) +
                                  " after the day " + std::to_string(dayV));
        }
    } catch (const SaveFormatError& e) {
        WorldServices::LogError(std::string("GameData.Load ") + e.what());
        return false;
    }
    // Unlike the fields above, a false result here does not reject the save; it is handed to
    // TrapManager's Apply with the traps that were read.
    trapsWhole = TrapManager::Load(r, traps);

    // The run changes from here on. A check that can refuse the file belongs above this point.
    LaderIndex = lader;
    day = dayV;
    happy = happyV;
    metal = metalV;
    food = foodV;
    powerMax = powerMaxV;
    poweruse = poweruseV;
    noFoodDayNum = noFood;
    HeroDataList = std::move(heroes);
    EquipItemList = std::move(equips);
    HouseFloor = floors;
    HouseDataList = std::move(houses);
    TaskDataList = std::move(tasks);
    PowerMTake = power;
    HospitalTake = hospital;
    MapDataManager::Instance().Apply(std::move(map));
    GameEventManager::Instance().Apply(events);
    TrapManager::Instance().Apply(std::move(traps), trapsWhole);
    return true;
}

// ---- Change of day ----

bool GameData::RemoveEndTask() {
    // The list stays filled after the return and holds the survivors who came back in the latest
    // call.
    TaskBackHeroIDList.clear();
    std::vector<std::shared_ptr<TaskData>> stay;
    for (const auto& t : TaskDataList) {
        // StepRobber's -100 counts as ended here too.
        if (t->Day <= 0) {
            // Survivors called in as relief come home with the original team.
            TaskBackHeroIDList.insert(TaskBackHeroIDList.end(), t->HeroIDList.begin(), t->HeroIDList.end());
            TaskBackHeroIDList.insert(TaskBackHeroIDList.end(), t->CallHeroIDList.begin(),
                                      t->CallHeroIDList.end());
        } else {
            stay.push_back(t);
        }
    }
    TaskDataList = std::move(stay);
    for (int id : TaskBackHeroIDList) {
        auto h = GetHeroDataByID(id);
        if (h) h->State = HState_null;
    }
    // Tells whether anybody came back, which is not the same as whether an expedition ended.
    return !TaskBackHeroIDList.empty();
}

void GameData::NextDay() {
    if (!PassDay()) Seam<WorldScreens>::Get().GameOverUIOpen();
}

// The order matters: the dead leave first, then the rooms work, the day advances, the survivors
// eat, stores are capped and the run is saved. Food cooked today is therefore available for
// today's meal. On a false return the changes made so far remain in memory.
bool GameData::PassDay() {
    for (const auto& h : HeroDataList) h->AP = 0;

    // The dead leave the defence room, their actors, their gear and the roster.
    auto defence = GetDefenceHouseData();
    std::vector<std::shared_ptr<HeroData>> alive;
    // The loop runs over a copy, so it does not depend on what the view call does to HeroDataList.
    const auto roster = HeroDataList;
    for (const auto& h : roster) {
        if (h->HP >= 1) {
            alive.push_back(h);
            continue;
        }
        if (defence) {
            auto& ids = defence->HeroIDList;
            auto it = std::find(ids.begin(), ids.end(), h->ID);
            if (it != ids.end()) ids.erase(it);
        }
        Seam<ShelterViews>::Get().HeroManagerRemoveHero(h->ID);
        ReleaseEquipOf(h->ID);
    }
    HeroDataList = std::move(alive);

    for (const auto& room : HouseDataList) {
        if (room->HouseType == EHouseType_kitchen || room->HouseType == EHouseType_recreation) {
            int a = 0;
            auto& ids = room->HeroIDList;
            for (size_t i = 0; i < ids.size();) {
                auto h = GetHeroDataByID(ids[i]);
                if (h) {
                    h->AddExp();
                    a += h->GetAttValue(3);
                    ++i;
                } else {
                    // A worker who is gone still counts for this day's output.
                    ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(i));
                    a += 30;
                }
            }
            if (room->HouseType == EHouseType_kitchen) {
                // Doubling comes before the division and so keeps the remainder: a sum of 47 gives
                // 94 / 10 = 9, not 4 * 2 = 8.
                if (LaderIndex == 5) a *= 2;
                Changefood(a / 10);
            } else {
                if (LaderIndex == 3) a *= 2;
                ChangeHappy(a / 10);
            }
        } else if (room->HouseType == EHouseType_Hospital) {
            for (int id : room->HeroIDList) {
                auto h = GetHeroDataByID(id);
                if (!h) continue;
                // One change of day in the hospital restores full health and makes the patient
                // idle, after which the room is emptied.
                h->SetState(HState_null, 0);
                h->HP = h->MaxHp;
            }
            room->HeroIDList.clear();
        }
    }

    // The day stops at the last one a save can hold.
    if (day < kMaxDay) day += 1;

    int n = GetHeroTotleNum();
    // Up to five missing rations are tolerated: with 8 survivors, 3 food is enough and 2 is not.
    // The third hungry day in a row loses the run, and a day with enough food starts the count
    // again.
    if (food < n - 5) {
        noFoodDayNum += 1;
        if (noFoodDayNum > 2) return false;
        Seam<WorldScreens>::Get().PopWordUIPop(WorldServices::GetLanguage(WorldServices::kTextHungry),
                                               PopColor::Red);
    } else {
        noFoodDayNum = 0;
    }
    if (n == 0) return false;
    // Within that tolerance the stock can be smaller than the roster, hence the floor at zero.
    food = std::max(0, food - n);
    CheckGoodsValue();
    if (LaderIndex == 1) {
        for (const auto& h : HeroDataList) h->IncHp(6);
    }
    // The stored setting makes this unlock and its message happen once, across runs.
    if (day >= 100 && WorldServices::GetInt("lader_3") == 0) {
        WorldServices::SetInt("lader_3", 1);
        PopUnlock();
    }
    Save();
    return true;
}

// Weighs the defenders' attack p against a threat q that grows with the day and the opened map,
// and returns 100 minus p as a percentage of q. With day 10, GetOpenPct 50 and p 135, x is 0.5 + 1
// + 4 + 0 = 5.5, q is 330 - 60 = 270 and the result is 50.
int GameData::GetSafeHouseDangerPct() {
    int p = 0;
    auto defence = GetDefenceHouseData();
    if (defence) {
        for (int id : defence->HeroIDList) {
            auto h = GetHeroDataByID(id);
            if (h) p += h->GetAttackValue();
        }
    }
    // Tested before the traps are added, so traps without a defender do not lower the danger.
    if (p == 0) return 100;
    p += TrapManager::Instance().GetTrapAttack();
    MapDataManager& map = MapDataManager::Instance();
    int o = map.GetOpenPct();
    float x = static_cast<float>(day % 20) / 20.0f;
    // Together with the line above this is a steady climb of 0.05 a day without a jump: day 19
    // gives 1.95 and day 20 gives 2. The day / 12 term below does move in whole steps.
    x = x + static_cast<float>(day / 20 + 1);
    x = x + static_cast<float>(o * 8) / 100.0f;
    x = x + static_cast<float>(day / 12);
    int q = static_cast<int>(x * 60.0f);
    if (day % 6 == 0) {
        int o2 = map.GetOpenPct();
        q += static_cast<int>(static_cast<float>(o2 * 5) * 0.01f * 60.0f);
        // Whole division again: day 24 adds nothing, day 30 adds 60 and day 42 adds 120.
        if (day > 18) q += ((day - 18) / 12) * 60;
    }
    q -= day < 18 ? 60 : 20;
    WorldServices::LogError("dangelvalue=" + std::to_string(q) + "  attackvalue=" + std::to_string(p));
    if (q <= 0) return 100;
    int r = static_cast<int>(100.0f - static_cast<float>(p) * 100.0f / static_cast<float>(q));
    // A defence stronger than the threat would come out negative and is reported as 0.
    return r > 0 ? r : 0;
}
