#include "tables/SceneConfig.h"

#include <stdexcept>

#include "tables/DepthGuard.h"
#include "tables/ProtocolError.h"
#include "tables/RecordFields.h"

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
    ReadStruct(iprot, [&](const FieldHeader& field) {
        switch (field.id) {
            case 1:
                return ReadField(iprot, field, _id, isset.id);
            case 2:
                return ReadField(iprot, field, _name, isset.name);
            case 3:
                return ReadField(iprot, field, _map_id, isset.map_id);
            case 4:
                return ReadField(iprot, field, _type, isset.type);
            case 5:
                return ReadField(iprot, field, _min_weapon, isset.min_weapon);
            case 6:
                return ReadField(iprot, field, _max_weapon, isset.max_weapon);
            case 7:
                return ReadField(iprot, field, _min_people, isset.min_people);
            case 8:
                return ReadField(iprot, field, _max_people, isset.max_people);
            case 9:
                return ReadField(iprot, field, _min_food, isset.min_food);
            case 10:
                return ReadField(iprot, field, _max_food, isset.max_food);
            case 11:
                return ReadField(iprot, field, _min_metal, isset.min_metal);
            case 12:
                return ReadField(iprot, field, _max_metal, isset.max_metal);
            case 13:
                return ReadField(iprot, field, _name_hk, isset.name_hk);
            case 14:
                return ReadField(iprot, field, _name_en, isset.name_en);
            case 15:
                return ReadField(iprot, field, _danger, isset.danger);
            default:
                return iprot.Skip(field.type);
        }
    });
}

void SceneConfig::Write(CompactWriter& oprot) const {
    DepthGuard<CompactWriter> guard(oprot);
    oprot.WriteStructBegin("SceneConfig");
    WriteField(oprot, "id", 1, _id, isset.id);
    WriteField(oprot, "name", 2, _name, isset.name);
    WriteField(oprot, "map_id", 3, _map_id, isset.map_id);
    WriteField(oprot, "type", 4, _type, isset.type);
    WriteField(oprot, "min_weapon", 5, _min_weapon, isset.min_weapon);
    WriteField(oprot, "max_weapon", 6, _max_weapon, isset.max_weapon);
    WriteField(oprot, "min_people", 7, _min_people, isset.min_people);
    WriteField(oprot, "max_people", 8, _max_people, isset.max_people);
    WriteField(oprot, "min_food", 9, _min_food, isset.min_food);
    WriteField(oprot, "max_food", 10, _max_food, isset.max_food);
    WriteField(oprot, "min_metal", 11, _min_metal, isset.min_metal);
    WriteField(oprot, "max_metal", 12, _max_metal, isset.max_metal);
    WriteField(oprot, "name_hk", 13, _name_hk, isset.name_hk);
    WriteField(oprot, "name_en", 14, _name_en, isset.name_en);
    WriteField(oprot, "danger", 15, _danger, isset.danger);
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
