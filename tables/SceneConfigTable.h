/*
 * Binds the SceneConfig row type to the generic ConfigTable and supplies the table's name.
 */
#pragma once

#include "tables/ConfigTable.h"
#include "tables/SceneConfig.h"

class SceneConfigTable : public ConfigTable<SceneConfig> {
public:
    using ConfigTable::ConfigTable;

protected:
    std::string TableName() const override { return "SceneConfigTable"; }
};
