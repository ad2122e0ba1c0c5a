#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "tables/ConfigDataBase.h"
#include "tables/HeroConfigTable.h"

// Hero loader: besides the table, an index of the first row of each id.
class HeroDataBase : public ConfigDataBase<HeroConfigTable> {
public:
    using Index = std::map<int32_t, HeroConfig*>;

    // The index is rebuilt only after a decode that succeeds.
    void Parse(const TableBytes* bytes) override;
    // None before the first ParseData.
    const HeroConfigTable::RowList* GetDataList() const;
    // None until a decode has succeeded.
    const Index* GetDataMap() const { return m_DataEx ? &*m_DataEx : nullptr; }

private:
    std::optional<Index> m_DataEx;
};
