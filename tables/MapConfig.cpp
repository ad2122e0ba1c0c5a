/*
 * Takes a MapConfig row through its three outside forms: compact binary, JSON and printable text.
 * id is required on both input paths and is written without a flag, while the other seven fields
 * travel with their isset flags. Fields missing from the input are left as they were, so reading
 * into a used row mixes old and new values. Numbers 1 to 8 and the lower-case names are the
 * contract shared by Read, Write, Schema and the JSON pair.
 */
#include "tables/MapConfig.h"

#include <stdexcept>

#include "tables/DepthGuard.h"
#include "tables/ProtocolError.h"
#include "tables/RecordFields.h"
#include "tables/RecordText.h"

using namespace Communication;

std::string MapConfig::ToString() const {
    std::string text = "MapConfig(";
    bool first = false;  // every field is preceded by ", "
    // The literal true stands where the other fields give a flag, because id has none.
    ToStringField(text, "Id", _id, true, first);
    ToStringField(text, "Name", _name, isset.name, first);
    ToStringField(text, "Res_loc", _res_loc, isset.res_loc, first);
    ToStringField(text, "Monster_id", _monster_id, isset.monster_id, first);
    ToStringField(text, "Item1_id", _item1_id, isset.item1_id, first);
    ToStringField(text, "Item2_id", _item2_id, isset.item2_id, first);
    ToStringField(text, "Width", _width, isset.width, first);
    ToStringField(text, "Height", _height, isset.height, first);
    return text + ")";
}

void MapConfig::Read(CompactReader& iprot) {
    DepthGuard<CompactReader> guard(iprot);
    // isset has no entry for id, so its arrival is recorded here and examined after the loop.
    bool isset_id = false;
    ReadStruct(iprot, [&](const FieldHeader& field) {
        switch (field.id) {
            case 1:
                return ReadField(iprot, field, _id, isset_id);
            case 2:
                return ReadField(iprot, field, _name, isset.name);
            case 3:
                return ReadField(iprot, field, _res_loc, isset.res_loc);
            case 4:
                return ReadField(iprot, field, _monster_id, isset.monster_id);
            case 5:
                return ReadField(iprot, field, _item1_id, isset.item1_id);
            case 6:
                return ReadField(iprot, field, _item2_id, isset.item2_id);
            case 7:
                return ReadField(iprot, field, _width, isset.width);
            case 8:
                return ReadField(iprot, field, _height, isset.height);
            default:
                // Steps over a field numbered outside 1 to 8, so data that carries extra fields
                // can still be read.
                return iprot.Skip(field.type);
        }
    });
    // Tests arrival, not the value, so a transmitted id of 0 passes.
    if (!isset_id) throw ProtocolError(ProtocolError::InvalidData, "");
}

void MapConfig::Write(CompactWriter& oprot) const {
    DepthGuard<CompactWriter> guard(oprot);
    oprot.WriteStructBegin("MapConfig");
    WriteField(oprot, "id", 1, _id);
    WriteField(oprot, "name", 2, _name, isset.name);
    WriteField(oprot, "res_loc", 3, _res_loc, isset.res_loc);
    WriteField(oprot, "monster_id", 4, _monster_id, isset.monster_id);
    WriteField(oprot, "item1_id", 5, _item1_id, isset.item1_id);
    WriteField(oprot, "item2_id", 6, _item2_id, isset.item2_id);
    WriteField(oprot, "width", 7, _width, isset.width);
    WriteField(oprot, "height", 8, _height, isset.height);
    // Must follow the last field, since it marks for the reader where the field list ends.
    oprot.WriteFieldStop();
    oprot.WriteStructEnd();
}

const std::vector<FieldInfo>& MapConfig::Schema() {
    // monster_id, item1_id and item2_id are lists despite their singular names; width and height
    // are single integers.
    static const std::vector<FieldInfo> kSchema = {
        {1, "id", FieldKind::I32, true},
        {2, "name", FieldKind::String, false},
        {3, "res_loc", FieldKind::String, false},
        {4, "monster_id", FieldKind::I32List, false},
        {5, "item1_id", FieldKind::I32List, false},
        {6, "item2_id", FieldKind::I32List, false},
        {7, "width", FieldKind::I32, false},
        {8, "height", FieldKind::I32, false},
    };
    return kSchema;
}

nlohmann::json MapConfig::ToJson() const {
    nlohmann::json json = nlohmann::json::object();
    JsonField(json, "id", _id, true);
    JsonField(json, "name", _name, isset.name);
    JsonField(json, "res_loc", _res_loc, isset.res_loc);
    JsonField(json, "monster_id", _monster_id, isset.monster_id);
    JsonField(json, "item1_id", _item1_id, isset.item1_id);
    JsonField(json, "item2_id", _item2_id, isset.item2_id);
    JsonField(json, "width", _width, isset.width);
    JsonField(json, "height", _height, isset.height);
    return json;
}

void MapConfig::FromJson(const nlohmann::json& json) {
    // Tested first because contains() is also false for a non-object, which would then be reported
    // as a missing id.
    if (!json.is_object()) throw std::invalid_argument("a row must be a JSON object");
    if (!json.contains("id")) throw std::invalid_argument("required field id missing");
    for (const auto& [key, value] : json.items()) {
        if (FromJsonField(key, value, "id", _id)) continue;
        if (FromJsonField(key, value, "name", _name, isset.name)) continue;
        if (FromJsonField(key, value, "res_loc", _res_loc, isset.res_loc)) continue;
        if (FromJsonField(key, value, "monster_id", _monster_id, isset.monster_id)) continue;
        if (FromJsonField(key, value, "item1_id", _item1_id, isset.item1_id)) continue;
        if (FromJsonField(key, value, "item2_id", _item2_id, isset.item2_id)) continue;
        if (FromJsonField(key, value, "width", _width, isset.width)) continue;
        if (FromJsonField(key, value, "height", _height, isset.height)) continue;
        // Object keys are visited in sorted order by default, so {"id":1,"height":5,"speed":2}
        // sets height, then id, then throws on speed. A caller that catches this holds a partly
        // filled row.
        throw std::invalid_argument("unknown field " + key + " of MapConfig");
    }
}
