/*
 * Ties an owned piece of equipment to its item row and builds its display texts from that row. The
 * constructor and Load both go through BindRow, which must run again whenever ID changes, because
 * itemConfig and type are derived from it. Only ID and HeroID are saved.
 */
#include "world/EquipItem.h"

#include "world/SaveReader.h"
#include "world/SaveWriter.h"
#include "world/WorldServices.h"

EquipItem::EquipItem(int id) : ID(id) {
    BindRow();
}

void EquipItem::BindRow() {
    itemConfig = WorldServices::GetItemConfig(ID);
    if (itemConfig == nullptr) {
        WorldServices::LogError("itemConfig==null id=" + std::to_string(ID));
        type = 0;
        return;
    }
    type = WorldServices::ItemType(itemConfig);
}

std::string EquipItem::GetStr() const {
    return itemConfig ? WorldServices::ItemIcon(itemConfig) : std::string();
}

std::string EquipItem::GetIcon() const {
    return GetStr() + "_iconpkg";
}

std::string EquipItem::GetName() const {
    if (!itemConfig) return std::string();
    return WorldServices::ItemName(itemConfig, WorldServices::LanguageType());
}

std::string EquipItem::GetDesc() const {
    if (!itemConfig) return std::string();
    const std::vector<int> att = WorldServices::ItemAttList(itemConfig);
    // Reads past the end as 0, so a short list is logged below but still yields a description.
    auto entry = [&att](size_t i) { return i < att.size() ? att[i] : 0; };
    if (att.size() < 9) {
        WorldServices::LogError("GetDesc Att_value short id=" + std::to_string(ID));
    }
    std::string s;
    // English puts a space after a caption's colon; the Chinese scripts do not.
    const std::string colon = WorldServices::LanguageType() == 3 ? ": " : ":";
    // Type 2 shows one attribute, picked by subtype: 1 and 2 read entry 1, 3 reads entry 3, 4
    // reads entry 2. Any other subtype leaves only the caption.
    if (type == 2) {
        s = WorldServices::GetLanguage(WorldServices::kTextType) + colon;
        int sub = WorldServices::ItemSubType(itemConfig);
        size_t i = 0;
        if (sub == 1 || sub == 2) i = 1;
        if (sub == 3) i = 3;
        if (sub == 4) i = 2;
        if (i != 0) {
            s += WorldServices::GetAttStr(static_cast<int>(i)) + "\n" +
                 WorldServices::GetLanguage(WorldServices::kTextDamage) + colon + "+" + std::to_string(entry(i));
        }
        return s;
    }
    s = WorldServices::GetAttStr(6) + colon + "+" + std::to_string(entry(6)) + "\n";
    const bool english = WorldServices::LanguageType() == 3;
    for (size_t i = 0; i < att.size(); ++i) {
        // Entry 6 already heads the text, even when it is 0; the others appear only when positive.
        if (i == 6 || att[i] <= 0) continue;
        s += WorldServices::GetAttStr(static_cast<int>(i));
        if (english && i == 8) s += " ";
        s += "+";
        if (i >= 1 && i <= 8) s += std::to_string(att[i]) + "\n";
    }
    return s;
}

void EquipItem::Save(SaveWriter& w) const {
    w.Write(ID);
    w.Write(HeroID);
}

void EquipItem::Load(SaveReader& r) {
    // Same order as Save writes: ID, then HeroID.
    ID = r.Read();
    HeroID = r.Read();
    BindRow();
    // Thrown after the fields are overwritten, so the piece does not keep its former values.
    if (itemConfig == nullptr) throw SaveFormatError("item id " + std::to_string(ID) + " has no item row");
}
