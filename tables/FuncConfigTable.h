/*
 * Binds ConfigTable to FuncConfig rows and supplies the name used when writing and printing.
 */
#pragma once

#include "tables/ConfigTable.h"
#include "tables/FuncConfig.h"

class FuncConfigTable : public ConfigTable<FuncConfig> {
public:
    using ConfigTable::ConfigTable;

protected:
    std::string TableName() const override { return "FuncConfigTable"; }
};
