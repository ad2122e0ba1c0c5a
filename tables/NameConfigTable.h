/*
 * Gives the table of NameConfig rows its name; ConfigTable supplies the constructors and the rest.
 */
#pragma once

#include "tables/ConfigTable.h"
#include "tables/NameConfig.h"

class NameConfigTable : public ConfigTable<NameConfig> {
public:
    using ConfigTable::ConfigTable;

protected:
    std::string TableName() const override { return "NameConfigTable"; }
};
