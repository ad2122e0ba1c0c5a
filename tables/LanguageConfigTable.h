/*
 * Fixes the row type of ConfigTable to LanguageConfig and supplies the table's name.
 */
#pragma once

#include "tables/ConfigTable.h"
#include "tables/LanguageConfig.h"

class LanguageConfigTable : public ConfigTable<LanguageConfig> {
public:
    using ConfigTable::ConfigTable;

protected:
    std::string TableName() const override { return "LanguageConfigTable"; }
};
