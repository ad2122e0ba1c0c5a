#pragma once

#include <cstdint>
#include <memory>

#include "tables/AbstractDataBase.h"
#include "tables/SkillBaseConfigTable.h"

class SkillBaseDataBase : public AbstractDataBase {
public:
    void Parse(const TableBytes* bytes) override;
    // None before the first ParseData.
    Common::Config::Table::SkillBaseConfigTable* GetData() const { return m_Data.get(); }
    // The row stored under the key, or none.
    Common::Config::SkillBaseConfig* GetData(int32_t nID) const;

private:
    std::unique_ptr<Common::Config::Table::SkillBaseConfigTable> m_Data;
};
