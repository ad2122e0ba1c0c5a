#include "tables/MapConfig.h"

#include <stdexcept>

#include "tables/DepthGuard.h"
#include "tables/ProtocolError.h"

using namespace Communication;

std::string MapConfig::ToString() const {
    std::string text = "MapConfig(";
    text += ", ";
    text += "Id: ";
    text += std::to_string(_id);
    if (isset.name && _name.has_value()) {
        text += ", ";
        text += "Name: ";
        text += (*_name);
    }
    if (isset.res_loc && _res_loc.has_value()) {
        text += ", ";
        text += "Res_loc: ";
        text += (*_res_loc);
    }
    if (isset.monster_id && _monster_id.has_value()) {
        text += ", ";
        text += "Monster_id: ";
        text += "List(" + std::to_string((*_monster_id).size()) + ")";
    }
    if (isset.item1_id && _item1_id.has_value()) {
        text += ", ";
        text += "Item1_id: ";
        text += "List(" + std::to_string((*_item1_id).size()) + ")";
    }
    if (isset.item2_id && _item2_id.has_value()) {
        text += ", ";
        text += "Item2_id: ";
        text += "List(" + std::to_string((*_item2_id).size()) + ")";
    }
    if (isset.width) {
        text += ", ";
        text += "Width: ";
        text += std::to_string(_width);
    }
    if (isset.height) {
        text += ", ";
        text += "Height: ";
        text += std::to_string(_height);
    }
    return text + ")";
}

void MapConfig::Read(CompactReader& iprot) {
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
                    SetName(iprot.ReadString());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 3:
                if (field.type == ThriftType::String) {
                    SetRes_loc(iprot.ReadString());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 4:
                if (field.type == ThriftType::List) {
                    _monster_id.emplace();
                    isset.monster_id = true;
                    ListHeader list = iprot.ReadListBegin();
                    for (int32_t i = 0; i < list.count; ++i) _monster_id->push_back(iprot.ReadI32());
                    iprot.ReadListEnd();
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 5:
                if (field.type == ThriftType::List) {
                    _item1_id.emplace();
                    isset.item1_id = true;
                    ListHeader list = iprot.ReadListBegin();
                    for (int32_t i = 0; i < list.count; ++i) _item1_id->push_back(iprot.ReadI32());
                    iprot.ReadListEnd();
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 6:
                if (field.type == ThriftType::List) {
                    _item2_id.emplace();
                    isset.item2_id = true;
                    ListHeader list = iprot.ReadListBegin();
                    for (int32_t i = 0; i < list.count; ++i) _item2_id->push_back(iprot.ReadI32());
                    iprot.ReadListEnd();
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 7:
                if (field.type == ThriftType::I32) {
                    SetWidth(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 8:
                if (field.type == ThriftType::I32) {
                    SetHeight(iprot.ReadI32());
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

void MapConfig::Write(CompactWriter& oprot) const {
    DepthGuard<CompactWriter> guard(oprot);
    oprot.WriteStructBegin("MapConfig");
    oprot.WriteFieldBegin("id", ThriftType::I32, 1);
    oprot.WriteI32(_id);
    oprot.WriteFieldEnd();
    if (isset.name && _name.has_value()) {
        oprot.WriteFieldBegin("name", ThriftType::String, 2);
        oprot.WriteString((*_name));
        oprot.WriteFieldEnd();
    }
    if (isset.res_loc && _res_loc.has_value()) {
        oprot.WriteFieldBegin("res_loc", ThriftType::String, 3);
        oprot.WriteString((*_res_loc));
        oprot.WriteFieldEnd();
    }
    if (isset.monster_id && _monster_id.has_value()) {
        oprot.WriteFieldBegin("monster_id", ThriftType::List, 4);
        oprot.WriteListBegin(ThriftType::I32, static_cast<int32_t>((*_monster_id).size()));
        for (const auto& element : (*_monster_id)) oprot.WriteI32(element);
        oprot.WriteListEnd();
        oprot.WriteFieldEnd();
    }
    if (isset.item1_id && _item1_id.has_value()) {
        oprot.WriteFieldBegin("item1_id", ThriftType::List, 5);
        oprot.WriteListBegin(ThriftType::I32, static_cast<int32_t>((*_item1_id).size()));
        for (const auto& element : (*_item1_id)) oprot.WriteI32(element);
        oprot.WriteListEnd();
        oprot.WriteFieldEnd();
    }
    if (isset.item2_id && _item2_id.has_value()) {
        oprot.WriteFieldBegin("item2_id", ThriftType::List, 6);
        oprot.WriteListBegin(ThriftType::I32, static_cast<int32_t>((*_item2_id).size()));
        for (const auto& element : (*_item2_id)) oprot.WriteI32(element);
        oprot.WriteListEnd();
        oprot.WriteFieldEnd();
    }
    if (isset.width) {
        oprot.WriteFieldBegin("width", ThriftType::I32, 7);
        oprot.WriteI32(_width);
        oprot.WriteFieldEnd();
    }
    if (isset.height) {
        oprot.WriteFieldBegin("height", ThriftType::I32, 8);
        oprot.WriteI32(_height);
        oprot.WriteFieldEnd();
    }
    oprot.WriteFieldStop();
    oprot.WriteStructEnd();
}

const std::vector<FieldInfo>& MapConfig::Schema() {
    static const std::vector<FieldInfo> kSchema = {
        {1, "id", FieldKind::I32, true},
        {2, "name", FieldKind::String, false},
        {3, "res_loc", FieldKind::String, false},
        {4, "monster_id", FieldKind::I32List, false},
        {5, "item1_id", FieldKind::I32List, false},
        {6, "item2_id", FieldKind::I32List, false},
        {7, "width", FieldKind::I32, false},
        {8, "height", FieldKind::I32, false},
    };
    return kSchema;
}

nlohmann::json MapConfig::ToJson() const {
    nlohmann::json json = nlohmann::json::object();
    json["id"] = _id;
    if (isset.name && _name.has_value()) json["name"] = (*_name);
    if (isset.res_loc && _res_loc.has_value()) json["res_loc"] = (*_res_loc);
    if (isset.monster_id && _monster_id.has_value()) json["monster_id"] = (*_monster_id);
    if (isset.item1_id && _item1_id.has_value()) json["item1_id"] = (*_item1_id);
    if (isset.item2_id && _item2_id.has_value()) json["item2_id"] = (*_item2_id);
    if (isset.width) json["width"] = _width;
    if (isset.height) json["height"] = _height;
    return json;
}

void MapConfig::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::invalid_argument("a row must be a JSON object");
    if (!json.contains("id")) throw std::invalid_argument("required field id missing");
    for (const auto& [key, value] : json.items()) {
        if (key == "id") {
            _id = value.get<int32_t>();
        } else if (key == "name") {
            SetName(value.get<std::string>());
        } else if (key == "res_loc") {
            SetRes_loc(value.get<std::string>());
        } else if (key == "monster_id") {
            SetMonster_id(value.get<std::vector<int32_t>>());
        } else if (key == "item1_id") {
            SetItem1_id(value.get<std::vector<int32_t>>());
        } else if (key == "item2_id") {
            SetItem2_id(value.get<std::vector<int32_t>>());
        } else if (key == "width") {
            SetWidth(value.get<int32_t>());
        } else if (key == "height") {
            SetHeight(value.get<int32_t>());
        } else {
            throw std::invalid_argument("unknown field " + key + " of MapConfig");
        }
    }
}
