#include "tables/LanguageConfig.h"

#include <stdexcept>

#include "tables/DepthGuard.h"
#include "tables/ProtocolError.h"

using namespace Communication;

std::string LanguageConfig::ToString() const {
    std::string text = "LanguageConfig(";
    text += ", ";
    text += "Id: ";
    text += std::to_string(_id);
    if (isset.cn && _cn.has_value()) {
        text += ", ";
        text += "Cn: ";
        text += (*_cn);
    }
    if (isset.en && _en.has_value()) {
        text += ", ";
        text += "En: ";
        text += (*_en);
    }
    if (isset.cn_hk && _cn_hk.has_value()) {
        text += ", ";
        text += "Cn_hk: ";
        text += (*_cn_hk);
    }
    return text + ")";
}

void LanguageConfig::Read(CompactReader& iprot) {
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
                if (field.type == ThriftType::String) {
                    SetCn(iprot.ReadString());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 3:
                if (field.type == ThriftType::String) {
                    SetEn(iprot.ReadString());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 4:
                if (field.type == ThriftType::String) {
                    SetCn_hk(iprot.ReadString());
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

void LanguageConfig::Write(CompactWriter& oprot) const {
    DepthGuard<CompactWriter> guard(oprot);
    oprot.WriteStructBegin("LanguageConfig");
    oprot.WriteFieldBegin("id", ThriftType::I32, 1);
    oprot.WriteI32(_id);
    oprot.WriteFieldEnd();
    if (isset.cn && _cn.has_value()) {
        oprot.WriteFieldBegin("cn", ThriftType::String, 2);
        oprot.WriteString((*_cn));
        oprot.WriteFieldEnd();
    }
    if (isset.en && _en.has_value()) {
        oprot.WriteFieldBegin("en", ThriftType::String, 3);
        oprot.WriteString((*_en));
        oprot.WriteFieldEnd();
    }
    if (isset.cn_hk && _cn_hk.has_value()) {
        oprot.WriteFieldBegin("cn_hk", ThriftType::String, 4);
        oprot.WriteString((*_cn_hk));
        oprot.WriteFieldEnd();
    }
    oprot.WriteFieldStop();
    oprot.WriteStructEnd();
}

const std::vector<FieldInfo>& LanguageConfig::Schema() {
    static const std::vector<FieldInfo> kSchema = {
        {1, "id", FieldKind::I32, true},
        {2, "cn", FieldKind::String, false},
        {3, "en", FieldKind::String, false},
        {4, "cn_hk", FieldKind::String, false},
    };
    return kSchema;
}

nlohmann::json LanguageConfig::ToJson() const {
    nlohmann::json json = nlohmann::json::object();
    json["id"] = _id;
    if (isset.cn && _cn.has_value()) json["cn"] = (*_cn);
    if (isset.en && _en.has_value()) json["en"] = (*_en);
    if (isset.cn_hk && _cn_hk.has_value()) json["cn_hk"] = (*_cn_hk);
    return json;
}

void LanguageConfig::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::invalid_argument("a row must be a JSON object");
    if (!json.contains("id")) throw std::invalid_argument("required field id missing");
    for (const auto& [key, value] : json.items()) {
        if (key == "id") {
            _id = value.get<int32_t>();
        } else if (key == "cn") {
            SetCn(value.get<std::string>());
        } else if (key == "en") {
            SetEn(value.get<std::string>());
        } else if (key == "cn_hk") {
            SetCn_hk(value.get<std::string>());
        } else {
            throw std::invalid_argument("unknown field " + key + " of LanguageConfig");
        }
    }
}
