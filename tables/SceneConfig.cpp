/*
 * Converts a SceneConfig row to and from the compact encoding and JSON, and renders it as text.
 * Fifteen fields, each with a presence flag, pass through the same field helpers in every method;
 * the helpers choose the coding from the member's type. A new field needs a line in ToString,
 * Read, Write, Schema, ToJson and FromJson, with the same number in Read, Write and Schema and the
 * same name in Schema and the JSON methods. No method compares a minimum with its maximum, so such
 * pairs are stored as they come.
 */
#include "tables/SceneConfig.h"

#include <stdexcept>

#include "tables/DepthGuard.h"
#include "tables/ProtocolError.h"
#include "tables/RecordFields.h"
#include "tables/RecordText.h"

using namespace Communication;

// Labels are capitalised here, unlike the schema names used in JSON, so this text is for reading
// and FromJson does not accept it. With id 3 and danger 0 set, it gives "SceneConfig(Id: 3,
// Danger: 0)": a field set to zero is shown, an absent one is not.
std::string SceneConfig::ToString() const {
    std::string text = "SceneConfig(";
    // Passed by reference and cleared by the first field that is present, so the separator comes
    // out right whichever fields are missing.
    bool first = true;
    ToStringField(text, "Id", _id, isset.id, first);
    ToStringField(text, "Name", _name, isset.name, first);
    ToStringField(text, "Map_id", _map_id, isset.map_id, first);
    ToStringField(text, "Type", _type, isset.type, first);
    ToStringField(text, "Min_weapon", _min_weapon, isset.min_weapon, first);
    ToStringField(text, "Max_weapon", _max_weapon, isset.max_weapon, first);
    ToStringField(text, "Min_people", _min_people, isset.min_people, first);
    ToStringField(text, "Max_people", _max_people, isset.max_people, first);
    ToStringField(text, "Min_food", _min_food, isset.min_food, first);
    ToStringField(text, "Max_food", _max_food, isset.max_food, first);
    ToStringField(text, "Min_metal", _min_metal, isset.min_metal, first);
    ToStringField(text, "Max_metal", _max_metal, isset.max_metal, first);
    ToStringField(text, "Name_hk", _name_hk, isset.name_hk, first);
    ToStringField(text, "Name_en", _name_en, isset.name_en, first);
    ToStringField(text, "Danger", _danger, isset.danger, first);
    return text + ")";
}

// Fields may arrive in any order, because each is dispatched on its own id. Nothing is reset
// beforehand: reading into a used row mixes old and new fields, so start from a fresh row when
// only the input should count. If the reader throws midway, the fields read until then remain in
// the row.
void SceneConfig::Read(CompactReader& iprot) {
    // Lives until the function returns or throws, so it covers the whole struct.
    DepthGuard<CompactReader> guard(iprot);
    // The callback must consume exactly one value per call, by reading or by skipping it, since
    // ReadStruct goes straight on to the end of the field and the next header.
    ReadStruct(iprot, [&](const FieldHeader& field) {
        switch (field.id) {
            case 1:
                return ReadField(iprot, field, _id, isset.id);
            case 2:
                return ReadField(iprot, field, _name, isset.name);
            case 3:
                return ReadField(iprot, field, _map_id, isset.map_id);
            case 4:
                return ReadField(iprot, field, _type, isset.type);
            case 5:
                return ReadField(iprot, field, _min_weapon, isset.min_weapon);
            case 6:
                return ReadField(iprot, field, _max_weapon, isset.max_weapon);
            case 7:
                return ReadField(iprot, field, _min_people, isset.min_people);
            case 8:
                return ReadField(iprot, field, _max_people, isset.max_people);
            case 9:
                return ReadField(iprot, field, _min_food, isset.min_food);
            case 10:
                return ReadField(iprot, field, _max_food, isset.max_food);
            case 11:
                return ReadField(iprot, field, _min_metal, isset.min_metal);
            case 12:
                return ReadField(iprot, field, _max_metal, isset.max_metal);
            case 13:
                // The other two name texts sit at 13 and 14, apart from the name at 2. These
                // numbers are part of the encoded form, so moving them next to each other would
                // misread existing tables.
                return ReadField(iprot, field, _name_hk, isset.name_hk);
            case 14:
                return ReadField(iprot, field, _name_en, isset.name_en);
            case 15:
                return ReadField(iprot, field, _danger, isset.danger);
            default:
                // Lets a row with additional fields be read: field 16, for example, is passed over
                // by its wire type and the known fields around it still load.
                return iprot.Skip(field.type);
        }
    });
}

// Only flagged fields are written, in ascending id order. A row with just id and danger set yields
// fields 1 and 15 and then the stop; reading that into a fresh row leaves the other thirteen
// absent again.
void SceneConfig::Write(CompactWriter& oprot) const {
    DepthGuard<CompactWriter> guard(oprot);
    oprot.WriteStructBegin("SceneConfig");
    // The number is what Read matches on; it does not look at the name.
    WriteField(oprot, "id", 1, _id, isset.id);
    WriteField(oprot, "name", 2, _name, isset.name);
    WriteField(oprot, "map_id", 3, _map_id, isset.map_id);
    WriteField(oprot, "type", 4, _type, isset.type);
    WriteField(oprot, "min_weapon", 5, _min_weapon, isset.min_weapon);
    WriteField(oprot, "max_weapon", 6, _max_weapon, isset.max_weapon);
    WriteField(oprot, "min_people", 7, _min_people, isset.min_people);
    WriteField(oprot, "max_people", 8, _max_people, isset.max_people);
    WriteField(oprot, "min_food", 9, _min_food, isset.min_food);
    WriteField(oprot, "max_food", 10, _max_food, isset.max_food);
    WriteField(oprot, "min_metal", 11, _min_metal, isset.min_metal);
    WriteField(oprot, "max_metal", 12, _max_metal, isset.max_metal);
    WriteField(oprot, "name_hk", 13, _name_hk, isset.name_hk);
    WriteField(oprot, "name_en", 14, _name_en, isset.name_en);
    WriteField(oprot, "danger", 15, _danger, isset.danger);
    // Marks the end of the fields; without it ReadStruct would take whatever follows the row for
    // another field header.
    oprot.WriteFieldStop();
    oprot.WriteStructEnd();
}

// The ids run from 1 to 15 without gaps and must stay equal to those in Read and Write. The list
// is made once, on the first call, and then shared.
const std::vector<FieldInfo>& SceneConfig::Schema() {
    static const std::vector<FieldInfo> kSchema = {
        {1, "id", FieldKind::I32, false},          {2, "name", FieldKind::String, false},
        {3, "map_id", FieldKind::I32, false},      {4, "type", FieldKind::I32, false},
        {5, "min_weapon", FieldKind::I32, false},  {6, "max_weapon", FieldKind::I32, false},
        {7, "min_people", FieldKind::I32, false},  {8, "max_people", FieldKind::I32, false},
        {9, "min_food", FieldKind::I32, false},    {10, "max_food", FieldKind::I32, false},
        {11, "min_metal", FieldKind::I32, false},  {12, "max_metal", FieldKind::I32, false},
        {13, "name_hk", FieldKind::String, false}, {14, "name_en", FieldKind::String, false},
        {15, "danger", FieldKind::I32, false},
    };
    return kSchema;
}

// Keys are the schema names, which FromJson accepts, so its output can be read back into a fresh
// row with the same fields present.
nlohmann::json SceneConfig::ToJson() const {
    nlohmann::json json = nlohmann::json::object();
    JsonField(json, "id", _id, isset.id);
    JsonField(json, "name", _name, isset.name);
    JsonField(json, "map_id", _map_id, isset.map_id);
    JsonField(json, "type", _type, isset.type);
    JsonField(json, "min_weapon", _min_weapon, isset.min_weapon);
    JsonField(json, "max_weapon", _max_weapon, isset.max_weapon);
    JsonField(json, "min_people", _min_people, isset.min_people);
    JsonField(json, "max_people", _max_people, isset.max_people);
    JsonField(json, "min_food", _min_food, isset.min_food);
    JsonField(json, "max_food", _max_food, isset.max_food);
    JsonField(json, "min_metal", _min_metal, isset.min_metal);
    JsonField(json, "max_metal", _max_metal, isset.max_metal);
    JsonField(json, "name_hk", _name_hk, isset.name_hk);
    JsonField(json, "name_en", _name_en, isset.name_en);
    JsonField(json, "danger", _danger, isset.danger);
    return json;
}

// Sets the named fields and leaves the rest alone. A value of the wrong JSON type, such as a
// string for map_id, throws from the conversion before that field's flag is raised.
void SceneConfig::FromJson(const nlohmann::json& json) {
    // Rejects arrays and plain values up front, because items() would also walk those and offer
    // their indexes as keys.
    if (!json.is_object()) throw std::invalid_argument("a row must be a JSON object");
    for (const auto& [key, value] : json.items()) {
        // Each call returns true only if the key is its own name, and `continue` then moves to the
        // next key, so a key sets one field at most. Matching is exact: "Id" is not "id".
        if (FromJsonField(key, value, "id", _id, isset.id)) continue;
        if (FromJsonField(key, value, "name", _name, isset.name)) continue;
        if (FromJsonField(key, value, "map_id", _map_id, isset.map_id)) continue;
        if (FromJsonField(key, value, "type", _type, isset.type)) continue;
        if (FromJsonField(key, value, "min_weapon", _min_weapon, isset.min_weapon)) continue;
        if (FromJsonField(key, value, "max_weapon", _max_weapon, isset.max_weapon)) continue;
        if (FromJsonField(key, value, "min_people", _min_people, isset.min_people)) continue;
        if (FromJsonField(key, value, "max_people", _max_people, isset.max_people)) continue;
        if (FromJsonField(key, value, "min_food", _min_food, isset.min_food)) continue;
        if (FromJsonField(key, value, "max_food", _max_food, isset.max_food)) continue;
        if (FromJsonField(key, value, "min_metal", _min_metal, isset.min_metal)) continue;
        if (FromJsonField(key, value, "max_metal", _max_metal, isset.max_metal)) continue;
        if (FromJsonField(key, value, "name_hk", _name_hk, isset.name_hk)) continue;
        if (FromJsonField(key, value, "name_en", _name_en, isset.name_en)) continue;
        if (FromJsonField(key, value, "danger", _danger, isset.danger)) continue;
        // Makes a misspelt key an error instead of silently dropping its value.
        throw std::invalid_argument("unknown field " + key + " of SceneConfig");
    }
}
