/*
 * Moves a HeroConfig row between its members and the binary struct, a JSON object and a line of
 * text. Fourteen fields take part, of which id and model are required; the rest carry a flag in
 * isset that says whether the row has them. Each method hands its fields one by one to shared
 * helpers, passing member and flag together. Ids and names have to agree across Read, Write,
 * Schema and the JSON methods, or data written by one is misread by another.
 */
#include "tables/HeroConfig.h"

#include <stdexcept>

#include "tables/DepthGuard.h"
#include "tables/ProtocolError.h"
#include "tables/RecordFields.h"
#include "tables/RecordText.h"

using namespace Communication;

// Fields appear in id order. Id and Model pass true where the others pass their flag, because a
// required field has no flag in isset to consult.
std::string HeroConfig::ToString() const {
    std::string text = "HeroConfig(";
    bool first = false;  // every field is preceded by ", "
    ToStringField(text, "Id", _id, true, first);
    ToStringField(text, "Name", _name, isset.name, first);
    ToStringField(text, "Model", _model, true, first);
    ToStringField(text, "Quality", _quality, isset.quality, first);
    ToStringField(text, "Att_value", _att_value, isset.att_value, first);
    ToStringField(text, "Icon", _icon, isset.icon, first);
    ToStringField(text, "Desc", _desc, isset.desc, first);
    ToStringField(text, "Skill_list", _skill_list, isset.skill_list, first);
    ToStringField(text, "Type", _type, isset.type, first);
    ToStringField(text, "Buff_list", _buff_list, isset.buff_list, first);
    ToStringField(text, "Level", _level, isset.level, first);
    ToStringField(text, "Exp", _exp, isset.exp, first);
    ToStringField(text, "Gold", _gold, isset.gold, first);
    ToStringField(text, "Sub_type", _sub_type, isset.sub_type, first);
    return text + ")";
}

// Fields are matched by id, so their order in the bytes does not matter. Optional ones report
// their arrival straight into isset, which the other methods consult later.
void HeroConfig::Read(CompactReader& iprot) {
    DepthGuard<CompactReader> guard(iprot);
    // These two flags live only for this call: once it returns normally, both fields are known to
    // have been read. The values themselves could not show it, since an id of 0 or an empty model
    // may also come from the bytes.
    bool isset_id = false;
    bool isset_model = false;
    ReadStruct(iprot, [&](const FieldHeader& field) {
        switch (field.id) {
            case 1:
                return ReadField(iprot, field, _id, isset_id);
            case 2:
                return ReadField(iprot, field, _name, isset.name);
            case 3:
                return ReadField(iprot, field, _model, isset_model);
            case 4:
                return ReadField(iprot, field, _quality, isset.quality);
            case 5:
                return ReadField(iprot, field, _att_value, isset.att_value);
            case 6:
                return ReadField(iprot, field, _icon, isset.icon);
            case 7:
                return ReadField(iprot, field, _desc, isset.desc);
            case 8:
                return ReadField(iprot, field, _skill_list, isset.skill_list);
            case 9:
                return ReadField(iprot, field, _type, isset.type);
            case 10:
                return ReadField(iprot, field, _buff_list, isset.buff_list);
            case 11:
                return ReadField(iprot, field, _level, isset.level);
            case 12:
                return ReadField(iprot, field, _exp, isset.exp);
            case 13:
                return ReadField(iprot, field, _gold, isset.gold);
            case 14:
                return ReadField(iprot, field, _sub_type, isset.sub_type);
            default:
                // An id outside 1 to 14 still has to be consumed by its type, or its value would
                // be taken for the next field header. This lets a row with additional fields be
                // read.
                return iprot.Skip(field.type);
        }
    });
    // Checked after the whole struct, as either field may come last. The throw leaves the fields
    // read so far in place; ConfigTable removes such a row from its list before passing the error
    // on.
    if (!isset_id) throw ProtocolError(ProtocolError::InvalidData, "");
    if (!isset_model) throw ProtocolError(ProtocolError::InvalidData, "");
}

// Ids must equal the cases in Read. The guard lowers the writer's depth again even if a write
// throws; within a table, a row stands one level below the table's own struct.
void HeroConfig::Write(CompactWriter& oprot) const {
    DepthGuard<CompactWriter> guard(oprot);
    oprot.WriteStructBegin("HeroConfig");
    WriteField(oprot, "id", 1, _id);
    WriteField(oprot, "name", 2, _name, isset.name);
    // Like id, model goes out without a flag, because Read refuses a row that lacks it.
    WriteField(oprot, "model", 3, _model);
    WriteField(oprot, "quality", 4, _quality, isset.quality);
    WriteField(oprot, "att_value", 5, _att_value, isset.att_value);
    WriteField(oprot, "icon", 6, _icon, isset.icon);
    WriteField(oprot, "desc", 7, _desc, isset.desc);
    WriteField(oprot, "skill_list", 8, _skill_list, isset.skill_list);
    WriteField(oprot, "type", 9, _type, isset.type);
    WriteField(oprot, "buff_list", 10, _buff_list, isset.buff_list);
    WriteField(oprot, "level", 11, _level, isset.level);
    WriteField(oprot, "exp", 12, _exp, isset.exp);
    WriteField(oprot, "gold", 13, _gold, isset.gold);
    WriteField(oprot, "sub_type", 14, _sub_type, isset.sub_type);
    // Ends the row's field list. Rows follow one another directly in a table, so without this mark
    // the next row's bytes would be taken for further fields of this one.
    oprot.WriteFieldStop();
    oprot.WriteStructEnd();
}

// The required marks match the two checks in Read and in FromJson, on id and model; changing one
// calls for changing the others. The list is built once and shared by later calls.
const std::vector<FieldInfo>& HeroConfig::Schema() {
    static const std::vector<FieldInfo> kSchema = {
        {1, "id", FieldKind::I32, true},
        {2, "name", FieldKind::String, false},
        {3, "model", FieldKind::String, true},
        {4, "quality", FieldKind::I32, false},
        {5, "att_value", FieldKind::I32List, false},
        {6, "icon", FieldKind::String, false},
        {7, "desc", FieldKind::String, false},
        {8, "skill_list", FieldKind::I32List, false},
        {9, "type", FieldKind::I32, false},
        {10, "buff_list", FieldKind::I32List, false},
        {11, "level", FieldKind::I32, false},
        {12, "exp", FieldKind::I32, false},
        {13, "gold", FieldKind::I32, false},
        {14, "sub_type", FieldKind::I32, false},
    };
    return kSchema;
}

// Uses the same names that FromJson accepts, so the result can be fed back to it. Optional fields
// go by their flag, not their value: a gold explicitly set to 0 is still a field the row carries.
nlohmann::json HeroConfig::ToJson() const {
    nlohmann::json json = nlohmann::json::object();
    JsonField(json, "id", _id, true);
    JsonField(json, "name", _name, isset.name);
    JsonField(json, "model", _model, true);
    JsonField(json, "quality", _quality, isset.quality);
    JsonField(json, "att_value", _att_value, isset.att_value);
    JsonField(json, "icon", _icon, isset.icon);
    JsonField(json, "desc", _desc, isset.desc);
    JsonField(json, "skill_list", _skill_list, isset.skill_list);
    JsonField(json, "type", _type, isset.type);
    JsonField(json, "buff_list", _buff_list, isset.buff_list);
    JsonField(json, "level", _level, isset.level);
    JsonField(json, "exp", _exp, isset.exp);
    JsonField(json, "gold", _gold, isset.gold);
    JsonField(json, "sub_type", _sub_type, isset.sub_type);
    return json;
}

// Required names are looked up before anything is assigned, so a row lacking id or model is
// refused with its members untouched. Optional fields not named in the JSON keep the value and
// flag they had.
void HeroConfig::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::invalid_argument("a row must be a JSON object");
    if (!json.contains("id")) throw std::invalid_argument("required field id missing");
    if (!json.contains("model")) throw std::invalid_argument("required field model missing");
    for (const auto& [key, value] : json.items()) {
        // Each call returns true if the key was its own, which ends the search for that key. For
        // "gold", twelve calls decline before the thirteenth takes it; a name that none takes
        // falls through to the throw.
        if (FromJsonField(key, value, "id", _id)) continue;
        if (FromJsonField(key, value, "name", _name, isset.name)) continue;
        if (FromJsonField(key, value, "model", _model)) continue;
        if (FromJsonField(key, value, "quality", _quality, isset.quality)) continue;
        if (FromJsonField(key, value, "att_value", _att_value, isset.att_value)) continue;
        if (FromJsonField(key, value, "icon", _icon, isset.icon)) continue;
        if (FromJsonField(key, value, "desc", _desc, isset.desc)) continue;
        if (FromJsonField(key, value, "skill_list", _skill_list, isset.skill_list)) continue;
        if (FromJsonField(key, value, "type", _type, isset.type)) continue;
        if (FromJsonField(key, value, "buff_list", _buff_list, isset.buff_list)) continue;
        if (FromJsonField(key, value, "level", _level, isset.level)) continue;
        if (FromJsonField(key, value, "exp", _exp, isset.exp)) continue;
        if (FromJsonField(key, value, "gold", _gold, isset.gold)) continue;
        if (FromJsonField(key, value, "sub_type", _sub_type, isset.sub_type)) continue;
        // Turns a misspelt name into an error that quotes it, where ignoring it would leave the
        // intended field silently absent. Keys handled before this one have already changed the
        // row.
        throw std::invalid_argument("unknown field " + key + " of HeroConfig");
    }
}
