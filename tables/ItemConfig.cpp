#include "tables/ItemConfig.h"

#include <stdexcept>

#include "tables/DepthGuard.h"
#include "tables/ProtocolError.h"
#include "tables/RecordFields.h"

using namespace Communication;

std::string ItemConfig::ToString() const {
    std::string text = "ItemConfig(";
    bool first = true;
    if (isset.id) {
        text += (first ? "" : ", ");
        text += "Id: ";
        text += std::to_string(_id);
        first = false;
    }
    if (isset.name && _name.has_value()) {
        text += (first ? "" : ", ");
        text += "Name: ";
        text += (*_name);
        first = false;
    }
    if (isset.icon && _icon.has_value()) {
        text += (first ? "" : ", ");
        text += "Icon: ";
        text += (*_icon);
        first = false;
    }
    if (isset.desc && _desc.has_value()) {
        text += (first ? "" : ", ");
        text += "Desc: ";
        text += (*_desc);
        first = false;
    }
    if (isset.type) {
        text += (first ? "" : ", ");
        text += "Type: ";
        text += std::to_string(_type);
        first = false;
    }
    if (isset.sub_type) {
        text += (first ? "" : ", ");
        text += "Sub_type: ";
        text += std::to_string(_sub_type);
        first = false;
    }
    if (isset.quality) {
        text += (first ? "" : ", ");
        text += "Quality: ";
        text += std::to_string(_quality);
        first = false;
    }
    if (isset.level) {
        text += (first ? "" : ", ");
        text += "Level: ";
        text += std::to_string(_level);
        first = false;
    }
    if (isset.res_str && _res_str.has_value()) {
        text += (first ? "" : ", ");
        text += "Res_str: ";
        text += (*_res_str);
        first = false;
    }
    if (isset.att_type && _att_type.has_value()) {
        text += (first ? "" : ", ");
        text += "Att_type: ";
        text += "List(" + std::to_string((*_att_type).size()) + ")";
        first = false;
    }
    if (isset.att_value && _att_value.has_value()) {
        text += (first ? "" : ", ");
        text += "Att_value: ";
        text += "List(" + std::to_string((*_att_value).size()) + ")";
        first = false;
    }
    if (isset.name_hk && _name_hk.has_value()) {
        text += (first ? "" : ", ");
        text += "Name_hk: ";
        text += (*_name_hk);
        first = false;
    }
    if (isset.name_en && _name_en.has_value()) {
        text += (first ? "" : ", ");
        text += "Name_en: ";
        text += (*_name_en);
        first = false;
    }
    if (isset.desc_hk && _desc_hk.has_value()) {
        text += (first ? "" : ", ");
        text += "Desc_hk: ";
        text += (*_desc_hk);
        first = false;
    }
    if (isset.desc_en && _desc_en.has_value()) {
        text += (first ? "" : ", ");
        text += "Desc_en: ";
        text += (*_desc_en);
        first = false;
    }
    return text + ")";
}

void ItemConfig::Read(CompactReader& iprot) {
    DepthGuard<CompactReader> guard(iprot);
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
                return iprot.Skip(field.type);
        }
    });
}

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
    oprot.WriteFieldStop();
    oprot.WriteStructEnd();
}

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
    nlohmann::json json = nlohmann::json::object();
    if (isset.id) json["id"] = _id;
    if (isset.name && _name.has_value()) json["name"] = (*_name);
    if (isset.icon && _icon.has_value()) json["icon"] = (*_icon);
    if (isset.desc && _desc.has_value()) json["desc"] = (*_desc);
    if (isset.type) json["type"] = _type;
    if (isset.sub_type) json["sub_type"] = _sub_type;
    if (isset.quality) json["quality"] = _quality;
    if (isset.level) json["level"] = _level;
    if (isset.res_str && _res_str.has_value()) json["res_str"] = (*_res_str);
    if (isset.att_type && _att_type.has_value()) json["att_type"] = (*_att_type);
    if (isset.att_value && _att_value.has_value()) json["att_value"] = (*_att_value);
    if (isset.name_hk && _name_hk.has_value()) json["name_hk"] = (*_name_hk);
    if (isset.name_en && _name_en.has_value()) json["name_en"] = (*_name_en);
    if (isset.desc_hk && _desc_hk.has_value()) json["desc_hk"] = (*_desc_hk);
    if (isset.desc_en && _desc_en.has_value()) json["desc_en"] = (*_desc_en);
    return json;
}

void ItemConfig::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::invalid_argument("a row must be a JSON object");
    for (const auto& [key, value] : json.items()) {
        if (key == "id") {
            SetId(value.get<int32_t>());
        } else if (key == "name") {
            SetName(value.get<std::string>());
        } else if (key == "icon") {
            SetIcon(value.get<std::string>());
        } else if (key == "desc") {
            SetDesc(value.get<std::string>());
        } else if (key == "type") {
            SetType(value.get<int32_t>());
        } else if (key == "sub_type") {
            SetSub_type(value.get<int32_t>());
        } else if (key == "quality") {
            SetQuality(value.get<int32_t>());
        } else if (key == "level") {
            SetLevel(value.get<int32_t>());
        } else if (key == "res_str") {
            SetRes_str(value.get<std::string>());
        } else if (key == "att_type") {
            SetAtt_type(value.get<std::vector<int32_t>>());
        } else if (key == "att_value") {
            SetAtt_value(value.get<std::vector<int32_t>>());
        } else if (key == "name_hk") {
            SetName_hk(value.get<std::string>());
        } else if (key == "name_en") {
            SetName_en(value.get<std::string>());
        } else if (key == "desc_hk") {
            SetDesc_hk(value.get<std::string>());
        } else if (key == "desc_en") {
            SetDesc_en(value.get<std::string>());
        } else {
            throw std::invalid_argument("unknown field " + key + " of ItemConfig");
        }
    }
}
