/*
 * Stores SkillConfig rows through ConfigTable and supplies only the table's own name.
 */
#pragma once

#include "tables/ConfigTable.h"
#include "tables/SkillConfig.h"

class SkillConfigTable : public ConfigTable<SkillConfig> {
public:
    using ConfigTable::ConfigTable;

protected:
    std::string TableName() const override { return "SkillConfigTable"; }
};
