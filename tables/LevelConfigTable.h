/*
 * Fixes the row type of ConfigTable to LevelConfig and supplies the table's name.
 */
#pragma once

#include "tables/ConfigTable.h"
#include "tables/LevelConfig.h"

class LevelConfigTable : public ConfigTable<LevelConfig> {
public:
    using ConfigTable::ConfigTable;

protected:
    std::string TableName() const override { return "LevelConfigTable"; }
};
