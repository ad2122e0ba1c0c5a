/*
 * Keeps the run's traps in TrapList and their scene views in TrapGameObjList; the views are
 * rebuilt from the list, never the other way round. The counters t1N to t4N number the views of
 * each kind and so fix their places, which is why DestroyViews resets them along with the views.
 * Loading takes two steps: Load parses into a separate list, and Apply puts that list in force.
 */
#include "world/TrapManager.h"

#include <algorithm>

#include "world/GameData.h"
#include "world/GameEventManager.h"
#include "world/SaveReader.h"
#include "world/SaveWriter.h"
#include "world/WorldServices.h"

bool TrapManager::AddTrap(int id) {
    if (id < 1 || id > 4) {
        WorldServices::LogError("AddTrap bad type id=" + std::to_string(id));
        return false;
    }
    int n = static_cast<int>(
        std::count_if(TrapList.begin(), TrapList.end(), [id](const TrapItem& t) { return t.ID == id; }));
    if (n >= 6) return false;
    TrapItem item(id);
    // The check above keeps the id inside the table: type 1 lasts 2 attacks, types 2 to 4 last 3.
    item.Day = trapLife[static_cast<size_t>(id)];
    TrapList.push_back(item);
    CreateView(id);
    return true;
}

// Two traps of type 1 and one of type 4 give 15 + 15 + 60 = 90.
int TrapManager::GetTrapAttack() const {
    int sum = 0;
    for (const auto& t : TrapList) {
        switch (t.ID) {
            case 1:
                sum += 15;
                break;
            case 2:
                sum += 30;
                break;
            case 3:
                sum += 45;
                break;
            case 4:
                sum += 60;
                break;
            default:
                break;
        }
    }
    return sum;
}

int TrapManager::GetTrapPower() const {
    int sum = 0;
    for (const auto& t : TrapList) {
        if (t.ID == 3) sum += 20;
        if (t.ID == 4) sum += 30;
    }
    return sum;
}

void TrapManager::BattleCheck() {
    if (!GameEventManager::Instance().bSafeHouseAttacked) return;
    // A new type 1 trap goes from 2 to 1 on the first attack and to 0 on the second, which removes
    // it.
    for (auto& t : TrapList) t.Day -= 1;
    TrapList.erase(
        std::remove_if(TrapList.begin(), TrapList.end(), [](const TrapItem& t) { return t.Day < 1; }),
        TrapList.end());
    // Rebuilding all the views lets the remaining traps of a kind close up from index 0.
    CreatNewTrap();
}

void TrapManager::DestroyViews() {
    for (auto& v : TrapGameObjList) {
        try {
            v->Destroy();
        } catch (...) {
            // A throw ends the loop but not the cleanup: the views are still dropped and the
            // counters still reset.
            break;
        }
    }
    TrapGameObjList.clear();
    t1N = t2N = t3N = t4N = 0;
}

void TrapManager::CreateView(int kind) {
    switch (kind) {
        case 1:
            CreateT1();
            break;
        case 2:
            CreateT2();
            break;
        case 3:
            CreateT3();
            break;
        case 4:
            CreateT4();
            break;
        default:
            break;
    }
}

void TrapManager::CreatNewTrap() {
    DestroyViews();
    for (const auto& t : TrapList) {
        CreateView(t.ID);
    }
}

void TrapManager::TrapClear() {
    DestroyViews();
    TrapList.clear();
}

void TrapManager::CreateT1() {
    int n = t1N;
    // Three to a row, with rows 27 apart: index 4 gives x = 65 - 140 = -75 and y = 27.
    TrapGameObjList.push_back(std::make_unique<Trap>(1, n, (n % 3) * 65 - 140, (n / 3) * 27));
    t1N += 1;
}

void TrapManager::CreateT2() {
    int n = t2N;
    // A single line running to the left: index 2 gives -192 - 300 = -492.
    TrapGameObjList.push_back(std::make_unique<Trap>(2, n, -96 * n - 300, 0));
    t2N += 1;
}

void TrapManager::CreateT3() {
    int n = t3N;
    TrapGameObjList.push_back(std::make_unique<Trap>(3, n, 50 * n - 145, 140));
    t3N += 1;
}

void TrapManager::CreateT4() {
    int n = t4N;
    TrapGameObjList.push_back(std::make_unique<Trap>(4, n, 25 * n - 205, 0));
    t4N += 1;
}

void TrapManager::Save(SaveWriter& w) const {
    w.Write(static_cast<int>(TrapList.size()));
    for (const auto& t : TrapList) {
        w.Write(t.ID);
        w.Write(t.Day);
    }
}

bool TrapManager::Load(SaveReader& r, std::vector<TrapItem>& out) {
    out.clear();
    try {
        // The minimum of 0 keeps ReadCount from refusing a count larger than the remaining bytes,
        // so the traps before a cut-off end are still read into out.
        int c = r.ReadCount(0, "trap");
        for (int i = 0; i < c; ++i) {
            int id = r.ReadInRange(1, 4, "trap type");
            TrapItem t(id);
            t.Day = r.ReadInRange(-GameData::kMaxAmount, GameData::kMaxAmount, "trap days");
            out.push_back(t);
        }
    } catch (const SaveFormatError& e) {
        WorldServices::LogError(e.what());
        return false;
    }
    return true;
}

void TrapManager::Apply(std::vector<TrapItem>&& traps, bool buildViews) {
    // The old views go even when none are built; CreatNewTrap must then be called later to show
    // the new list.
    DestroyViews();
    TrapList = std::move(traps);
    if (buildViews) CreatNewTrap();
}
