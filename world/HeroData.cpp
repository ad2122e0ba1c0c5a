/*
 * Implements a survivor's name, fighting values, experience, health and save record. The fighting
 * values are worked out on each call from the base attributes, the level and the two equipped item
 * ids, so nothing has to be refreshed when equipment changes. GetAttackValue builds on
 * GetAttackType and GetAttValue, and DecHP on GetDefence. Save and Load must keep the same field
 * order.
 */
#include "world/HeroData.h"

#include <algorithm>
#include <climits>

#include "world/EquipItem.h"
#include "world/GameData.h"
#include "world/HeroDataMaker.h"
#include "world/RunMath.h"
#include "world/SaveReader.h"
#include "world/SaveWriter.h"
#include "world/WorldServices.h"
#include "world/WorldTypes.h"

namespace {

// Entry `index` of the attribute list of the owned piece with that item id; 0 when the
// piece, its row or the entry is missing.
int EquipAtt(int itemId, int index) {
    auto piece = GameData::Instance().GetEquipItem(itemId);
    if (!piece) return 0;
    return WorldServices::ItemAtt(piece->itemConfig, index);
}

int EquipSubType(int itemId) {
    auto piece = GameData::Instance().GetEquipItem(itemId);
    if (!piece) return 0;
    return WorldServices::ItemSubType(piece->itemConfig);
}

}  // namespace

HeroData::HeroData() = default;

HeroData::HeroData(int id, int bodyID) : ID(id), BodyID(bodyID) {}

void HeroData::SetState(int st, int houseid) {
    HouseID = houseid;
    State = st;
}

// Looks up both name rows while n1 is null and keeps them for later calls. The displayed name
// starts with the part from NameIndex2, followed by the part from NameIndex1.
std::string HeroData::GetName() {
    if (n1 == nullptr) {
        n1 = WorldServices::GetNameConfig(NameIndex1);
        n2 = WorldServices::GetNameConfig(NameIndex2);
        if (n1 == nullptr) WorldServices::LogError("NameIndex1=" + std::to_string(NameIndex1));
    }
    if (n2 == nullptr) WorldServices::LogError("NameIndex2=" + std::to_string(NameIndex2));
    int lang = WorldServices::LanguageType();
    // A missing row still gives a name: its index stands in for the word.
    std::string first = n2 ? WorldServices::NamePart(n2, 2, lang) : std::to_string(NameIndex2);
    std::string second = n1 ? WorldServices::NamePart(n1, 1, lang) : std::to_string(NameIndex1);
    return first + " " + second;
}

// Sums the base attribute, the equipment and the level bonus for id 0 to 3; another id gives 0.
// Attribute id is entry id + 1 in an item's list.
int HeroData::GetAttValue(int id) const {
    if (id < 0 || id > 3) return 0;
    int v = Att[static_cast<size_t>(id)];
    // This entry is added as it stands, even when negative, while the EquipID1 entries below count
    // only when positive.
    if (EquipID2 > 0) v += EquipAtt(EquipID2, id + 1);
    if (EquipID1 > 0) {
        int a = EquipAtt(EquipID1, id + 1);
        if (a > 0) v += a;
        // Entry 8 of the EquipID1 piece raises all four attributes alike.
        int all = EquipAtt(EquipID1, 8);
        if (all > 0) v += all;
    }
    // Level 1 adds nothing and level 3 adds 16.
    if (Level >= 2) v += 8 * (Level - 1);
    return v;
}

float HeroData::GetHpProgress() const {
    return static_cast<float>(HP) / static_cast<float>(MaxHp);
}

// The result tells GetAttackValue which attribute to use: 1, 2 and 3 stand for attributes 0, 1 and
// 2. Sub-types 3 and 4 do not map in numeric order. An item that is no longer owned has sub-type 0
// and so counts as no weapon.
int HeroData::GetAttackType() const {
    if (EquipID2 <= 0) return 0;
    switch (EquipSubType(EquipID2)) {
        case 1:
        case 2:
            return 1;
        case 4:
            return 2;
        case 3:
            return 3;
        default:
            return 0;
    }
}

int HeroData::GetAttackValue() const {
    switch (GetAttackType()) {
        case 1:
            return GetAttValue(0);
        case 2:
            return GetAttValue(1);
        case 3:
            return GetAttValue(2);
        default:
            // Without a usable weapon, half of attribute 0 counts, rounded down: 45 gives 22.
            return GetAttValue(0) / 2;
    }
}

// Adds 5 experience and gains at most one level per call, carrying the surplus over: at level 1,
// 18 becomes 23, which meets the 20 needed and leaves level 2 with 3.
void HeroData::AddExp() {
    Exp = RunMath::Add(Exp, 5);
    // Level 6 is the cap: it is kept, and no further level is gained.
    if (Level >= 6) {
        Level = 6;
        return;
    }
    // Guards the table index against a negative level. Level 0 needs 0 experience, so its first
    // call always moves it to level 1.
    int index = std::max(Level, 0);
    int t = explevelMax[static_cast<size_t>(index)];
    if (Exp >= t) {
        Level += 1;
        Exp -= t;
    }
}

int HeroData::GetDefence() const {
    if (EquipID1 <= 0) return 0;
    int d = EquipAtt(EquipID1, 6);
    return d > 0 ? d : 0;
}

// Defence is taken off the damage first: 5 damage against defence 3 costs 2 HP, and against
// defence 5 nothing. HP is not stopped at 0, so a dead survivor may hold a negative value.
void HeroData::DecHP(int value) {
    int d = RunMath::Sub(value, GetDefence());
    if (d > 0) HP = RunMath::Sub(HP, d);
}

void HeroData::IncHp(int value) {
    HP = std::min(MaxHp, RunMath::Add(HP, value));
}

void HeroData::Save(SaveWriter& w) const {
    w.Write(ID);
    w.Write(BodyID);
    w.Write(Level);
    w.Write(Exp);
    w.Write(HouseID);
    w.Write(State);
    for (int a : Att) w.Write(a);
    w.Write(MaxHp);
    w.Write(HP);
    w.Write(AP);
    w.Write(NameIndex1);
    w.Write(NameIndex2);
    w.Write(EquipID1);
    w.Write(EquipID2);
    w.Write(HairIndex);
    w.Write(HeadIndex);
    w.Write(EyesIndex);
    w.Write(EyebrowsIndex);
    w.Write(MouseIndex);
    w.Write(ArmorIndex);
    w.Write(HairColorIndex);
}

void HeroData::Load(SaveReader& r) {
    ID = r.Read();
    BodyID = r.Read();
    // The upper bound is 6, the last index of explevelMax, because AddExp uses the level as an
    // index.
    Level = r.ReadInRange(0, static_cast<int>(explevelMax.size()) - 1, "level");
    Exp = r.ReadInRange(0, INT_MAX, "experience");
    HouseID = r.Read();
    State = r.ReadInRange(HState_null, HState_Task_Call, "survivor state");
    for (int& a : Att) a = r.ReadInRange(0, GameData::kMaxAmount, "attribute");
    // The cap is read before HP because it is HP's upper limit, and its minimum of 1 keeps
    // GetHpProgress from dividing by zero.
    MaxHp = r.ReadInRange(1, GameData::kMaxAmount, "health cap");
    HP = r.ReadInRange(-GameData::kMaxAmount, MaxHp, "health");
    AP = r.Read();
    NameIndex1 = r.Read();
    NameIndex2 = r.Read();
    EquipID1 = r.Read();
    EquipID2 = r.Read();
    HairIndex = r.ReadInRange(0, static_cast<int>(HeroDataMaker::HairStr.size()) - 1, "hair index");
    HeadIndex = r.ReadInRange(0, static_cast<int>(HeroDataMaker::HeadStr.size()) - 1, "head index");
    EyesIndex = r.ReadInRange(0, static_cast<int>(HeroDataMaker::EyesStr.size()) - 1, "eyes index");
    EyebrowsIndex =
        r.ReadInRange(0, static_cast<int>(HeroDataMaker::EyebrowsStr.size()) - 1, "eyebrows index");
    MouseIndex = r.ReadInRange(0, static_cast<int>(HeroDataMaker::MouthStr.size()) - 1, "mouth index");
    ArmorIndex = r.ReadInRange(0, static_cast<int>(HeroDataMaker::ArmorStr.size()) - 1, "armour index");
    HairColorIndex =
        r.ReadInRange(0, static_cast<int>(HeroDataMaker::HairColor.size()) - 1, "hair colour index");
    // The cached rows belong to the previous name indices; without this reset GetName would go on
    // showing the old name.
    n1 = nullptr;
    n2 = nullptr;
}
