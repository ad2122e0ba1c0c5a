#include "tables/ConstConfig.h"

#include <stdexcept>

#include "tables/DepthGuard.h"
#include "tables/ProtocolError.h"
#include "tables/RecordFields.h"

using namespace Communication;

std::string ConstConfig::ToString() const {
    std::string text = "ConstConfig(";
    text += ", ";
    text += "Id: ";
    text += std::to_string(_id);
    if (isset.value) {
        text += ", ";
        text += "Value: ";
        text += std::to_string(_value);
    }
    if (isset.values && _values.has_value()) {
        text += ", ";
        text += "Values: ";
        text += "List(" + std::to_string((*_values).size()) + ")";
    }
    return text + ")";
}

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
    json["id"] = _id;
    if (isset.value) json["value"] = _value;
    if (isset.values && _values.has_value()) json["values"] = (*_values);
    return json;
}

void ConstConfig::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::invalid_argument("a row must be a JSON object");
    if (!json.contains("id")) throw std::invalid_argument("required field id missing");
    for (const auto& [key, value] : json.items()) {
        if (key == "id") {
            _id = value.get<int32_t>();
        } else if (key == "value") {
            SetValue(value.get<int32_t>());
        } else if (key == "values") {
            SetValues(value.get<std::vector<int32_t>>());
        } else {
            throw std::invalid_argument("unknown field " + key + " of ConstConfig");
        }
    }
}
