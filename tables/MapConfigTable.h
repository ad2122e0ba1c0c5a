/*
 * Gives the table of MapConfig rows its name; ConfigTable supplies the constructors and the rest.
 */
#pragma once

#include "tables/ConfigTable.h"
#include "tables/MapConfig.h"

class MapConfigTable : public ConfigTable<MapConfig> {
public:
    using ConfigTable::ConfigTable;

protected:
    std::string TableName() const override { return "MapConfigTable"; }
};
