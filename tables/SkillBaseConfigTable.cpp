/*
 * Stores base skill rows in an optional ordered map and moves that map through the binary stream
 * as field 1. Reading builds each row on the heap and hands it to the map, which owns it from then
 * on. Presence is held both in the optional and in isset; Read and MutableSkillBaseConfigMap set
 * the two together.
 */
#include "tables/SkillBaseConfigTable.h"

using namespace Communication;

namespace Common::Config::Table {

const SkillBaseConfigTable::Map& SkillBaseConfigTable::SkillBaseConfigMap() const {
    // A single static empty map lets this return a reference even when the field is absent,
    // without creating the map in a const method.
    static const Map kEmpty;
    return _skillBaseConfigMap ? *_skillBaseConfigMap : kEmpty;
}

// Asking for the map makes the field present, even if nothing is inserted; Write then emits an
// empty map.
SkillBaseConfigTable::Map& SkillBaseConfigTable::MutableSkillBaseConfigMap() {
    // Created only if missing, so repeated calls keep the existing rows.
    if (!_skillBaseConfigMap) _skillBaseConfigMap.emplace();
    isset.skillBaseConfigMap = true;
    return *_skillBaseConfigMap;
}

// Gives the row count, not the rows: three rows yield "SkillBaseConfigTable(SkillBaseConfigMap:
// Map(3))".
std::string SkillBaseConfigTable::ToString() const {
    return "SkillBaseConfigTable(SkillBaseConfigMap: Map(" + std::to_string(SkillBaseConfigMap().size()) +
           "))";
}

void SkillBaseConfigTable::Read(CompactReader& iprot) {
    iprot.ReadStructBegin();
    for (;;) {
        FieldHeader field = iprot.ReadFieldBegin();
        if (field.type == ThriftType::Stop) break;
        if (field.id == 1 && field.type == ThriftType::Map) {
            // Replaces any map already held and frees its rows, so pointers to them become
            // invalid.
            _skillBaseConfigMap.emplace();
            isset.skillBaseConfigMap = true;
            MapHeader map = iprot.ReadMapBegin();
            for (int32_t i = 0; i < map.count; ++i) {
                int32_t key = iprot.ReadI32();
                auto row = std::make_unique<SkillBaseConfig>();
                // Filled before insertion, so a row whose read throws never enters the map; rows
                // read earlier stay.
                row->Read(iprot);
                // On a duplicate key the later row wins and the earlier one is destroyed. The key
                // comes from the stream and is not compared with the row's own id.
                _skillBaseConfigMap->insert_or_assign(key, std::move(row));
            }
            iprot.ReadMapEnd();
        } else {
            iprot.Skip(field.type);
        }
        iprot.ReadFieldEnd();
    }
    iprot.ReadStructEnd();
}

void SkillBaseConfigTable::Write(CompactWriter& oprot) const {
    oprot.WriteStructBegin("SkillBaseConfigTable");
    // The optional decides here, not isset.
    if (_skillBaseConfigMap) {
        oprot.WriteFieldBegin("skillBaseConfigMap", ThriftType::Map, 1);
        oprot.WriteMapBegin(ThriftType::I32, ThriftType::Struct,
                            static_cast<int32_t>(_skillBaseConfigMap->size()));
        // std::map iterates by ascending key, so equal contents are written in the same order.
        // Every stored pointer must be non-null, as it is dereferenced.
        for (const auto& [key, row] : *_skillBaseConfigMap) {
            oprot.WriteI32(key);
            row->Write(oprot);
        }
        oprot.WriteMapEnd();
        oprot.WriteFieldEnd();
    }
    oprot.WriteFieldStop();
    oprot.WriteStructEnd();
}

}  // namespace Common::Config::Table
