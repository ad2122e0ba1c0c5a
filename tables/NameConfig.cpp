#include "tables/NameConfig.h"

#include <stdexcept>

#include "tables/DepthGuard.h"
#include "tables/ProtocolError.h"

using namespace Communication;

std::string NameConfig::ToString() const {
    std::string text = "NameConfig(";
    bool first = true;
    if (isset.id) {
        text += (first ? "" : ", ");
        text += "Id: ";
        text += std::to_string(_id);
        first = false;
    }
    if (isset.name1_en && _name1_en.has_value()) {
        text += (first ? "" : ", ");
        text += "Name1_en: ";
        text += (*_name1_en);
        first = false;
    }
    if (isset.name2_en && _name2_en.has_value()) {
        text += (first ? "" : ", ");
        text += "Name2_en: ";
        text += (*_name2_en);
        first = false;
    }
    if (isset.name1_zh && _name1_zh.has_value()) {
        text += (first ? "" : ", ");
        text += "Name1_zh: ";
        text += (*_name1_zh);
        first = false;
    }
    if (isset.name2_zh && _name2_zh.has_value()) {
        text += (first ? "" : ", ");
        text += "Name2_zh: ";
        text += (*_name2_zh);
        first = false;
    }
    if (isset.name1_hk && _name1_hk.has_value()) {
        text += (first ? "" : ", ");
        text += "Name1_hk: ";
        text += (*_name1_hk);
        first = false;
    }
    if (isset.name2_hk && _name2_hk.has_value()) {
        text += (first ? "" : ", ");
        text += "Name2_hk: ";
        text += (*_name2_hk);
        first = false;
    }
    return text + ")";
}

void NameConfig::Read(CompactReader& iprot) {
    DepthGuard<CompactReader> guard(iprot);
    iprot.ReadStructBegin();
    for (;;) {
        FieldHeader field = iprot.ReadFieldBegin();
        if (field.type == ThriftType::Stop) break;
        switch (field.id) {
            case 1:
                if (field.type == ThriftType::I32) {
                    SetId(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 2:
                if (field.type == ThriftType::String) {
                    SetName1_en(iprot.ReadString());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 3:
                if (field.type == ThriftType::String) {
                    SetName2_en(iprot.ReadString());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 4:
                if (field.type == ThriftType::String) {
                    SetName1_zh(iprot.ReadString());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 5:
                if (field.type == ThriftType::String) {
                    SetName2_zh(iprot.ReadString());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 6:
                if (field.type == ThriftType::String) {
                    SetName1_hk(iprot.ReadString());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 7:
                if (field.type == ThriftType::String) {
                    SetName2_hk(iprot.ReadString());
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
}

void NameConfig::Write(CompactWriter& oprot) const {
    DepthGuard<CompactWriter> guard(oprot);
    oprot.WriteStructBegin("NameConfig");
    if (isset.id) {
        oprot.WriteFieldBegin("id", ThriftType::I32, 1);
        oprot.WriteI32(_id);
        oprot.WriteFieldEnd();
    }
    if (isset.name1_en && _name1_en.has_value()) {
        oprot.WriteFieldBegin("name1_en", ThriftType::String, 2);
        oprot.WriteString((*_name1_en));
        oprot.WriteFieldEnd();
    }
    if (isset.name2_en && _name2_en.has_value()) {
        oprot.WriteFieldBegin("name2_en", ThriftType::String, 3);
        oprot.WriteString((*_name2_en));
        oprot.WriteFieldEnd();
    }
    if (isset.name1_zh && _name1_zh.has_value()) {
        oprot.WriteFieldBegin("name1_zh", ThriftType::String, 4);
        oprot.WriteString((*_name1_zh));
        oprot.WriteFieldEnd();
    }
    if (isset.name2_zh && _name2_zh.has_value()) {
        oprot.WriteFieldBegin("name2_zh", ThriftType::String, 5);
        oprot.WriteString((*_name2_zh));
        oprot.WriteFieldEnd();
    }
    if (isset.name1_hk && _name1_hk.has_value()) {
        oprot.WriteFieldBegin("name1_hk", ThriftType::String, 6);
        oprot.WriteString((*_name1_hk));
        oprot.WriteFieldEnd();
    }
    if (isset.name2_hk && _name2_hk.has_value()) {
        oprot.WriteFieldBegin("name2_hk", ThriftType::String, 7);
        oprot.WriteString((*_name2_hk));
        oprot.WriteFieldEnd();
    }
    oprot.WriteFieldStop();
    oprot.WriteStructEnd();
}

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
    nlohmann::json json = nlohmann::json::object();
    if (isset.id) json["id"] = _id;
    if (isset.name1_en && _name1_en.has_value()) json["name1_en"] = (*_name1_en);
    if (isset.name2_en && _name2_en.has_value()) json["name2_en"] = (*_name2_en);
    if (isset.name1_zh && _name1_zh.has_value()) json["name1_zh"] = (*_name1_zh);
    if (isset.name2_zh && _name2_zh.has_value()) json["name2_zh"] = (*_name2_zh);
    if (isset.name1_hk && _name1_hk.has_value()) json["name1_hk"] = (*_name1_hk);
    if (isset.name2_hk && _name2_hk.has_value()) json["name2_hk"] = (*_name2_hk);
    return json;
}

void NameConfig::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::invalid_argument("a row must be a JSON object");
    for (const auto& [key, value] : json.items()) {
        if (key == "id") {
            SetId(value.get<int32_t>());
        } else if (key == "name1_en") {
            SetName1_en(value.get<std::string>());
        } else if (key == "name2_en") {
            SetName2_en(value.get<std::string>());
        } else if (key == "name1_zh") {
            SetName1_zh(value.get<std::string>());
        } else if (key == "name2_zh") {
            SetName2_zh(value.get<std::string>());
        } else if (key == "name1_hk") {
            SetName1_hk(value.get<std::string>());
        } else if (key == "name2_hk") {
            SetName2_hk(value.get<std::string>());
        } else {
            throw std::invalid_argument("unknown field " + key + " of NameConfig");
        }
    }
}
