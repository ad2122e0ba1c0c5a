/*
 * A ConfigTable of WeaponSuitConfig rows that supplies its table name and inherits the
 * constructors.
 */
#pragma once

#include "tables/ConfigTable.h"
#include "tables/WeaponSuitConfig.h"

class WeaponSuitConfigTable : public ConfigTable<WeaponSuitConfig> {
public:
    using ConfigTable::ConfigTable;

protected:
    std::string TableName() const override { return "WeaponSuitConfigTable"; }
};
