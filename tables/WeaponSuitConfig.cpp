/*
 * Moves one WeaponSuitConfig record between its members and three forms: compact protocol, JSON
 * and display text. Every form pairs a member with its `isset` flag, and the conversion itself is
 * left to the shared field helpers. The field list is repeated in each method, so a new field has
 * to be added to all of them with the same id and name.
 */
#include "tables/WeaponSuitConfig.h"

#include <stdexcept>

#include "tables/DepthGuard.h"
#include "tables/ProtocolError.h"
#include "tables/RecordFields.h"
#include "tables/RecordText.h"

using namespace Communication;

std::string WeaponSuitConfig::ToString() const {
    std::string text = "WeaponSuitConfig(";
    bool first = true;
    ToStringField(text, "Id", _id, isset.id, first);
    ToStringField(text, "Nameid", _nameid, isset.nameid, first);
    ToStringField(text, "Decid", _decid, isset.decid, first);
    ToStringField(text, "Weapon_id", _weapon_id, isset.weapon_id, first);
    ToStringField(text, "Need_num", _need_num, isset.need_num, first);
    ToStringField(text, "Up_type", _up_type, isset.up_type, first);
    ToStringField(text, "Up_value", _up_value, isset.up_value, first);
    ToStringField(text, "Up_value_pct", _up_value_pct, isset.up_value_pct, first);
    return text + ")";
}

void WeaponSuitConfig::Read(CompactReader& iprot) {
    // A named local, so the guard lasts until Read returns or throws; an unnamed temporary would
    // end on this line.
    DepthGuard<CompactReader> guard(iprot);
    // The return type of this lambda is deduced, so ReadField and Skip must return the same type
    // for it to compile.
    ReadStruct(iprot, [&](const FieldHeader& field) {
        switch (field.id) {
            case 1:
                return ReadField(iprot, field, _id, isset.id);
            case 2:
                return ReadField(iprot, field, _nameid, isset.nameid);
            case 3:
                return ReadField(iprot, field, _decid, isset.decid);
            case 4:
                return ReadField(iprot, field, _weapon_id, isset.weapon_id);
            case 5:
                return ReadField(iprot, field, _need_num, isset.need_num);
            case 7:
                return ReadField(iprot, field, _up_type, isset.up_type);
            case 8:
                return ReadField(iprot, field, _up_value, isset.up_value);
            case 9:
                return ReadField(iprot, field, _up_value_pct, isset.up_value_pct);
            default:
                // The value of an unlisted id, such as 6, must still be consumed, or the next
                // field header would be read from the middle of it.
                return iprot.Skip(field.type);
        }
    });
}

void WeaponSuitConfig::Write(CompactWriter& oprot) const {
    DepthGuard<CompactWriter> guard(oprot);
    oprot.WriteStructBegin("WeaponSuitConfig");
    // Ids are written in ascending order, which suits the compact protocol: a header holds the
    // step from the previous id, here 2 between 5 and 7.
    WriteField(oprot, "id", 1, _id, isset.id);
    WriteField(oprot, "nameid", 2, _nameid, isset.nameid);
    WriteField(oprot, "decid", 3, _decid, isset.decid);
    WriteField(oprot, "weapon_id", 4, _weapon_id, isset.weapon_id);
    WriteField(oprot, "need_num", 5, _need_num, isset.need_num);
    WriteField(oprot, "up_type", 7, _up_type, isset.up_type);
    WriteField(oprot, "up_value", 8, _up_value, isset.up_value);
    WriteField(oprot, "up_value_pct", 9, _up_value_pct, isset.up_value_pct);
    // The stop marker ends the field list; without it a reader would take the bytes that follow
    // for another field.
    oprot.WriteFieldStop();
    oprot.WriteStructEnd();
}

const std::vector<FieldInfo>& WeaponSuitConfig::Schema() {
    // Built once on the first call, so the returned reference stays valid. The names must equal
    // those FromJson compares with, because they become the keys of parsed rows.
    static const std::vector<FieldInfo> kSchema = {
        {1, "id", FieldKind::I32, false},           {2, "nameid", FieldKind::I32, false},
        {3, "decid", FieldKind::I32, false},        {4, "weapon_id", FieldKind::I32List, false},
        {5, "need_num", FieldKind::I32List, false}, {7, "up_type", FieldKind::I32List, false},
        {8, "up_value", FieldKind::I32List, false}, {9, "up_value_pct", FieldKind::I32List, false},
    };
    return kSchema;
}

nlohmann::json WeaponSuitConfig::ToJson() const {
    nlohmann::json json = nlohmann::json::object();
    JsonField(json, "id", _id, isset.id);
    JsonField(json, "nameid", _nameid, isset.nameid);
    JsonField(json, "decid", _decid, isset.decid);
    JsonField(json, "weapon_id", _weapon_id, isset.weapon_id);
    JsonField(json, "need_num", _need_num, isset.need_num);
    JsonField(json, "up_type", _up_type, isset.up_type);
    JsonField(json, "up_value", _up_value, isset.up_value);
    JsonField(json, "up_value_pct", _up_value_pct, isset.up_value_pct);
    return json;
}

void WeaponSuitConfig::FromJson(const nlohmann::json& json) {
    // Needed because iterating a JSON null visits nothing, so it would otherwise pass as an empty
    // row.
    if (!json.is_object()) throw std::invalid_argument("a row must be a JSON object");
    for (const auto& [key, value] : json.items()) {
        // Each key is tried against the fields in turn until one takes it. Nothing is rolled back
        // on a throw: with {"id": 7, "size": 1}, id is already set when "size" is refused.
        if (FromJsonField(key, value, "id", _id, isset.id)) continue;
        if (FromJsonField(key, value, "nameid", _nameid, isset.nameid)) continue;
        if (FromJsonField(key, value, "decid", _decid, isset.decid)) continue;
        if (FromJsonField(key, value, "weapon_id", _weapon_id, isset.weapon_id)) continue;
        if (FromJsonField(key, value, "need_num", _need_num, isset.need_num)) continue;
        if (FromJsonField(key, value, "up_type", _up_type, isset.up_type)) continue;
        if (FromJsonField(key, value, "up_value", _up_value, isset.up_value)) continue;
        if (FromJsonField(key, value, "up_value_pct", _up_value_pct, isset.up_value_pct)) continue;
        throw std::invalid_argument("unknown field " + key + " of WeaponSuitConfig");
    }
}
