/*
 * Fixes the row type of ConfigTable to LootConfig and supplies the table's name.
 */
#pragma once

#include "tables/ConfigTable.h"
#include "tables/LootConfig.h"

class LootConfigTable : public ConfigTable<LootConfig> {
public:
    using ConfigTable::ConfigTable;

protected:
    std::string TableName() const override { return "LootConfigTable"; }
};
