#include "tables/ConstConfig.h"

#include <stdexcept>

#include "tables/DepthGuard.h"
#include "tables/ProtocolError.h"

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
    iprot.ReadStructBegin();
    for (;;) {
        FieldHeader field = iprot.ReadFieldBegin();
        if (field.type == ThriftType::Stop) break;
        switch (field.id) {
            case 1:
                if (field.type == ThriftType::I32) {
                    _id = iprot.ReadI32();
                    isset_id = true;
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 2:
                if (field.type == ThriftType::I32) {
                    SetValue(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 3:
                if (field.type == ThriftType::List) {
                    _values.emplace();
                    isset.values = true;
                    ListHeader list = iprot.ReadListBegin();
                    for (int32_t i = 0; i < list.count; ++i) _values->push_back(iprot.ReadI32());
                    iprot.ReadListEnd();
                } else {
                    iprot.Skip(field.type);
                }
                break;
            default:
                iprot.Skip(field.type);
                break;
        }
        iprot.ReadFieldEnd();
    }
    iprot.ReadStructEnd();
    if (!isset_id) throw ProtocolError(ProtocolError::InvalidData, "");
}

void ConstConfig::Write(CompactWriter& oprot) const {
    DepthGuard<CompactWriter> guard(oprot);
    oprot.WriteStructBegin("ConstConfig");
    oprot.WriteFieldBegin("id", ThriftType::I32, 1);
    oprot.WriteI32(_id);
    oprot.WriteFieldEnd();
    if (isset.value) {
        oprot.WriteFieldBegin("value", ThriftType::I32, 2);
        oprot.WriteI32(_value);
        oprot.WriteFieldEnd();
    }
    if (isset.values && _values.has_value()) {
        oprot.WriteFieldBegin("values", ThriftType::List, 3);
        oprot.WriteListBegin(ThriftType::I32, static_cast<int32_t>((*_values).size()));
        for (const auto& element : (*_values)) oprot.WriteI32(element);
        oprot.WriteListEnd();
        oprot.WriteFieldEnd();
    }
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
