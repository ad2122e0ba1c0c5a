/*
 * Specialises ConfigTable for item rows, keeping its constructors and giving the table's name.
 */
#pragma once

#include "tables/ConfigTable.h"
#include "tables/ItemConfig.h"

class ItemConfigTable : public ConfigTable<ItemConfig> {
public:
    using ConfigTable::ConfigTable;

protected:
    std::string TableName() const override { return "ItemConfigTable"; }
};
