#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "tables/SkillBaseConfig.h"
#include "tables/TableStruct.h"

namespace Common::Config::Table {

// Base skills kept in a map by key, not in a list of rows.
class SkillBaseConfigTable : public Communication::TableStruct {
public:
    using Map = std::map<int32_t, std::unique_ptr<Common::Config::SkillBaseConfig>>;

    struct Isset {
        bool skillBaseConfigMap = false;
    };
    Isset isset;

    SkillBaseConfigTable() = default;

    // Empty while the field is absent.
    const Map& SkillBaseConfigMap() const;
    Map& MutableSkillBaseConfigMap();
    bool HasSkillBaseConfigMap() const { return _skillBaseConfigMap.has_value(); }

    std::string ToString() const override;
    void Read(Communication::CompactReader& iprot) override;
    void Write(Communication::CompactWriter& oprot) const override;

private:
    std::optional<Map> _skillBaseConfigMap;
};

}  // namespace Common::Config::Table
