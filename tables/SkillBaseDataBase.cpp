#include "tables/SkillBaseDataBase.h"

#include "tables/ThriftSerialize.h"

void SkillBaseDataBase::ParseData(const std::vector<uint8_t>* bytes) {
    m_Data = std::make_unique<Common::Config::Table::SkillBaseConfigTable>();
    Communication::ThriftSerialize::DeSerialize(m_Data.get(), bytes);
}

Common::Config::SkillBaseConfig* SkillBaseDataBase::GetData(int32_t nID) const {
    if (!m_Data) return nullptr;
    const auto& map = m_Data->SkillBaseConfigMap();
    auto it = map.find(nID);
    return it == map.end() ? nullptr : it->second.get();
}
