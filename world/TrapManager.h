#pragma once

#include <array>
#include <memory>
#include <vector>
#include "core/Singleton.h"

#include "world/Trap.h"
#include "world/TrapItem.h"

class SaveReader;
class SaveWriter;

// The run's traps and their views.
class TrapManager : public Singleton<TrapManager> {
public:
    static constexpr std::array<int, 5> trapLife = {0, 2, 3, 3, 3};
    static constexpr std::array<int, 5> MaxNum = {0, 6, 6, 6, 6};

    std::vector<TrapItem> TrapList;
    std::vector<std::unique_ptr<Trap>> TrapGameObjList;
    int t1N = 0;
    int t2N = 0;
    int t3N = 0;
    int t4N = 0;

    // False, logged, for a type outside 1 to 4; false when six of that type exist.
    bool AddTrap(int id);
    int GetAllTrapNum() const { return static_cast<int>(TrapList.size()); }
    int GetTrapAttack() const;
    int GetTrapPower() const;
    void BattleCheck();
    void CreatNewTrap();
    void TrapClear();
    void CreateT1();
    void CreateT2();
    void CreateT3();
    void CreateT4();

    void Save(SaveWriter& w) const;
    // Reads the trap part. A part that is missing or damaged keeps the traps read before
    // the damage and gives false; a trap of a type outside 1 to 4 counts as damage.
    static bool Load(SaveReader& r, std::vector<TrapItem>& out);
    void Apply(std::vector<TrapItem>&& traps, bool buildViews);

private:
    friend class Singleton<TrapManager>;
    TrapManager() = default;
    // The view of one trap of the given kind (1 to 4).
    void CreateView(int kind);
    void DestroyViews();
};
