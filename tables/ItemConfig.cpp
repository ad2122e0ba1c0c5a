#include "tables/ItemConfig.h"

#include <stdexcept>

#include "tables/DepthGuard.h"
#include "tables/ProtocolError.h"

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
                    SetName(iprot.ReadString());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 3:
                if (field.type == ThriftType::String) {
                    SetIcon(iprot.ReadString());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 4:
                if (field.type == ThriftType::String) {
                    SetDesc(iprot.ReadString());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 5:
                if (field.type == ThriftType::I32) {
                    SetType(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 6:
                if (field.type == ThriftType::I32) {
                    SetSub_type(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 7:
                if (field.type == ThriftType::I32) {
                    SetQuality(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 8:
                if (field.type == ThriftType::I32) {
                    SetLevel(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 9:
                if (field.type == ThriftType::String) {
                    SetRes_str(iprot.ReadString());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 10:
                if (field.type == ThriftType::List) {
                    _att_type.emplace();
                    isset.att_type = true;
                    ListHeader list = iprot.ReadListBegin();
                    for (int32_t i = 0; i < list.count; ++i) _att_type->push_back(iprot.ReadI32());
                    iprot.ReadListEnd();
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 11:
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
            case 12:
                if (field.type == ThriftType::String) {
                    SetName_hk(iprot.ReadString());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 13:
                if (field.type == ThriftType::String) {
                    SetName_en(iprot.ReadString());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 14:
                if (field.type == ThriftType::String) {
                    SetDesc_hk(iprot.ReadString());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 15:
                if (field.type == ThriftType::String) {
                    SetDesc_en(iprot.ReadString());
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

void ItemConfig::Write(CompactWriter& oprot) const {
    DepthGuard<CompactWriter> guard(oprot);
    oprot.WriteStructBegin("ItemConfig");
    if (isset.id) {
        oprot.WriteFieldBegin("id", ThriftType::I32, 1);
        oprot.WriteI32(_id);
        oprot.WriteFieldEnd();
    }
    if (isset.name && _name.has_value()) {
        oprot.WriteFieldBegin("name", ThriftType::String, 2);
        oprot.WriteString((*_name));
        oprot.WriteFieldEnd();
    }
    if (isset.icon && _icon.has_value()) {
        oprot.WriteFieldBegin("icon", ThriftType::String, 3);
        oprot.WriteString((*_icon));
        oprot.WriteFieldEnd();
    }
    if (isset.desc && _desc.has_value()) {
        oprot.WriteFieldBegin("desc", ThriftType::String, 4);
        oprot.WriteString((*_desc));
        oprot.WriteFieldEnd();
    }
    if (isset.type) {
        oprot.WriteFieldBegin("type", ThriftType::I32, 5);
        oprot.WriteI32(_type);
        oprot.WriteFieldEnd();
    }
    if (isset.sub_type) {
        oprot.WriteFieldBegin("sub_type", ThriftType::I32, 6);
        oprot.WriteI32(_sub_type);
        oprot.WriteFieldEnd();
    }
    if (isset.quality) {
        oprot.WriteFieldBegin("quality", ThriftType::I32, 7);
        oprot.WriteI32(_quality);
        oprot.WriteFieldEnd();
    }
    if (isset.level) {
        oprot.WriteFieldBegin("level", ThriftType::I32, 8);
        oprot.WriteI32(_level);
        oprot.WriteFieldEnd();
    }
    if (isset.res_str && _res_str.has_value()) {
        oprot.WriteFieldBegin("res_str", ThriftType::String, 9);
        oprot.WriteString((*_res_str));
        oprot.WriteFieldEnd();
    }
    if (isset.att_type && _att_type.has_value()) {
        oprot.WriteFieldBegin("att_type", ThriftType::List, 10);
        oprot.WriteListBegin(ThriftType::I32, static_cast<int32_t>((*_att_type).size()));
        for (const auto& element : (*_att_type)) oprot.WriteI32(element);
        oprot.WriteListEnd();
        oprot.WriteFieldEnd();
    }
    if (isset.att_value && _att_value.has_value()) {
        oprot.WriteFieldBegin("att_value", ThriftType::List, 11);
        oprot.WriteListBegin(ThriftType::I32, static_cast<int32_t>((*_att_value).size()));
        for (const auto& element : (*_att_value)) oprot.WriteI32(element);
        oprot.WriteListEnd();
        oprot.WriteFieldEnd();
    }
    if (isset.name_hk && _name_hk.has_value()) {
        oprot.WriteFieldBegin("name_hk", ThriftType::String, 12);
        oprot.WriteString((*_name_hk));
        oprot.WriteFieldEnd();
    }
    if (isset.name_en && _name_en.has_value()) {
        oprot.WriteFieldBegin("name_en", ThriftType::String, 13);
        oprot.WriteString((*_name_en));
        oprot.WriteFieldEnd();
    }
    if (isset.desc_hk && _desc_hk.has_value()) {
        oprot.WriteFieldBegin("desc_hk", ThriftType::String, 14);
        oprot.WriteString((*_desc_hk));
        oprot.WriteFieldEnd();
    }
    if (isset.desc_en && _desc_en.has_value()) {
        oprot.WriteFieldBegin("desc_en", ThriftType::String, 15);
        oprot.WriteString((*_desc_en));
        oprot.WriteFieldEnd();
    }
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
