#include "tables/LanguageConfig.h"

#include <stdexcept>

#include "tables/DepthGuard.h"
#include "tables/ProtocolError.h"
#include "tables/RecordFields.h"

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
    ReadStruct(iprot, [&](const FieldHeader& field) {
        switch (field.id) {
            case 1:
                return ReadField(iprot, field, _id, isset_id);
            case 2:
                return ReadField(iprot, field, _cn, isset.cn);
            case 3:
                return ReadField(iprot, field, _en, isset.en);
            case 4:
                return ReadField(iprot, field, _cn_hk, isset.cn_hk);
            default:
                return iprot.Skip(field.type);
        }
    });
    if (!isset_id) throw ProtocolError(ProtocolError::InvalidData, "");
}

void LanguageConfig::Write(CompactWriter& oprot) const {
    DepthGuard<CompactWriter> guard(oprot);
    oprot.WriteStructBegin("LanguageConfig");
    WriteField(oprot, "id", 1, _id);
    WriteField(oprot, "cn", 2, _cn, isset.cn);
    WriteField(oprot, "en", 3, _en, isset.en);
    WriteField(oprot, "cn_hk", 4, _cn_hk, isset.cn_hk);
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
