/*
 * Converts a NameConfig row to and from the compact encoding and JSON, and renders it as text. The
 * binary side identifies a field by its number and the JSON side by its schema name, so the switch
 * in Read, the calls in Write and the entries of Schema must agree on both. Values and their
 * `isset` flags travel together through the field helpers: reading raises a flag, and the output
 * methods leave out fields whose flag is down.
 */
#include "tables/NameConfig.h"

#include <stdexcept>

#include "tables/DepthGuard.h"
#include "tables/ProtocolError.h"
#include "tables/RecordFields.h"
#include "tables/RecordText.h"

using namespace Communication;

// With id 7 and name1_en "Ann" set, this gives "NameConfig(Id: 7, Name1_en: Ann)"; a row with
// nothing set gives "NameConfig()".
std::string NameConfig::ToString() const {
    std::string text = "NameConfig(";
    bool first = true;
    ToStringField(text, "Id", _id, isset.id, first);
    ToStringField(text, "Name1_en", _name1_en, isset.name1_en, first);
    ToStringField(text, "Name2_en", _name2_en, isset.name2_en, first);
    ToStringField(text, "Name1_zh", _name1_zh, isset.name1_zh, first);
    ToStringField(text, "Name2_zh", _name2_zh, isset.name2_zh, first);
    ToStringField(text, "Name1_hk", _name1_hk, isset.name1_hk, first);
    ToStringField(text, "Name2_hk", _name2_hk, isset.name2_hk, first);
    return text + ")";
}

// Reads over the current contents without clearing them: a field missing from the input keeps its
// earlier value and flag, and a field that occurs twice ends with the later value. A known id with
// another wire type is skipped and its flag stays as it was.
void NameConfig::Read(CompactReader& iprot) {
    DepthGuard<CompactReader> guard(iprot);
    ReadStruct(iprot, [&](const FieldHeader& field) {
        switch (field.id) {
            case 1:
                return ReadField(iprot, field, _id, isset.id);
            case 2:
                return ReadField(iprot, field, _name1_en, isset.name1_en);
            case 3:
                return ReadField(iprot, field, _name2_en, isset.name2_en);
            case 4:
                return ReadField(iprot, field, _name1_zh, isset.name1_zh);
            case 5:
                return ReadField(iprot, field, _name2_zh, isset.name2_zh);
            case 6:
                return ReadField(iprot, field, _name1_hk, isset.name1_hk);
            case 7:
                return ReadField(iprot, field, _name2_hk, isset.name2_hk);
            default:
                // The value of an unknown field must still be consumed, or the next field header
                // would be read from the middle of it.
                return iprot.Skip(field.type);
        }
    });
}

void NameConfig::Write(CompactWriter& oprot) const {
    DepthGuard<CompactWriter> guard(oprot);
    oprot.WriteStructBegin("NameConfig");
    WriteField(oprot, "id", 1, _id, isset.id);
    WriteField(oprot, "name1_en", 2, _name1_en, isset.name1_en);
    WriteField(oprot, "name2_en", 3, _name2_en, isset.name2_en);
    WriteField(oprot, "name1_zh", 4, _name1_zh, isset.name1_zh);
    WriteField(oprot, "name2_zh", 5, _name2_zh, isset.name2_zh);
    WriteField(oprot, "name1_hk", 6, _name1_hk, isset.name1_hk);
    WriteField(oprot, "name2_hk", 7, _name2_hk, isset.name2_hk);
    // ReadStruct loops until it meets this stop field, so it is needed even when no field was
    // written.
    oprot.WriteFieldStop();
    oprot.WriteStructEnd();
}

// Built on the first call and shared by later ones; callers get a reference to the same list.
const std::vector<FieldInfo>& NameConfig::Schema() {
    static const std::vector<FieldInfo> kSchema = {
        {1, "id", FieldKind::I32, false},          {2, "name1_en", FieldKind::String, false},
        {3, "name2_en", FieldKind::String, false}, {4, "name1_zh", FieldKind::String, false},
        {5, "name2_zh", FieldKind::String, false}, {6, "name1_hk", FieldKind::String, false},
        {7, "name2_hk", FieldKind::String, false},
    };
    return kSchema;
}

nlohmann::json NameConfig::ToJson() const {
    // Starts as an object so that a row with no fields becomes {} rather than null.
    nlohmann::json json = nlohmann::json::object();
    JsonField(json, "id", _id, isset.id);
    JsonField(json, "name1_en", _name1_en, isset.name1_en);
    JsonField(json, "name2_en", _name2_en, isset.name2_en);
    JsonField(json, "name1_zh", _name1_zh, isset.name1_zh);
    JsonField(json, "name2_zh", _name2_zh, isset.name2_zh);
    JsonField(json, "name1_hk", _name1_hk, isset.name1_hk);
    JsonField(json, "name2_hk", _name2_hk, isset.name2_hk);
    return json;
}

// Goes through the keys of the input, not the fields of the row, so a field that is not named
// keeps its value and {} changes nothing. A null value does not clear a field: the conversion
// throws.
void NameConfig::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::invalid_argument("a row must be a JSON object");
    for (const auto& [key, value] : json.items()) {
        if (FromJsonField(key, value, "id", _id, isset.id)) continue;
        if (FromJsonField(key, value, "name1_en", _name1_en, isset.name1_en)) continue;
        if (FromJsonField(key, value, "name2_en", _name2_en, isset.name2_en)) continue;
        if (FromJsonField(key, value, "name1_zh", _name1_zh, isset.name1_zh)) continue;
        if (FromJsonField(key, value, "name2_zh", _name2_zh, isset.name2_zh)) continue;
        if (FromJsonField(key, value, "name1_hk", _name1_hk, isset.name1_hk)) continue;
        if (FromJsonField(key, value, "name2_hk", _name2_hk, isset.name2_hk)) continue;
        // Reached when no field above took the key. Fields taken from earlier keys stay set.
        throw std::invalid_argument("unknown field " + key + " of NameConfig");
    }
}
