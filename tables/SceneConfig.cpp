#include "tables/SceneConfig.h"

#include <stdexcept>

#include "tables/DepthGuard.h"
#include "tables/ProtocolError.h"

using namespace Communication;

std::string SceneConfig::ToString() const {
    std::string text = "SceneConfig(";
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
    if (isset.map_id) {
        text += (first ? "" : ", ");
        text += "Map_id: ";
        text += std::to_string(_map_id);
        first = false;
    }
    if (isset.type) {
        text += (first ? "" : ", ");
        text += "Type: ";
        text += std::to_string(_type);
        first = false;
    }
    if (isset.min_weapon) {
        text += (first ? "" : ", ");
        text += "Min_weapon: ";
        text += std::to_string(_min_weapon);
        first = false;
    }
    if (isset.max_weapon) {
        text += (first ? "" : ", ");
        text += "Max_weapon: ";
        text += std::to_string(_max_weapon);
        first = false;
    }
    if (isset.min_people) {
        text += (first ? "" : ", ");
        text += "Min_people: ";
        text += std::to_string(_min_people);
        first = false;
    }
    if (isset.max_people) {
        text += (first ? "" : ", ");
        text += "Max_people: ";
        text += std::to_string(_max_people);
        first = false;
    }
    if (isset.min_food) {
        text += (first ? "" : ", ");
        text += "Min_food: ";
        text += std::to_string(_min_food);
        first = false;
    }
    if (isset.max_food) {
        text += (first ? "" : ", ");
        text += "Max_food: ";
        text += std::to_string(_max_food);
        first = false;
    }
    if (isset.min_metal) {
        text += (first ? "" : ", ");
        text += "Min_metal: ";
        text += std::to_string(_min_metal);
        first = false;
    }
    if (isset.max_metal) {
        text += (first ? "" : ", ");
        text += "Max_metal: ";
        text += std::to_string(_max_metal);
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
    if (isset.danger) {
        text += (first ? "" : ", ");
        text += "Danger: ";
        text += std::to_string(_danger);
        first = false;
    }
    return text + ")";
}

void SceneConfig::Read(CompactReader& iprot) {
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
                if (field.type == ThriftType::I32) {
                    SetMap_id(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 4:
                if (field.type == ThriftType::I32) {
                    SetType(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 5:
                if (field.type == ThriftType::I32) {
                    SetMin_weapon(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 6:
                if (field.type == ThriftType::I32) {
                    SetMax_weapon(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 7:
                if (field.type == ThriftType::I32) {
                    SetMin_people(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 8:
                if (field.type == ThriftType::I32) {
                    SetMax_people(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 9:
                if (field.type == ThriftType::I32) {
                    SetMin_food(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 10:
                if (field.type == ThriftType::I32) {
                    SetMax_food(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 11:
                if (field.type == ThriftType::I32) {
                    SetMin_metal(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 12:
                if (field.type == ThriftType::I32) {
                    SetMax_metal(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 13:
                if (field.type == ThriftType::String) {
                    SetName_hk(iprot.ReadString());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 14:
                if (field.type == ThriftType::String) {
                    SetName_en(iprot.ReadString());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 15:
                if (field.type == ThriftType::I32) {
                    SetDanger(iprot.ReadI32());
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

void SceneConfig::Write(CompactWriter& oprot) const {
    DepthGuard<CompactWriter> guard(oprot);
    oprot.WriteStructBegin("SceneConfig");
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
    if (isset.map_id) {
        oprot.WriteFieldBegin("map_id", ThriftType::I32, 3);
        oprot.WriteI32(_map_id);
        oprot.WriteFieldEnd();
    }
    if (isset.type) {
        oprot.WriteFieldBegin("type", ThriftType::I32, 4);
        oprot.WriteI32(_type);
        oprot.WriteFieldEnd();
    }
    if (isset.min_weapon) {
        oprot.WriteFieldBegin("min_weapon", ThriftType::I32, 5);
        oprot.WriteI32(_min_weapon);
        oprot.WriteFieldEnd();
    }
    if (isset.max_weapon) {
        oprot.WriteFieldBegin("max_weapon", ThriftType::I32, 6);
        oprot.WriteI32(_max_weapon);
        oprot.WriteFieldEnd();
    }
    if (isset.min_people) {
        oprot.WriteFieldBegin("min_people", ThriftType::I32, 7);
        oprot.WriteI32(_min_people);
        oprot.WriteFieldEnd();
    }
    if (isset.max_people) {
        oprot.WriteFieldBegin("max_people", ThriftType::I32, 8);
        oprot.WriteI32(_max_people);
        oprot.WriteFieldEnd();
    }
    if (isset.min_food) {
        oprot.WriteFieldBegin("min_food", ThriftType::I32, 9);
        oprot.WriteI32(_min_food);
        oprot.WriteFieldEnd();
    }
    if (isset.max_food) {
        oprot.WriteFieldBegin("max_food", ThriftType::I32, 10);
        oprot.WriteI32(_max_food);
        oprot.WriteFieldEnd();
    }
    if (isset.min_metal) {
        oprot.WriteFieldBegin("min_metal", ThriftType::I32, 11);
        oprot.WriteI32(_min_metal);
        oprot.WriteFieldEnd();
    }
    if (isset.max_metal) {
        oprot.WriteFieldBegin("max_metal", ThriftType::I32, 12);
        oprot.WriteI32(_max_metal);
        oprot.WriteFieldEnd();
    }
    if (isset.name_hk && _name_hk.has_value()) {
        oprot.WriteFieldBegin("name_hk", ThriftType::String, 13);
        oprot.WriteString((*_name_hk));
        oprot.WriteFieldEnd();
    }
    if (isset.name_en && _name_en.has_value()) {
        oprot.WriteFieldBegin("name_en", ThriftType::String, 14);
        oprot.WriteString((*_name_en));
        oprot.WriteFieldEnd();
    }
    if (isset.danger) {
        oprot.WriteFieldBegin("danger", ThriftType::I32, 15);
        oprot.WriteI32(_danger);
        oprot.WriteFieldEnd();
    }
    oprot.WriteFieldStop();
    oprot.WriteStructEnd();
}

const std::vector<FieldInfo>& SceneConfig::Schema() {
    static const std::vector<FieldInfo> kSchema = {
        {1, "id", FieldKind::I32, false},          {2, "name", FieldKind::String, false},
        {3, "map_id", FieldKind::I32, false},      {4, "type", FieldKind::I32, false},
        {5, "min_weapon", FieldKind::I32, false},  {6, "max_weapon", FieldKind::I32, false},
        {7, "min_people", FieldKind::I32, false},  {8, "max_people", FieldKind::I32, false},
        {9, "min_food", FieldKind::I32, false},    {10, "max_food", FieldKind::I32, false},
        {11, "min_metal", FieldKind::I32, false},  {12, "max_metal", FieldKind::I32, false},
        {13, "name_hk", FieldKind::String, false}, {14, "name_en", FieldKind::String, false},
        {15, "danger", FieldKind::I32, false},
    };
    return kSchema;
}

nlohmann::json SceneConfig::ToJson() const {
    nlohmann::json json = nlohmann::json::object();
    if (isset.id) json["id"] = _id;
    if (isset.name && _name.has_value()) json["name"] = (*_name);
    if (isset.map_id) json["map_id"] = _map_id;
    if (isset.type) json["type"] = _type;
    if (isset.min_weapon) json["min_weapon"] = _min_weapon;
    if (isset.max_weapon) json["max_weapon"] = _max_weapon;
    if (isset.min_people) json["min_people"] = _min_people;
    if (isset.max_people) json["max_people"] = _max_people;
    if (isset.min_food) json["min_food"] = _min_food;
    if (isset.max_food) json["max_food"] = _max_food;
    if (isset.min_metal) json["min_metal"] = _min_metal;
    if (isset.max_metal) json["max_metal"] = _max_metal;
    if (isset.name_hk && _name_hk.has_value()) json["name_hk"] = (*_name_hk);
    if (isset.name_en && _name_en.has_value()) json["name_en"] = (*_name_en);
    if (isset.danger) json["danger"] = _danger;
    return json;
}

void SceneConfig::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::invalid_argument("a row must be a JSON object");
    for (const auto& [key, value] : json.items()) {
        if (key == "id") {
            SetId(value.get<int32_t>());
        } else if (key == "name") {
            SetName(value.get<std::string>());
        } else if (key == "map_id") {
            SetMap_id(value.get<int32_t>());
        } else if (key == "type") {
            SetType(value.get<int32_t>());
        } else if (key == "min_weapon") {
            SetMin_weapon(value.get<int32_t>());
        } else if (key == "max_weapon") {
            SetMax_weapon(value.get<int32_t>());
        } else if (key == "min_people") {
            SetMin_people(value.get<int32_t>());
        } else if (key == "max_people") {
            SetMax_people(value.get<int32_t>());
        } else if (key == "min_food") {
            SetMin_food(value.get<int32_t>());
        } else if (key == "max_food") {
            SetMax_food(value.get<int32_t>());
        } else if (key == "min_metal") {
            SetMin_metal(value.get<int32_t>());
        } else if (key == "max_metal") {
            SetMax_metal(value.get<int32_t>());
        } else if (key == "name_hk") {
            SetName_hk(value.get<std::string>());
        } else if (key == "name_en") {
            SetName_en(value.get<std::string>());
        } else if (key == "danger") {
            SetDanger(value.get<int32_t>());
        } else {
            throw std::invalid_argument("unknown field " + key + " of SceneConfig");
        }
    }
}
