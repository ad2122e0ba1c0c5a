/*
 * Converts one buff row between the compact binary form, JSON and readable text. Each optional
 * field has a flag in isset, which tells a field that was given as 0 or empty from one that was
 * not given. The id is required and has no flag, so the writers pass it unconditionally and the
 * readers check for it themselves. Field numbers, names and kinds are repeated in Read, Write,
 * Schema and the two JSON methods, so a change to a field has to be made in all of them, and in
 * ToString for the text.
 */
#include "tables/BuffConfig.h"

#include <stdexcept>

#include "tables/DepthGuard.h"
#include "tables/ProtocolError.h"
#include "tables/RecordFields.h"
#include "tables/RecordText.h"

using namespace Communication;

// The labels are the field names with a capital first letter, unlike the lower-case names in the
// schema and JSON, so this text is not input for FromJson.
std::string BuffConfig::ToString() const {
    std::string text = "BuffConfig(";
    bool first = false;  // every field is preceded by ", "
    // The fixed true stands in for the flag that the id lacks.
    ToStringField(text, "Id", _id, true, first);
    ToStringField(text, "Name", _name, isset.name, first);
    ToStringField(text, "Icon", _icon, isset.icon, first);
    ToStringField(text, "Priority", _priority, isset.priority, first);
    ToStringField(text, "Time", _time, isset.time, first);
    ToStringField(text, "Tick_time", _tick_time, isset.tick_time, first);
    ToStringField(text, "Buff_type", _buff_type, isset.buff_type, first);
    ToStringField(text, "Buffer_target_type", _buffer_target_type, isset.buffer_target_type, first);
    ToStringField(text, "Effect_res", _effect_res, isset.effect_res, first);
    ToStringField(text, "Attribute_id", _attribute_id, isset.attribute_id, first);
    ToStringField(text, "Attribute", _attribute, isset.attribute, first);
    ToStringField(text, "Attribute_pct", _attribute_pct, isset.attribute_pct, first);
    ToStringField(text, "Model_scale", _model_scale, isset.model_scale, first);
    ToStringField(text, "Limit_id", _limit_id, isset.limit_id, first);
    ToStringField(text, "Target_rate", _target_rate, isset.target_rate, first);
    ToStringField(text, "Value1", _value1, isset.value1, first);
    ToStringField(text, "Value2", _value2, isset.value2, first);
    ToStringField(text, "Value3", _value3, isset.value3, first);
    ToStringField(text, "Limit_add_id", _limit_add_id, isset.limit_add_id, first);
    ToStringField(text, "Time_cd", _time_cd, isset.time_cd, first);
    ToStringField(text, "Check_type", _check_type, isset.check_type, first);
    ToStringField(text, "Desc", _desc, isset.desc, first);
    return text + ")";
}

// Fills the row field by field in whatever order the stream has them, since the switch goes by
// number. Nothing is reset beforehand: in a row that was already filled, fields absent from the
// stream keep their old value and flag. Start from a fresh object to get only what the stream
// holds.
void BuffConfig::Read(CompactReader& iprot) {
    // The guard lasts until the method is left, including when a read throws.
    DepthGuard<CompactReader> guard(iprot);
    // Local, because the class stores no flag for the id; it is needed only for the check at the
    // end.
    bool isset_id = false;
    // The callback receives a field's header and must consume exactly that field's value, or the
    // next header would be read from the wrong position.
    ReadStruct(iprot, [&](const FieldHeader& field) {
        switch (field.id) {
            case 1:
                return ReadField(iprot, field, _id, isset_id);
            case 2:
                return ReadField(iprot, field, _name, isset.name);
            case 3:
                return ReadField(iprot, field, _icon, isset.icon);
            case 4:
                return ReadField(iprot, field, _priority, isset.priority);
            case 5:
                return ReadField(iprot, field, _time, isset.time);
            case 6:
                return ReadField(iprot, field, _tick_time, isset.tick_time);
            case 7:
                return ReadField(iprot, field, _buff_type, isset.buff_type);
            case 8:
                return ReadField(iprot, field, _buffer_target_type, isset.buffer_target_type);
            // The numbering has gaps: 9 to 11 and 13 to 17 belong to no field here and fall to the
            // default case. The number identifies the field in stored data, so renumbering would
            // make existing tables read wrongly.
            case 12:
                return ReadField(iprot, field, _effect_res, isset.effect_res);
            case 18:
                return ReadField(iprot, field, _attribute_id, isset.attribute_id);
            case 19:
                return ReadField(iprot, field, _attribute, isset.attribute);
            case 20:
                return ReadField(iprot, field, _attribute_pct, isset.attribute_pct);
            case 21:
                return ReadField(iprot, field, _model_scale, isset.model_scale);
            case 22:
                return ReadField(iprot, field, _limit_id, isset.limit_id);
            case 23:
                return ReadField(iprot, field, _target_rate, isset.target_rate);
            case 24:
                return ReadField(iprot, field, _value1, isset.value1);
            case 25:
                return ReadField(iprot, field, _value2, isset.value2);
            case 26:
                return ReadField(iprot, field, _value3, isset.value3);
            case 27:
                return ReadField(iprot, field, _limit_add_id, isset.limit_add_id);
            case 28:
                return ReadField(iprot, field, _time_cd, isset.time_cd);
            case 29:
                return ReadField(iprot, field, _check_type, isset.check_type);
            case 30:
                return ReadField(iprot, field, _desc, isset.desc);
            // An unknown number is not an error. Its value is passed over by its type, which lets
            // a row with additional fields still load.
            default:
                return iprot.Skip(field.type);
        }
    });
    // Can be tested only after the whole struct has been read, as the id may come last. By the
    // time this throws, the other fields have already been stored in the object.
    if (!isset_id) throw ProtocolError(ProtocolError::InvalidData, "");
}

// Writes the id and the optional fields, each with its flag, under the numbers that Read switches
// on. The two lists must stay in step: a number changed only here would be skipped or taken for
// another field when read back.
void BuffConfig::Write(CompactWriter& oprot) const {
    DepthGuard<CompactWriter> guard(oprot);
    oprot.WriteStructBegin("BuffConfig");
    // Passed without a flag, so a row whose id was never assigned writes whatever value the member
    // holds. Read depends on this field being present.
    WriteField(oprot, "id", 1, _id);
    WriteField(oprot, "name", 2, _name, isset.name);
    WriteField(oprot, "icon", 3, _icon, isset.icon);
    WriteField(oprot, "priority", 4, _priority, isset.priority);
    WriteField(oprot, "time", 5, _time, isset.time);
    WriteField(oprot, "tick_time", 6, _tick_time, isset.tick_time);
    WriteField(oprot, "buff_type", 7, _buff_type, isset.buff_type);
    WriteField(oprot, "buffer_target_type", 8, _buffer_target_type, isset.buffer_target_type);
    WriteField(oprot, "effect_res", 12, _effect_res, isset.effect_res);
    WriteField(oprot, "attribute_id", 18, _attribute_id, isset.attribute_id);
    WriteField(oprot, "attribute", 19, _attribute, isset.attribute);
    WriteField(oprot, "attribute_pct", 20, _attribute_pct, isset.attribute_pct);
    WriteField(oprot, "model_scale", 21, _model_scale, isset.model_scale);
    WriteField(oprot, "limit_id", 22, _limit_id, isset.limit_id);
    WriteField(oprot, "target_rate", 23, _target_rate, isset.target_rate);
    WriteField(oprot, "value1", 24, _value1, isset.value1);
    WriteField(oprot, "value2", 25, _value2, isset.value2);
    WriteField(oprot, "value3", 26, _value3, isset.value3);
    WriteField(oprot, "limit_add_id", 27, _limit_add_id, isset.limit_add_id);
    WriteField(oprot, "time_cd", 28, _time_cd, isset.time_cd);
    WriteField(oprot, "check_type", 29, _check_type, isset.check_type);
    WriteField(oprot, "desc", 30, _desc, isset.desc);
    // No field count is written ahead of the fields, so this marker is what ends the list for a
    // reader.
    oprot.WriteFieldStop();
    oprot.WriteStructEnd();
}

// Describes the fields as data: number, name, kind and whether the field is required, which is
// true for the id alone. The numbers and names must match those in Read and Write, and the kinds
// must match the members' types.
const std::vector<FieldInfo>& BuffConfig::Schema() {
    // Built on the first call and then shared. C++ makes this initialisation safe across threads,
    // and the returned reference stays valid until the program's static objects are destroyed.
    static const std::vector<FieldInfo> kSchema = {
        {1, "id", FieldKind::I32, true},
        {2, "name", FieldKind::String, false},
        {3, "icon", FieldKind::String, false},
        {4, "priority", FieldKind::I32, false},
        {5, "time", FieldKind::I32, false},
        {6, "tick_time", FieldKind::I32, false},
        {7, "buff_type", FieldKind::I32, false},
        {8, "buffer_target_type", FieldKind::I32, false},
        {12, "effect_res", FieldKind::String, false},
        {18, "attribute_id", FieldKind::I32List, false},
        {19, "attribute", FieldKind::I32List, false},
        {20, "attribute_pct", FieldKind::I32List, false},
        {21, "model_scale", FieldKind::I32, false},
        {22, "limit_id", FieldKind::I32, false},
        {23, "target_rate", FieldKind::I32, false},
        {24, "value1", FieldKind::I32, false},
        {25, "value2", FieldKind::I32, false},
        {26, "value3", FieldKind::String, false},
        {27, "limit_add_id", FieldKind::I32, false},
        {28, "time_cd", FieldKind::I32, false},
        {29, "check_type", FieldKind::I32, false},
        {30, "desc", FieldKind::String, false},
    };
    return kSchema;
}

// Uses the same lower-case keys that FromJson accepts, and passes the id as present, so the result
// meets FromJson's demand for an id.
nlohmann::json BuffConfig::ToJson() const {
    // A default json value is null, not an object, and FromJson refuses anything but an object.
    nlohmann::json json = nlohmann::json::object();
    JsonField(json, "id", _id, true);
    JsonField(json, "name", _name, isset.name);
    JsonField(json, "icon", _icon, isset.icon);
    JsonField(json, "priority", _priority, isset.priority);
    JsonField(json, "time", _time, isset.time);
    JsonField(json, "tick_time", _tick_time, isset.tick_time);
    JsonField(json, "buff_type", _buff_type, isset.buff_type);
    JsonField(json, "buffer_target_type", _buffer_target_type, isset.buffer_target_type);
    JsonField(json, "effect_res", _effect_res, isset.effect_res);
    JsonField(json, "attribute_id", _attribute_id, isset.attribute_id);
    JsonField(json, "attribute", _attribute, isset.attribute);
    JsonField(json, "attribute_pct", _attribute_pct, isset.attribute_pct);
    JsonField(json, "model_scale", _model_scale, isset.model_scale);
    JsonField(json, "limit_id", _limit_id, isset.limit_id);
    JsonField(json, "target_rate", _target_rate, isset.target_rate);
    JsonField(json, "value1", _value1, isset.value1);
    JsonField(json, "value2", _value2, isset.value2);
    JsonField(json, "value3", _value3, isset.value3);
    JsonField(json, "limit_add_id", _limit_add_id, isset.limit_add_id);
    JsonField(json, "time_cd", _time_cd, isset.time_cd);
    JsonField(json, "check_type", _check_type, isset.check_type);
    JsonField(json, "desc", _desc, isset.desc);
    return json;
}

// Sets the fields whose keys appear in the object; the others keep their value and flag, as in
// Read. Both checks at the top run before any member changes. A throw inside the loop leaves the
// keys handled before it already stored, so a row that failed should not be used.
void BuffConfig::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::invalid_argument("a row must be a JSON object");
    // The id has no flag to inspect afterwards, so its presence is checked on the object itself.
    if (!json.contains("id")) throw std::invalid_argument("required field id missing");
    // nlohmann::json keeps object keys sorted by default, so the fields arrive alphabetically and
    // not in the order of the text. "attribute" is handled before "id".
    for (const auto& [key, value] : json.items()) {
        // Each call compares the key with one field name and returns true when it took the value,
        // so the chain ends at the first match. A field without a line here would be rejected as
        // unknown.
        if (FromJsonField(key, value, "id", _id)) continue;
        if (FromJsonField(key, value, "name", _name, isset.name)) continue;
        if (FromJsonField(key, value, "icon", _icon, isset.icon)) continue;
        if (FromJsonField(key, value, "priority", _priority, isset.priority)) continue;
        if (FromJsonField(key, value, "time", _time, isset.time)) continue;
        if (FromJsonField(key, value, "tick_time", _tick_time, isset.tick_time)) continue;
        if (FromJsonField(key, value, "buff_type", _buff_type, isset.buff_type)) continue;
        if (FromJsonField(key, value, "buffer_target_type", _buffer_target_type, isset.buffer_target_type))
            continue;
        if (FromJsonField(key, value, "effect_res", _effect_res, isset.effect_res)) continue;
        if (FromJsonField(key, value, "attribute_id", _attribute_id, isset.attribute_id)) continue;
        if (FromJsonField(key, value, "attribute", _attribute, isset.attribute)) continue;
        if (FromJsonField(key, value, "attribute_pct", _attribute_pct, isset.attribute_pct)) continue;
        if (FromJsonField(key, value, "model_scale", _model_scale, isset.model_scale)) continue;
        if (FromJsonField(key, value, "limit_id", _limit_id, isset.limit_id)) continue;
        if (FromJsonField(key, value, "target_rate", _target_rate, isset.target_rate)) continue;
        if (FromJsonField(key, value, "value1", _value1, isset.value1)) continue;
        if (FromJsonField(key, value, "value2", _value2, isset.value2)) continue;
        if (FromJsonField(key, value, "value3", _value3, isset.value3)) continue;
        if (FromJsonField(key, value, "limit_add_id", _limit_add_id, isset.limit_add_id)) continue;
        if (FromJsonField(key, value, "time_cd", _time_cd, isset.time_cd)) continue;
        if (FromJsonField(key, value, "check_type", _check_type, isset.check_type)) continue;
        if (FromJsonField(key, value, "desc", _desc, isset.desc)) continue;
        // Stricter than Read, which skips unknown fields: a misspelt key such as "prioriy" stops
        // the import with its name in the message instead of being dropped silently.
        throw std::invalid_argument("unknown field " + key + " of BuffConfig");
    }
}
