#include "tables/WeaponSuitConfig.h"

#include <stdexcept>

#include "tables/DepthGuard.h"
#include "tables/ProtocolError.h"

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
                if (field.type == ThriftType::I32) {
                    SetNameid(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 3:
                if (field.type == ThriftType::I32) {
                    SetDecid(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 4:
                if (field.type == ThriftType::List) {
                    _weapon_id.emplace();
                    isset.weapon_id = true;
                    ListHeader list = iprot.ReadListBegin();
                    for (int32_t i = 0; i < list.count; ++i) _weapon_id->push_back(iprot.ReadI32());
                    iprot.ReadListEnd();
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 5:
                if (field.type == ThriftType::List) {
                    _need_num.emplace();
                    isset.need_num = true;
                    ListHeader list = iprot.ReadListBegin();
                    for (int32_t i = 0; i < list.count; ++i) _need_num->push_back(iprot.ReadI32());
                    iprot.ReadListEnd();
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 7:
                if (field.type == ThriftType::List) {
                    _up_type.emplace();
                    isset.up_type = true;
                    ListHeader list = iprot.ReadListBegin();
                    for (int32_t i = 0; i < list.count; ++i) _up_type->push_back(iprot.ReadI32());
                    iprot.ReadListEnd();
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 8:
                if (field.type == ThriftType::List) {
                    _up_value.emplace();
                    isset.up_value = true;
                    ListHeader list = iprot.ReadListBegin();
                    for (int32_t i = 0; i < list.count; ++i) _up_value->push_back(iprot.ReadI32());
                    iprot.ReadListEnd();
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 9:
                if (field.type == ThriftType::List) {
                    _up_value_pct.emplace();
                    isset.up_value_pct = true;
                    ListHeader list = iprot.ReadListBegin();
                    for (int32_t i = 0; i < list.count; ++i) _up_value_pct->push_back(iprot.ReadI32());
                    iprot.ReadListEnd();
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

void WeaponSuitConfig::Write(CompactWriter& oprot) const {
    DepthGuard<CompactWriter> guard(oprot);
    oprot.WriteStructBegin("WeaponSuitConfig");
    if (isset.id) {
        oprot.WriteFieldBegin("id", ThriftType::I32, 1);
        oprot.WriteI32(_id);
        oprot.WriteFieldEnd();
    }
    if (isset.nameid) {
        oprot.WriteFieldBegin("nameid", ThriftType::I32, 2);
        oprot.WriteI32(_nameid);
        oprot.WriteFieldEnd();
    }
    if (isset.decid) {
        oprot.WriteFieldBegin("decid", ThriftType::I32, 3);
        oprot.WriteI32(_decid);
        oprot.WriteFieldEnd();
    }
    if (isset.weapon_id && _weapon_id.has_value()) {
        oprot.WriteFieldBegin("weapon_id", ThriftType::List, 4);
        oprot.WriteListBegin(ThriftType::I32, static_cast<int32_t>((*_weapon_id).size()));
        for (const auto& element : (*_weapon_id)) oprot.WriteI32(element);
        oprot.WriteListEnd();
        oprot.WriteFieldEnd();
    }
    if (isset.need_num && _need_num.has_value()) {
        oprot.WriteFieldBegin("need_num", ThriftType::List, 5);
        oprot.WriteListBegin(ThriftType::I32, static_cast<int32_t>((*_need_num).size()));
        for (const auto& element : (*_need_num)) oprot.WriteI32(element);
        oprot.WriteListEnd();
        oprot.WriteFieldEnd();
    }
    if (isset.up_type && _up_type.has_value()) {
        oprot.WriteFieldBegin("up_type", ThriftType::List, 7);
        oprot.WriteListBegin(ThriftType::I32, static_cast<int32_t>((*_up_type).size()));
        for (const auto& element : (*_up_type)) oprot.WriteI32(element);
        oprot.WriteListEnd();
        oprot.WriteFieldEnd();
    }
    if (isset.up_value && _up_value.has_value()) {
        oprot.WriteFieldBegin("up_value", ThriftType::List, 8);
        oprot.WriteListBegin(ThriftType::I32, static_cast<int32_t>((*_up_value).size()));
        for (const auto& element : (*_up_value)) oprot.WriteI32(element);
        oprot.WriteListEnd();
        oprot.WriteFieldEnd();
    }
    if (isset.up_value_pct && _up_value_pct.has_value()) {
        oprot.WriteFieldBegin("up_value_pct", ThriftType::List, 9);
        oprot.WriteListBegin(ThriftType::I32, static_cast<int32_t>((*_up_value_pct).size()));
        for (const auto& element : (*_up_value_pct)) oprot.WriteI32(element);
        oprot.WriteListEnd();
        oprot.WriteFieldEnd();
    }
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
