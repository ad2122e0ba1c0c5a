/*
 * Binds ConfigTable to ConstConfig rows and supplies the name used when writing and printing.
 */
#pragma once

#include "tables/ConfigTable.h"
#include "tables/ConstConfig.h"

class ConstConfigTable : public ConfigTable<ConstConfig> {
public:
    using ConfigTable::ConfigTable;

protected:
    std::string TableName() const override { return "ConstConfigTable"; }
};
