/*
 * Loads the base skill table from bytes and looks up rows in it by key.
 */
#include "tables/SkillBaseDataBase.h"

#include "tables/ThriftSerialize.h"

void SkillBaseDataBase::Parse(const TableBytes* bytes) {
    // Frees the previous table, so row pointers handed out earlier become invalid. Null bytes
    // leave a new, empty table.
    m_Data = std::make_unique<Common::Config::Table::SkillBaseConfigTable>();
    if (bytes != nullptr) Communication::ThriftSerialize::DeSerialize(*m_Data, *bytes);
}

Common::Config::SkillBaseConfig* SkillBaseDataBase::GetData(int32_t nID) const {
    if (!m_Data) return nullptr;
    const auto& map = m_Data->SkillBaseConfigMap();
    auto it = map.find(nID);
    // The table keeps ownership; callers must not delete the row.
    return it == map.end() ? nullptr : it->second.get();
}
