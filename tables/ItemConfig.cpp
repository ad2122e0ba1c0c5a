/*
 * Converts one item row between its members and three outside forms: the binary struct, JSON and a
 * display text. Each conversion walks the same fifteen fields and hands the value together with
 * its isset flag to a shared helper, so the type-specific work stays out of this code. The binary
 * form identifies a field by number and JSON by name; Schema lists both side by side. A new field
 * therefore has to be added to each of the conversions and to Schema, with the same number and
 * name throughout.
 */
#include "tables/ItemConfig.h"

#include <stdexcept>

#include "tables/DepthGuard.h"
#include "tables/ProtocolError.h"
#include "tables/RecordFields.h"
#include "tables/RecordText.h"

using namespace Communication;

// Builds the text field by field in id order. The labels follow the accessor names, such as
// Sub_type, and not the lower-case names of Schema, so they are not keys that FromJson accepts.
std::string ItemConfig::ToString() const {
    std::string text = "ItemConfig(";
    // One flag runs through the whole chain of calls, so the calls have to stay in sequence and
    // share it.
    bool first = true;
    ToStringField(text, "Id", _id, isset.id, first);
    ToStringField(text, "Name", _name, isset.name, first);
    ToStringField(text, "Icon", _icon, isset.icon, first);
    ToStringField(text, "Desc", _desc, isset.desc, first);
    ToStringField(text, "Type", _type, isset.type, first);
    ToStringField(text, "Sub_type", _sub_type, isset.sub_type, first);
    ToStringField(text, "Quality", _quality, isset.quality, first);
    ToStringField(text, "Level", _level, isset.level, first);
    ToStringField(text, "Res_str", _res_str, isset.res_str, first);
    ToStringField(text, "Att_type", _att_type, isset.att_type, first);
    ToStringField(text, "Att_value", _att_value, isset.att_value, first);
    ToStringField(text, "Name_hk", _name_hk, isset.name_hk, first);
    ToStringField(text, "Name_en", _name_en, isset.name_en, first);
    ToStringField(text, "Desc_hk", _desc_hk, isset.desc_hk, first);
    ToStringField(text, "Desc_en", _desc_en, isset.desc_en, first);
    return text + ")";
}

// Fills the members from the stream, choosing each by the field number in its header, so the order
// in the stream does not matter. Nothing is reset first: a row that is read into twice keeps the
// old value of a field the second struct lacks.
void ItemConfig::Read(CompactReader& iprot) {
    // A named local, so the guard lasts for the whole read and is also released when a helper
    // throws. An unnamed temporary would be gone before the next line.
    DepthGuard<CompactReader> guard(iprot);
    // The lambda captures by reference because the helpers write straight into the members. Its
    // return type is deduced, so each return in the switch has to give the same type.
    ReadStruct(iprot, [&](const FieldHeader& field) {
        switch (field.id) {
            case 1:
                return ReadField(iprot, field, _id, isset.id);
            case 2:
                return ReadField(iprot, field, _name, isset.name);
            case 3:
                return ReadField(iprot, field, _icon, isset.icon);
            case 4:
                return ReadField(iprot, field, _desc, isset.desc);
            case 5:
                return ReadField(iprot, field, _type, isset.type);
            case 6:
                return ReadField(iprot, field, _sub_type, isset.sub_type);
            case 7:
                return ReadField(iprot, field, _quality, isset.quality);
            case 8:
                return ReadField(iprot, field, _level, isset.level);
            case 9:
                return ReadField(iprot, field, _res_str, isset.res_str);
            case 10:
                return ReadField(iprot, field, _att_type, isset.att_type);
            case 11:
                return ReadField(iprot, field, _att_value, isset.att_value);
            case 12:
                return ReadField(iprot, field, _name_hk, isset.name_hk);
            case 13:
                return ReadField(iprot, field, _name_en, isset.name_en);
            case 14:
                return ReadField(iprot, field, _desc_hk, isset.desc_hk);
            case 15:
                return ReadField(iprot, field, _desc_en, isset.desc_en);
            default:
                // A number this code does not know still has its value in the stream. Skipping it
                // by type moves the reader to the next header, so tables with additional fields
                // stay readable.
                return iprot.Skip(field.type);
        }
    });
}

// Mirrors Read: the number given to each WriteField must equal the case label that reads the same
// member. If sub_type were written as 5, Read would put it into _type.
void ItemConfig::Write(CompactWriter& oprot) const {
    DepthGuard<CompactWriter> guard(oprot);
    oprot.WriteStructBegin("ItemConfig");
    WriteField(oprot, "id", 1, _id, isset.id);
    WriteField(oprot, "name", 2, _name, isset.name);
    WriteField(oprot, "icon", 3, _icon, isset.icon);
    WriteField(oprot, "desc", 4, _desc, isset.desc);
    WriteField(oprot, "type", 5, _type, isset.type);
    WriteField(oprot, "sub_type", 6, _sub_type, isset.sub_type);
    WriteField(oprot, "quality", 7, _quality, isset.quality);
    WriteField(oprot, "level", 8, _level, isset.level);
    WriteField(oprot, "res_str", 9, _res_str, isset.res_str);
    WriteField(oprot, "att_type", 10, _att_type, isset.att_type);
    WriteField(oprot, "att_value", 11, _att_value, isset.att_value);
    WriteField(oprot, "name_hk", 12, _name_hk, isset.name_hk);
    WriteField(oprot, "name_en", 13, _name_en, isset.name_en);
    WriteField(oprot, "desc_hk", 14, _desc_hk, isset.desc_hk);
    WriteField(oprot, "desc_en", 15, _desc_en, isset.desc_en);
    // The stop mark ends the list of fields and has to come after the last of them and before the
    // struct is closed.
    oprot.WriteFieldStop();
    oprot.WriteStructEnd();
}

// Describes the row for code that handles it by name and number. The list is built on the first
// call and then shared, so the returned reference stays valid and the call is cheap to repeat.
const std::vector<FieldInfo>& ItemConfig::Schema() {
    static const std::vector<FieldInfo> kSchema = {
        {1, "id", FieldKind::I32, false},
        {2, "name", FieldKind::String, false},
        {3, "icon", FieldKind::String, false},
        {4, "desc", FieldKind::String, false},
        {5, "type", FieldKind::I32, false},
        {6, "sub_type", FieldKind::I32, false},
        {7, "quality", FieldKind::I32, false},
        {8, "level", FieldKind::I32, false},
        {9, "res_str", FieldKind::String, false},
        {10, "att_type", FieldKind::I32List, false},
        {11, "att_value", FieldKind::I32List, false},
        {12, "name_hk", FieldKind::String, false},
        {13, "name_en", FieldKind::String, false},
        {14, "desc_hk", FieldKind::String, false},
        {15, "desc_en", FieldKind::String, false},
    };
    return kSchema;
}

nlohmann::json ItemConfig::ToJson() const {
    // Created as an object on purpose: a default-constructed json is null, and a row that carries
    // no fields would then come out as null, which FromJson refuses.
    nlohmann::json json = nlohmann::json::object();
    JsonField(json, "id", _id, isset.id);
    JsonField(json, "name", _name, isset.name);
    JsonField(json, "icon", _icon, isset.icon);
    JsonField(json, "desc", _desc, isset.desc);
    JsonField(json, "type", _type, isset.type);
    JsonField(json, "sub_type", _sub_type, isset.sub_type);
    JsonField(json, "quality", _quality, isset.quality);
    JsonField(json, "level", _level, isset.level);
    JsonField(json, "res_str", _res_str, isset.res_str);
    JsonField(json, "att_type", _att_type, isset.att_type);
    JsonField(json, "att_value", _att_value, isset.att_value);
    JsonField(json, "name_hk", _name_hk, isset.name_hk);
    JsonField(json, "name_en", _name_en, isset.name_en);
    JsonField(json, "desc_hk", _desc_hk, isset.desc_hk);
    JsonField(json, "desc_en", _desc_en, isset.desc_en);
    return json;
}

// Changes the named fields only and leaves the others as they were, so {} is accepted and changes
// nothing. The fields are set one at a time: if a later key is refused, those already handled keep
// their new values, so drop the row after an exception.
void ItemConfig::FromJson(const nlohmann::json& json) {
    // Needed because items() also walks other kinds of JSON. An empty array or null would give no
    // entries and pass as an empty row.
    if (!json.is_object()) throw std::invalid_argument("a row must be a JSON object");
    for (const auto& [key, value] : json.items()) {
        // A true result means the key belonged to this field, and the loop goes on to the next
        // key. The order of these tests does not affect the result, as the names differ.
        if (FromJsonField(key, value, "id", _id, isset.id)) continue;
        if (FromJsonField(key, value, "name", _name, isset.name)) continue;
        if (FromJsonField(key, value, "icon", _icon, isset.icon)) continue;
        if (FromJsonField(key, value, "desc", _desc, isset.desc)) continue;
        if (FromJsonField(key, value, "type", _type, isset.type)) continue;
        if (FromJsonField(key, value, "sub_type", _sub_type, isset.sub_type)) continue;
        if (FromJsonField(key, value, "quality", _quality, isset.quality)) continue;
        if (FromJsonField(key, value, "level", _level, isset.level)) continue;
        if (FromJsonField(key, value, "res_str", _res_str, isset.res_str)) continue;
        if (FromJsonField(key, value, "att_type", _att_type, isset.att_type)) continue;
        if (FromJsonField(key, value, "att_value", _att_value, isset.att_value)) continue;
        if (FromJsonField(key, value, "name_hk", _name_hk, isset.name_hk)) continue;
        if (FromJsonField(key, value, "name_en", _name_en, isset.name_en)) continue;
        if (FromJsonField(key, value, "desc_hk", _desc_hk, isset.desc_hk)) continue;
        if (FromJsonField(key, value, "desc_en", _desc_en, isset.desc_en)) continue;
        // Reached when none of the fifteen names fits, so a misspelt key such as "nme" stops the
        // load with its name in the message and is not silently dropped.
        throw std::invalid_argument("unknown field " + key + " of ItemConfig");
    }
}
