/*
 * Gives ConfigTable its BuffConfig row type and table name, inheriting the constructors.
 */
#pragma once

#include "tables/BuffConfig.h"
#include "tables/ConfigTable.h"

class BuffConfigTable : public ConfigTable<BuffConfig> {
public:
    using ConfigTable::ConfigTable;

protected:
    std::string TableName() const override { return "BuffConfigTable"; }
};
