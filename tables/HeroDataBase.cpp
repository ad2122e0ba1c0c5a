/*
 * Decodes the hero rows through the base class, then builds a new id index from them and moves it
 * into place.
 */
#include "tables/HeroDataBase.h"

void HeroDataBase::Parse(const TableBytes* bytes) {
    ConfigDataBase::Parse(bytes);
    Index index;
    const auto& rows = m_Data->Data();
    // try_emplace keeps the earlier row when an id repeats: ids 5, 7, 5 give 5 to row 0 and 7 to
    // row 1.
    for (size_t i = 0; i < rows.size(); ++i) index.try_emplace(rows[i].Id(), m_Data->RowAt(i));
    m_DataEx = std::move(index);
}

const HeroConfigTable::RowList* HeroDataBase::GetDataList() const {
    return m_Data ? &m_Data->Data() : nullptr;
}
