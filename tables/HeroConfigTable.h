/*
 * Specialises ConfigTable for hero rows, inheriting its constructors and supplying the table's
 * name.
 */
#pragma once

#include "tables/ConfigTable.h"
#include "tables/HeroConfig.h"

class HeroConfigTable : public ConfigTable<HeroConfig> {
public:
    using ConfigTable::ConfigTable;

protected:
    std::string TableName() const override { return "HeroConfigTable"; }
};
