/*
 * Fixes the row type of ConfigTable to LimitConfig and supplies the table's name.
 */
#pragma once

#include "tables/ConfigTable.h"
#include "tables/LimitConfig.h"

class LimitConfigTable : public ConfigTable<LimitConfig> {
public:
    using ConfigTable::ConfigTable;

protected:
    std::string TableName() const override { return "LimitConfigTable"; }
};
