#include "tables/HeroDataBase.h"

void HeroDataBase::ParseData(const std::vector<uint8_t>* bytes) {
    ConfigDataBase::ParseData(bytes);
    Index index;
    for (const auto& row : m_Data->Data()) index.try_emplace(row->Id(), row.get());
    m_DataEx = std::move(index);
}

const HeroConfigTable::RowList* HeroDataBase::GetDataList() const {
    return m_Data ? &m_Data->Data() : nullptr;
}
