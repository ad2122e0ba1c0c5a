#include "tables/HeroConfig.h"

#include <stdexcept>

#include "tables/DepthGuard.h"
#include "tables/ProtocolError.h"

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
                    SetName(iprot.ReadString());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 3:
                if (field.type == ThriftType::String) {
                    _model = iprot.ReadString();
                    isset_model = true;
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 4:
                if (field.type == ThriftType::I32) {
                    SetQuality(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 5:
                if (field.type == ThriftType::List) {
                    _att_value.emplace();
                    isset.att_value = true;
                    ListHeader list = iprot.ReadListBegin();
                    for (int32_t i = 0; i < list.count; ++i) _att_value->push_back(iprot.ReadI32());
                    iprot.ReadListEnd();
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 6:
                if (field.type == ThriftType::String) {
                    SetIcon(iprot.ReadString());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 7:
                if (field.type == ThriftType::String) {
                    SetDesc(iprot.ReadString());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 8:
                if (field.type == ThriftType::List) {
                    _skill_list.emplace();
                    isset.skill_list = true;
                    ListHeader list = iprot.ReadListBegin();
                    for (int32_t i = 0; i < list.count; ++i) _skill_list->push_back(iprot.ReadI32());
                    iprot.ReadListEnd();
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 9:
                if (field.type == ThriftType::I32) {
                    SetType(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 10:
                if (field.type == ThriftType::List) {
                    _buff_list.emplace();
                    isset.buff_list = true;
                    ListHeader list = iprot.ReadListBegin();
                    for (int32_t i = 0; i < list.count; ++i) _buff_list->push_back(iprot.ReadI32());
                    iprot.ReadListEnd();
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 11:
                if (field.type == ThriftType::I32) {
                    SetLevel(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 12:
                if (field.type == ThriftType::I32) {
                    SetExp(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 13:
                if (field.type == ThriftType::I32) {
                    SetGold(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 14:
                if (field.type == ThriftType::I32) {
                    SetSub_type(iprot.ReadI32());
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
    if (!isset_model) throw ProtocolError(ProtocolError::InvalidData, "");
}

void HeroConfig::Write(CompactWriter& oprot) const {
    DepthGuard<CompactWriter> guard(oprot);
    oprot.WriteStructBegin("HeroConfig");
    oprot.WriteFieldBegin("id", ThriftType::I32, 1);
    oprot.WriteI32(_id);
    oprot.WriteFieldEnd();
    if (isset.name && _name.has_value()) {
        oprot.WriteFieldBegin("name", ThriftType::String, 2);
        oprot.WriteString((*_name));
        oprot.WriteFieldEnd();
    }
    oprot.WriteFieldBegin("model", ThriftType::String, 3);
    oprot.WriteString(_model);
    oprot.WriteFieldEnd();
    if (isset.quality) {
        oprot.WriteFieldBegin("quality", ThriftType::I32, 4);
        oprot.WriteI32(_quality);
        oprot.WriteFieldEnd();
    }
    if (isset.att_value && _att_value.has_value()) {
        oprot.WriteFieldBegin("att_value", ThriftType::List, 5);
        oprot.WriteListBegin(ThriftType::I32, static_cast<int32_t>((*_att_value).size()));
        for (const auto& element : (*_att_value)) oprot.WriteI32(element);
        oprot.WriteListEnd();
        oprot.WriteFieldEnd();
    }
    if (isset.icon && _icon.has_value()) {
        oprot.WriteFieldBegin("icon", ThriftType::String, 6);
        oprot.WriteString((*_icon));
        oprot.WriteFieldEnd();
    }
    if (isset.desc && _desc.has_value()) {
        oprot.WriteFieldBegin("desc", ThriftType::String, 7);
        oprot.WriteString((*_desc));
        oprot.WriteFieldEnd();
    }
    if (isset.skill_list && _skill_list.has_value()) {
        oprot.WriteFieldBegin("skill_list", ThriftType::List, 8);
        oprot.WriteListBegin(ThriftType::I32, static_cast<int32_t>((*_skill_list).size()));
        for (const auto& element : (*_skill_list)) oprot.WriteI32(element);
        oprot.WriteListEnd();
        oprot.WriteFieldEnd();
    }
    if (isset.type) {
        oprot.WriteFieldBegin("type", ThriftType::I32, 9);
        oprot.WriteI32(_type);
        oprot.WriteFieldEnd();
    }
    if (isset.buff_list && _buff_list.has_value()) {
        oprot.WriteFieldBegin("buff_list", ThriftType::List, 10);
        oprot.WriteListBegin(ThriftType::I32, static_cast<int32_t>((*_buff_list).size()));
        for (const auto& element : (*_buff_list)) oprot.WriteI32(element);
        oprot.WriteListEnd();
        oprot.WriteFieldEnd();
    }
    if (isset.level) {
        oprot.WriteFieldBegin("level", ThriftType::I32, 11);
        oprot.WriteI32(_level);
        oprot.WriteFieldEnd();
    }
    if (isset.exp) {
        oprot.WriteFieldBegin("exp", ThriftType::I32, 12);
        oprot.WriteI32(_exp);
        oprot.WriteFieldEnd();
    }
    if (isset.gold) {
        oprot.WriteFieldBegin("gold", ThriftType::I32, 13);
        oprot.WriteI32(_gold);
        oprot.WriteFieldEnd();
    }
    if (isset.sub_type) {
        oprot.WriteFieldBegin("sub_type", ThriftType::I32, 14);
        oprot.WriteI32(_sub_type);
        oprot.WriteFieldEnd();
    }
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
