#include "tables/HeroConfig.h"

#include <stdexcept>

#include "tables/DepthGuard.h"
#include "tables/ProtocolError.h"
#include "tables/RecordFields.h"

using namespace Communication;

std::string HeroConfig::ToString() const {
    std::string text = "HeroConfig(";
    text += ", ";
    text += "Id: ";
    text += std::to_string(_id);
    if (isset.name && _name.has_value()) {
        text += ", ";
        text += "Name: ";
        text += (*_name);
    }
    text += ", ";
    text += "Model: ";
    text += _model;
    if (isset.quality) {
        text += ", ";
        text += "Quality: ";
        text += std::to_string(_quality);
    }
    if (isset.att_value && _att_value.has_value()) {
        text += ", ";
        text += "Att_value: ";
        text += "List(" + std::to_string((*_att_value).size()) + ")";
    }
    if (isset.icon && _icon.has_value()) {
        text += ", ";
        text += "Icon: ";
        text += (*_icon);
    }
    if (isset.desc && _desc.has_value()) {
        text += ", ";
        text += "Desc: ";
        text += (*_desc);
    }
    if (isset.skill_list && _skill_list.has_value()) {
        text += ", ";
        text += "Skill_list: ";
        text += "List(" + std::to_string((*_skill_list).size()) + ")";
    }
    if (isset.type) {
        text += ", ";
        text += "Type: ";
        text += std::to_string(_type);
    }
    if (isset.buff_list && _buff_list.has_value()) {
        text += ", ";
        text += "Buff_list: ";
        text += "List(" + std::to_string((*_buff_list).size()) + ")";
    }
    if (isset.level) {
        text += ", ";
        text += "Level: ";
        text += std::to_string(_level);
    }
    if (isset.exp) {
        text += ", ";
        text += "Exp: ";
        text += std::to_string(_exp);
    }
    if (isset.gold) {
        text += ", ";
        text += "Gold: ";
        text += std::to_string(_gold);
    }
    if (isset.sub_type) {
        text += ", ";
        text += "Sub_type: ";
        text += std::to_string(_sub_type);
    }
    return text + ")";
}

void HeroConfig::Read(CompactReader& iprot) {
    DepthGuard<CompactReader> guard(iprot);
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
                return iprot.Skip(field.type);
        }
    });
    if (!isset_id) throw ProtocolError(ProtocolError::InvalidData, "");
    if (!isset_model) throw ProtocolError(ProtocolError::InvalidData, "");
}

void HeroConfig::Write(CompactWriter& oprot) const {
    DepthGuard<CompactWriter> guard(oprot);
    oprot.WriteStructBegin("HeroConfig");
    WriteField(oprot, "id", 1, _id);
    WriteField(oprot, "name", 2, _name, isset.name);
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
    oprot.WriteFieldStop();
    oprot.WriteStructEnd();
}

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

nlohmann::json HeroConfig::ToJson() const {
    nlohmann::json json = nlohmann::json::object();
    json["id"] = _id;
    if (isset.name && _name.has_value()) json["name"] = (*_name);
    json["model"] = _model;
    if (isset.quality) json["quality"] = _quality;
    if (isset.att_value && _att_value.has_value()) json["att_value"] = (*_att_value);
    if (isset.icon && _icon.has_value()) json["icon"] = (*_icon);
    if (isset.desc && _desc.has_value()) json["desc"] = (*_desc);
    if (isset.skill_list && _skill_list.has_value()) json["skill_list"] = (*_skill_list);
    if (isset.type) json["type"] = _type;
    if (isset.buff_list && _buff_list.has_value()) json["buff_list"] = (*_buff_list);
    if (isset.level) json["level"] = _level;
    if (isset.exp) json["exp"] = _exp;
    if (isset.gold) json["gold"] = _gold;
    if (isset.sub_type) json["sub_type"] = _sub_type;
    return json;
}

void HeroConfig::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::invalid_argument("a row must be a JSON object");
    if (!json.contains("id")) throw std::invalid_argument("required field id missing");
    if (!json.contains("model")) throw std::invalid_argument("required field model missing");
    for (const auto& [key, value] : json.items()) {
        if (key == "id") {
            _id = value.get<int32_t>();
        } else if (key == "name") {
            SetName(value.get<std::string>());
        } else if (key == "model") {
            _model = value.get<std::string>();
        } else if (key == "quality") {
            SetQuality(value.get<int32_t>());
        } else if (key == "att_value") {
            SetAtt_value(value.get<std::vector<int32_t>>());
        } else if (key == "icon") {
            SetIcon(value.get<std::string>());
        } else if (key == "desc") {
            SetDesc(value.get<std::string>());
        } else if (key == "skill_list") {
            SetSkill_list(value.get<std::vector<int32_t>>());
        } else if (key == "type") {
            SetType(value.get<int32_t>());
        } else if (key == "buff_list") {
            SetBuff_list(value.get<std::vector<int32_t>>());
        } else if (key == "level") {
            SetLevel(value.get<int32_t>());
        } else if (key == "exp") {
            SetExp(value.get<int32_t>());
        } else if (key == "gold") {
            SetGold(value.get<int32_t>());
        } else if (key == "sub_type") {
            SetSub_type(value.get<int32_t>());
        } else {
            throw std::invalid_argument("unknown field " + key + " of HeroConfig");
        }
    }
}
