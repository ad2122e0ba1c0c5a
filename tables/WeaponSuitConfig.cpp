#include "tables/WeaponSuitConfig.h"

#include <stdexcept>

#include "tables/DepthGuard.h"
#include "tables/ProtocolError.h"
#include "tables/RecordFields.h"

using namespace Communication;

std::string WeaponSuitConfig::ToString() const {
    std::string text = "WeaponSuitConfig(";
    bool first = true;
    if (isset.id) {
        text += (first ? "" : ", ");
        text += "Id: ";
        text += std::to_string(_id);
        first = false;
    }
    if (isset.nameid) {
        text += (first ? "" : ", ");
        text += "Nameid: ";
        text += std::to_string(_nameid);
        first = false;
    }
    if (isset.decid) {
        text += (first ? "" : ", ");
        text += "Decid: ";
        text += std::to_string(_decid);
        first = false;
    }
    if (isset.weapon_id && _weapon_id.has_value()) {
        text += (first ? "" : ", ");
        text += "Weapon_id: ";
        text += "List(" + std::to_string((*_weapon_id).size()) + ")";
        first = false;
    }
    if (isset.need_num && _need_num.has_value()) {
        text += (first ? "" : ", ");
        text += "Need_num: ";
        text += "List(" + std::to_string((*_need_num).size()) + ")";
        first = false;
    }
    if (isset.up_type && _up_type.has_value()) {
        text += (first ? "" : ", ");
        text += "Up_type: ";
        text += "List(" + std::to_string((*_up_type).size()) + ")";
        first = false;
    }
    if (isset.up_value && _up_value.has_value()) {
        text += (first ? "" : ", ");
        text += "Up_value: ";
        text += "List(" + std::to_string((*_up_value).size()) + ")";
        first = false;
    }
    if (isset.up_value_pct && _up_value_pct.has_value()) {
        text += (first ? "" : ", ");
        text += "Up_value_pct: ";
        text += "List(" + std::to_string((*_up_value_pct).size()) + ")";
        first = false;
    }
    return text + ")";
}

void WeaponSuitConfig::Read(CompactReader& iprot) {
    DepthGuard<CompactReader> guard(iprot);
    ReadStruct(iprot, [&](const FieldHeader& field) {
        switch (field.id) {
            case 1:
                return ReadField(iprot, field, _id, isset.id);
            case 2:
                return ReadField(iprot, field, _nameid, isset.nameid);
            case 3:
                return ReadField(iprot, field, _decid, isset.decid);
            case 4:
                return ReadField(iprot, field, _weapon_id, isset.weapon_id);
            case 5:
                return ReadField(iprot, field, _need_num, isset.need_num);
            case 7:
                return ReadField(iprot, field, _up_type, isset.up_type);
            case 8:
                return ReadField(iprot, field, _up_value, isset.up_value);
            case 9:
                return ReadField(iprot, field, _up_value_pct, isset.up_value_pct);
            default:
                return iprot.Skip(field.type);
        }
    });
}

void WeaponSuitConfig::Write(CompactWriter& oprot) const {
    DepthGuard<CompactWriter> guard(oprot);
    oprot.WriteStructBegin("WeaponSuitConfig");
    WriteField(oprot, "id", 1, _id, isset.id);
    WriteField(oprot, "nameid", 2, _nameid, isset.nameid);
    WriteField(oprot, "decid", 3, _decid, isset.decid);
    WriteField(oprot, "weapon_id", 4, _weapon_id, isset.weapon_id);
    WriteField(oprot, "need_num", 5, _need_num, isset.need_num);
    WriteField(oprot, "up_type", 7, _up_type, isset.up_type);
    WriteField(oprot, "up_value", 8, _up_value, isset.up_value);
    WriteField(oprot, "up_value_pct", 9, _up_value_pct, isset.up_value_pct);
    oprot.WriteFieldStop();
    oprot.WriteStructEnd();
}

const std::vector<FieldInfo>& WeaponSuitConfig::Schema() {
    static const std::vector<FieldInfo> kSchema = {
        {1, "id", FieldKind::I32, false},           {2, "nameid", FieldKind::I32, false},
        {3, "decid", FieldKind::I32, false},        {4, "weapon_id", FieldKind::I32List, false},
        {5, "need_num", FieldKind::I32List, false}, {7, "up_type", FieldKind::I32List, false},
        {8, "up_value", FieldKind::I32List, false}, {9, "up_value_pct", FieldKind::I32List, false},
    };
    return kSchema;
}

nlohmann::json WeaponSuitConfig::ToJson() const {
    nlohmann::json json = nlohmann::json::object();
    if (isset.id) json["id"] = _id;
    if (isset.nameid) json["nameid"] = _nameid;
    if (isset.decid) json["decid"] = _decid;
    if (isset.weapon_id && _weapon_id.has_value()) json["weapon_id"] = (*_weapon_id);
    if (isset.need_num && _need_num.has_value()) json["need_num"] = (*_need_num);
    if (isset.up_type && _up_type.has_value()) json["up_type"] = (*_up_type);
    if (isset.up_value && _up_value.has_value()) json["up_value"] = (*_up_value);
    if (isset.up_value_pct && _up_value_pct.has_value()) json["up_value_pct"] = (*_up_value_pct);
    return json;
}

void WeaponSuitConfig::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::invalid_argument("a row must be a JSON object");
    for (const auto& [key, value] : json.items()) {
        if (key == "id") {
            SetId(value.get<int32_t>());
        } else if (key == "nameid") {
            SetNameid(value.get<int32_t>());
        } else if (key == "decid") {
            SetDecid(value.get<int32_t>());
        } else if (key == "weapon_id") {
            SetWeapon_id(value.get<std::vector<int32_t>>());
        } else if (key == "need_num") {
            SetNeed_num(value.get<std::vector<int32_t>>());
        } else if (key == "up_type") {
            SetUp_type(value.get<std::vector<int32_t>>());
        } else if (key == "up_value") {
            SetUp_value(value.get<std::vector<int32_t>>());
        } else if (key == "up_value_pct") {
            SetUp_value_pct(value.get<std::vector<int32_t>>());
        } else {
            throw std::invalid_argument("unknown field " + key + " of WeaponSuitConfig");
        }
    }
}
