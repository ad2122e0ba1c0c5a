#include "tables/MapConfig.h"

#include <stdexcept>

#include "tables/DepthGuard.h"
#include "tables/ProtocolError.h"
#include "tables/RecordFields.h"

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
    ReadStruct(iprot, [&](const FieldHeader& field) {
        switch (field.id) {
            case 1:
                return ReadField(iprot, field, _id, isset_id);
            case 2:
                return ReadField(iprot, field, _name, isset.name);
            case 3:
                return ReadField(iprot, field, _res_loc, isset.res_loc);
            case 4:
                return ReadField(iprot, field, _monster_id, isset.monster_id);
            case 5:
                return ReadField(iprot, field, _item1_id, isset.item1_id);
            case 6:
                return ReadField(iprot, field, _item2_id, isset.item2_id);
            case 7:
                return ReadField(iprot, field, _width, isset.width);
            case 8:
                return ReadField(iprot, field, _height, isset.height);
            default:
                return iprot.Skip(field.type);
        }
    });
    if (!isset_id) throw ProtocolError(ProtocolError::InvalidData, "");
}

void MapConfig::Write(CompactWriter& oprot) const {
    DepthGuard<CompactWriter> guard(oprot);
    oprot.WriteStructBegin("MapConfig");
    WriteField(oprot, "id", 1, _id);
    WriteField(oprot, "name", 2, _name, isset.name);
    WriteField(oprot, "res_loc", 3, _res_loc, isset.res_loc);
    WriteField(oprot, "monster_id", 4, _monster_id, isset.monster_id);
    WriteField(oprot, "item1_id", 5, _item1_id, isset.item1_id);
    WriteField(oprot, "item2_id", 6, _item2_id, isset.item2_id);
    WriteField(oprot, "width", 7, _width, isset.width);
    WriteField(oprot, "height", 8, _height, isset.height);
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
