#pragma once

#include <string>

class ItemConfig;
class SaveReader;
class SaveWriter;

// One piece of equipment owned by the run.
class EquipItem {
public:
    EquipItem() = default;
    explicit EquipItem(int id);

    int type = 0;
    const ItemConfig* itemConfig = nullptr;
    int ID = 0;
    int HeroID = 0;

    std::string GetStr() const;
    std::string GetIcon() const;
    std::string GetName() const;
    std::string GetDesc() const;

    void Save(SaveWriter& w) const;
    // Reads the piece; an item id without a row in the item table is refused.
    void Load(SaveReader& r);

private:
    void BindRow();
};
