/*
 * Turns one ConstConfig row into and out of its outer forms: the binary struct, a JSON object and
 * a line of text. Field ids 1 to 3 select members on the binary side, names do so on the JSON
 * side, and Schema pairs the two. The flags in isset accompany the optional fields through each
 * conversion, so that an absent value stays distinct from a zero or an empty list.
 */
#include "tables/ConstConfig.h"

#include <stdexcept>

#include "tables/DepthGuard.h"
#include "tables/ProtocolError.h"
#include "tables/RecordFields.h"
#include "tables/RecordText.h"

using namespace Communication;

std::string ConstConfig::ToString() const {
    std::string text = "ConstConfig(";
    bool first = false;  // every field is preceded by ", "
    ToStringField(text, "Id", _id, true, first);
    ToStringField(text, "Value", _value, isset.value, first);
    ToStringField(text, "Values", _values, isset.values, first);
    return text + ")";
}

// id has no flag in isset, so a local one records whether it arrived. The check waits for
// ReadStruct to return, because fields are told apart by id and not by position. An unknown id
// such as 4 is skipped by its type, which keeps the reader in step with the bytes.
void ConstConfig::Read(CompactReader& iprot) {
    DepthGuard<CompactReader> guard(iprot);
    bool isset_id = false;
    ReadStruct(iprot, [&](const FieldHeader& field) {
        switch (field.id) {
            case 1:
                return ReadField(iprot, field, _id, isset_id);
            case 2:
                return ReadField(iprot, field, _value, isset.value);
            case 3:
                return ReadField(iprot, field, _values, isset.values);
            default:
                return iprot.Skip(field.type);
        }
    });
    if (!isset_id) throw ProtocolError(ProtocolError::InvalidData, "");
}

void ConstConfig::Write(CompactWriter& oprot) const {
    DepthGuard<CompactWriter> guard(oprot);
    oprot.WriteStructBegin("ConstConfig");
    WriteField(oprot, "id", 1, _id);
    WriteField(oprot, "value", 2, _value, isset.value);
    WriteField(oprot, "values", 3, _values, isset.values);
    oprot.WriteFieldStop();
    oprot.WriteStructEnd();
}

const std::vector<FieldInfo>& ConstConfig::Schema() {
    static const std::vector<FieldInfo> kSchema = {
        {1, "id", FieldKind::I32, true},
        {2, "value", FieldKind::I32, false},
        {3, "values", FieldKind::I32List, false},
    };
    return kSchema;
}

nlohmann::json ConstConfig::ToJson() const {
    nlohmann::json json = nlohmann::json::object();
    JsonField(json, "id", _id, true);
    JsonField(json, "value", _value, isset.value);
    JsonField(json, "values", _values, isset.values);
    return json;
}

// Both checks run before the loop, so a non-object or a row without id changes nothing here. An
// unknown name is only met inside the loop, when fields visited earlier have already been set.
void ConstConfig::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::invalid_argument("a row must be a JSON object");
    if (!json.contains("id")) throw std::invalid_argument("required field id missing");
    for (const auto& [key, value] : json.items()) {
        if (FromJsonField(key, value, "id", _id)) continue;
        if (FromJsonField(key, value, "value", _value, isset.value)) continue;
        if (FromJsonField(key, value, "values", _values, isset.values)) continue;
        throw std::invalid_argument("unknown field " + key + " of ConstConfig");
    }
}
