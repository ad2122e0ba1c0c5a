/*
 * Declares a survivor as plain public fields plus the methods that derive values from them.
 * Equipment is held as item ids rather than pointers, with 0 for none.
 */
#pragma once

#include <array>
#include <memory>
#include <string>

class SaveReader;
class SaveWriter;
class NameConfig;

// One survivor of the run.
class HeroData {
public:
    // The index is the level and the entry is the experience needed to leave it. The last entry
    // gives level 6 a slot, though AddExp returns before reading it.
    static constexpr std::array<int, 7> explevelMax = {0, 20, 30, 40, 50, 60, 99999};
    // Twenty single fields and the four entries of Att; a field added to Save and Load changes
    // this count.
    static constexpr int kSaveInts = 24;

    HeroData();
    HeroData(int id, int bodyID);

    int ID = 0;
    int BodyID = 0;
    int Level = 0;
    int Exp = 0;
    int HouseID = 0;
    int State = 0;
    std::array<int, 4> Att{};
    int MaxHp = 100;
    int HP = 100;
    int AP = 0;
    int NameIndex1 = 1;
    int NameIndex2 = 2;
    int EquipID1 = 0;
    int EquipID2 = 0;
    int HairIndex = 0;
    int HeadIndex = 0;
    int EyesIndex = 0;
    int EyebrowsIndex = 0;
    int MouseIndex = 0;
    int ArmorIndex = 0;
    int HairColorIndex = 0;

    void SetState(int st, int houseid);
    std::string GetName();
    int GetAttValue(int id) const;
    float GetHpProgress() const;
    int GetAttackType() const;
    int GetAttackValue() const;
    void AddExp();
    int GetDefence() const;
    void DecHP(int value);
    void IncHp(int value);

    void Save(SaveWriter& w) const;
    // Reads the 24 values; avatar indices outside their part tables are refused.
    void Load(SaveReader& r);

private:
    // Name rows cached by GetName; Load clears them.
    const NameConfig* n1 = nullptr;
    const NameConfig* n2 = nullptr;
};
