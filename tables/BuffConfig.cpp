#include "tables/BuffConfig.h"

#include <stdexcept>

#include "tables/DepthGuard.h"
#include "tables/ProtocolError.h"

using namespace Communication;

std::string BuffConfig::ToString() const {
    std::string text = "BuffConfig(";
    text += ", ";
    text += "Id: ";
    text += std::to_string(_id);
    if (isset.name && _name.has_value()) {
        text += ", ";
        text += "Name: ";
        text += (*_name);
    }
    if (isset.icon && _icon.has_value()) {
        text += ", ";
        text += "Icon: ";
        text += (*_icon);
    }
    if (isset.priority) {
        text += ", ";
        text += "Priority: ";
        text += std::to_string(_priority);
    }
    if (isset.time) {
        text += ", ";
        text += "Time: ";
        text += std::to_string(_time);
    }
    if (isset.tick_time) {
        text += ", ";
        text += "Tick_time: ";
        text += std::to_string(_tick_time);
    }
    if (isset.buff_type) {
        text += ", ";
        text += "Buff_type: ";
        text += std::to_string(_buff_type);
    }
    if (isset.buffer_target_type) {
        text += ", ";
        text += "Buffer_target_type: ";
        text += std::to_string(_buffer_target_type);
    }
    if (isset.effect_res && _effect_res.has_value()) {
        text += ", ";
        text += "Effect_res: ";
        text += (*_effect_res);
    }
    if (isset.attribute_id && _attribute_id.has_value()) {
        text += ", ";
        text += "Attribute_id: ";
        text += "List(" + std::to_string((*_attribute_id).size()) + ")";
    }
    if (isset.attribute && _attribute.has_value()) {
        text += ", ";
        text += "Attribute: ";
        text += "List(" + std::to_string((*_attribute).size()) + ")";
    }
    if (isset.attribute_pct && _attribute_pct.has_value()) {
        text += ", ";
        text += "Attribute_pct: ";
        text += "List(" + std::to_string((*_attribute_pct).size()) + ")";
    }
    if (isset.model_scale) {
        text += ", ";
        text += "Model_scale: ";
        text += std::to_string(_model_scale);
    }
    if (isset.limit_id) {
        text += ", ";
        text += "Limit_id: ";
        text += std::to_string(_limit_id);
    }
    if (isset.target_rate) {
        text += ", ";
        text += "Target_rate: ";
        text += std::to_string(_target_rate);
    }
    if (isset.value1) {
        text += ", ";
        text += "Value1: ";
        text += std::to_string(_value1);
    }
    if (isset.value2) {
        text += ", ";
        text += "Value2: ";
        text += std::to_string(_value2);
    }
    if (isset.value3 && _value3.has_value()) {
        text += ", ";
        text += "Value3: ";
        text += (*_value3);
    }
    if (isset.limit_add_id) {
        text += ", ";
        text += "Limit_add_id: ";
        text += std::to_string(_limit_add_id);
    }
    if (isset.time_cd) {
        text += ", ";
        text += "Time_cd: ";
        text += std::to_string(_time_cd);
    }
    if (isset.check_type) {
        text += ", ";
        text += "Check_type: ";
        text += std::to_string(_check_type);
    }
    if (isset.desc && _desc.has_value()) {
        text += ", ";
        text += "Desc: ";
        text += (*_desc);
    }
    return text + ")";
}

void BuffConfig::Read(CompactReader& iprot) {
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
                    SetIcon(iprot.ReadString());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 4:
                if (field.type == ThriftType::I32) {
                    SetPriority(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 5:
                if (field.type == ThriftType::I32) {
                    SetTime(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 6:
                if (field.type == ThriftType::I32) {
                    SetTick_time(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 7:
                if (field.type == ThriftType::I32) {
                    SetBuff_type(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 8:
                if (field.type == ThriftType::I32) {
                    SetBuffer_target_type(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 12:
                if (field.type == ThriftType::String) {
                    SetEffect_res(iprot.ReadString());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 18:
                if (field.type == ThriftType::List) {
                    _attribute_id.emplace();
                    isset.attribute_id = true;
                    ListHeader list = iprot.ReadListBegin();
                    for (int32_t i = 0; i < list.count; ++i) _attribute_id->push_back(iprot.ReadI32());
                    iprot.ReadListEnd();
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 19:
                if (field.type == ThriftType::List) {
                    _attribute.emplace();
                    isset.attribute = true;
                    ListHeader list = iprot.ReadListBegin();
                    for (int32_t i = 0; i < list.count; ++i) _attribute->push_back(iprot.ReadI32());
                    iprot.ReadListEnd();
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 20:
                if (field.type == ThriftType::List) {
                    _attribute_pct.emplace();
                    isset.attribute_pct = true;
                    ListHeader list = iprot.ReadListBegin();
                    for (int32_t i = 0; i < list.count; ++i) _attribute_pct->push_back(iprot.ReadI32());
                    iprot.ReadListEnd();
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 21:
                if (field.type == ThriftType::I32) {
                    SetModel_scale(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 22:
                if (field.type == ThriftType::I32) {
                    SetLimit_id(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 23:
                if (field.type == ThriftType::I32) {
                    SetTarget_rate(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 24:
                if (field.type == ThriftType::I32) {
                    SetValue1(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 25:
                if (field.type == ThriftType::I32) {
                    SetValue2(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 26:
                if (field.type == ThriftType::String) {
                    SetValue3(iprot.ReadString());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 27:
                if (field.type == ThriftType::I32) {
                    SetLimit_add_id(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 28:
                if (field.type == ThriftType::I32) {
                    SetTime_cd(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 29:
                if (field.type == ThriftType::I32) {
                    SetCheck_type(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 30:
                if (field.type == ThriftType::String) {
                    SetDesc(iprot.ReadString());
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

void BuffConfig::Write(CompactWriter& oprot) const {
    DepthGuard<CompactWriter> guard(oprot);
    oprot.WriteStructBegin("BuffConfig");
    oprot.WriteFieldBegin("id", ThriftType::I32, 1);
    oprot.WriteI32(_id);
    oprot.WriteFieldEnd();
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
    if (isset.priority) {
        oprot.WriteFieldBegin("priority", ThriftType::I32, 4);
        oprot.WriteI32(_priority);
        oprot.WriteFieldEnd();
    }
    if (isset.time) {
        oprot.WriteFieldBegin("time", ThriftType::I32, 5);
        oprot.WriteI32(_time);
        oprot.WriteFieldEnd();
    }
    if (isset.tick_time) {
        oprot.WriteFieldBegin("tick_time", ThriftType::I32, 6);
        oprot.WriteI32(_tick_time);
        oprot.WriteFieldEnd();
    }
    if (isset.buff_type) {
        oprot.WriteFieldBegin("buff_type", ThriftType::I32, 7);
        oprot.WriteI32(_buff_type);
        oprot.WriteFieldEnd();
    }
    if (isset.buffer_target_type) {
        oprot.WriteFieldBegin("buffer_target_type", ThriftType::I32, 8);
        oprot.WriteI32(_buffer_target_type);
        oprot.WriteFieldEnd();
    }
    if (isset.effect_res && _effect_res.has_value()) {
        oprot.WriteFieldBegin("effect_res", ThriftType::String, 12);
        oprot.WriteString((*_effect_res));
        oprot.WriteFieldEnd();
    }
    if (isset.attribute_id && _attribute_id.has_value()) {
        oprot.WriteFieldBegin("attribute_id", ThriftType::List, 18);
        oprot.WriteListBegin(ThriftType::I32, static_cast<int32_t>((*_attribute_id).size()));
        for (const auto& element : (*_attribute_id)) oprot.WriteI32(element);
        oprot.WriteListEnd();
        oprot.WriteFieldEnd();
    }
    if (isset.attribute && _attribute.has_value()) {
        oprot.WriteFieldBegin("attribute", ThriftType::List, 19);
        oprot.WriteListBegin(ThriftType::I32, static_cast<int32_t>((*_attribute).size()));
        for (const auto& element : (*_attribute)) oprot.WriteI32(element);
        oprot.WriteListEnd();
        oprot.WriteFieldEnd();
    }
    if (isset.attribute_pct && _attribute_pct.has_value()) {
        oprot.WriteFieldBegin("attribute_pct", ThriftType::List, 20);
        oprot.WriteListBegin(ThriftType::I32, static_cast<int32_t>((*_attribute_pct).size()));
        for (const auto& element : (*_attribute_pct)) oprot.WriteI32(element);
        oprot.WriteListEnd();
        oprot.WriteFieldEnd();
    }
    if (isset.model_scale) {
        oprot.WriteFieldBegin("model_scale", ThriftType::I32, 21);
        oprot.WriteI32(_model_scale);
        oprot.WriteFieldEnd();
    }
    if (isset.limit_id) {
        oprot.WriteFieldBegin("limit_id", ThriftType::I32, 22);
        oprot.WriteI32(_limit_id);
        oprot.WriteFieldEnd();
    }
    if (isset.target_rate) {
        oprot.WriteFieldBegin("target_rate", ThriftType::I32, 23);
        oprot.WriteI32(_target_rate);
        oprot.WriteFieldEnd();
    }
    if (isset.value1) {
        oprot.WriteFieldBegin("value1", ThriftType::I32, 24);
        oprot.WriteI32(_value1);
        oprot.WriteFieldEnd();
    }
    if (isset.value2) {
        oprot.WriteFieldBegin("value2", ThriftType::I32, 25);
        oprot.WriteI32(_value2);
        oprot.WriteFieldEnd();
    }
    if (isset.value3 && _value3.has_value()) {
        oprot.WriteFieldBegin("value3", ThriftType::String, 26);
        oprot.WriteString((*_value3));
        oprot.WriteFieldEnd();
    }
    if (isset.limit_add_id) {
        oprot.WriteFieldBegin("limit_add_id", ThriftType::I32, 27);
        oprot.WriteI32(_limit_add_id);
        oprot.WriteFieldEnd();
    }
    if (isset.time_cd) {
        oprot.WriteFieldBegin("time_cd", ThriftType::I32, 28);
        oprot.WriteI32(_time_cd);
        oprot.WriteFieldEnd();
    }
    if (isset.check_type) {
        oprot.WriteFieldBegin("check_type", ThriftType::I32, 29);
        oprot.WriteI32(_check_type);
        oprot.WriteFieldEnd();
    }
    if (isset.desc && _desc.has_value()) {
        oprot.WriteFieldBegin("desc", ThriftType::String, 30);
        oprot.WriteString((*_desc));
        oprot.WriteFieldEnd();
    }
    oprot.WriteFieldStop();
    oprot.WriteStructEnd();
}

const std::vector<FieldInfo>& BuffConfig::Schema() {
    static const std::vector<FieldInfo> kSchema = {
        {1, "id", FieldKind::I32, true},
        {2, "name", FieldKind::String, false},
        {3, "icon", FieldKind::String, false},
        {4, "priority", FieldKind::I32, false},
        {5, "time", FieldKind::I32, false},
        {6, "tick_time", FieldKind::I32, false},
        {7, "buff_type", FieldKind::I32, false},
        {8, "buffer_target_type", FieldKind::I32, false},
        {12, "effect_res", FieldKind::String, false},
        {18, "attribute_id", FieldKind::I32List, false},
        {19, "attribute", FieldKind::I32List, false},
        {20, "attribute_pct", FieldKind::I32List, false},
        {21, "model_scale", FieldKind::I32, false},
        {22, "limit_id", FieldKind::I32, false},
        {23, "target_rate", FieldKind::I32, false},
        {24, "value1", FieldKind::I32, false},
        {25, "value2", FieldKind::I32, false},
        {26, "value3", FieldKind::String, false},
        {27, "limit_add_id", FieldKind::I32, false},
        {28, "time_cd", FieldKind::I32, false},
        {29, "check_type", FieldKind::I32, false},
        {30, "desc", FieldKind::String, false},
    };
    return kSchema;
}

nlohmann::json BuffConfig::ToJson() const {
    nlohmann::json json = nlohmann::json::object();
    json["id"] = _id;
    if (isset.name && _name.has_value()) json["name"] = (*_name);
    if (isset.icon && _icon.has_value()) json["icon"] = (*_icon);
    if (isset.priority) json["priority"] = _priority;
    if (isset.time) json["time"] = _time;
    if (isset.tick_time) json["tick_time"] = _tick_time;
    if (isset.buff_type) json["buff_type"] = _buff_type;
    if (isset.buffer_target_type) json["buffer_target_type"] = _buffer_target_type;
    if (isset.effect_res && _effect_res.has_value()) json["effect_res"] = (*_effect_res);
    if (isset.attribute_id && _attribute_id.has_value()) json["attribute_id"] = (*_attribute_id);
    if (isset.attribute && _attribute.has_value()) json["attribute"] = (*_attribute);
    if (isset.attribute_pct && _attribute_pct.has_value()) json["attribute_pct"] = (*_attribute_pct);
    if (isset.model_scale) json["model_scale"] = _model_scale;
    if (isset.limit_id) json["limit_id"] = _limit_id;
    if (isset.target_rate) json["target_rate"] = _target_rate;
    if (isset.value1) json["value1"] = _value1;
    if (isset.value2) json["value2"] = _value2;
    if (isset.value3 && _value3.has_value()) json["value3"] = (*_value3);
    if (isset.limit_add_id) json["limit_add_id"] = _limit_add_id;
    if (isset.time_cd) json["time_cd"] = _time_cd;
    if (isset.check_type) json["check_type"] = _check_type;
    if (isset.desc && _desc.has_value()) json["desc"] = (*_desc);
    return json;
}

void BuffConfig::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::invalid_argument("a row must be a JSON object");
    if (!json.contains("id")) throw std::invalid_argument("required field id missing");
    for (const auto& [key, value] : json.items()) {
        if (key == "id") {
            _id = value.get<int32_t>();
        } else if (key == "name") {
            SetName(value.get<std::string>());
        } else if (key == "icon") {
            SetIcon(value.get<std::string>());
        } else if (key == "priority") {
            SetPriority(value.get<int32_t>());
        } else if (key == "time") {
            SetTime(value.get<int32_t>());
        } else if (key == "tick_time") {
            SetTick_time(value.get<int32_t>());
        } else if (key == "buff_type") {
            SetBuff_type(value.get<int32_t>());
        } else if (key == "buffer_target_type") {
            SetBuffer_target_type(value.get<int32_t>());
        } else if (key == "effect_res") {
            SetEffect_res(value.get<std::string>());
        } else if (key == "attribute_id") {
            SetAttribute_id(value.get<std::vector<int32_t>>());
        } else if (key == "attribute") {
            SetAttribute(value.get<std::vector<int32_t>>());
        } else if (key == "attribute_pct") {
            SetAttribute_pct(value.get<std::vector<int32_t>>());
        } else if (key == "model_scale") {
            SetModel_scale(value.get<int32_t>());
        } else if (key == "limit_id") {
            SetLimit_id(value.get<int32_t>());
        } else if (key == "target_rate") {
            SetTarget_rate(value.get<int32_t>());
        } else if (key == "value1") {
            SetValue1(value.get<int32_t>());
        } else if (key == "value2") {
            SetValue2(value.get<int32_t>());
        } else if (key == "value3") {
            SetValue3(value.get<std::string>());
        } else if (key == "limit_add_id") {
            SetLimit_add_id(value.get<int32_t>());
        } else if (key == "time_cd") {
            SetTime_cd(value.get<int32_t>());
        } else if (key == "check_type") {
            SetCheck_type(value.get<int32_t>());
        } else if (key == "desc") {
            SetDesc(value.get<std::string>());
        } else {
            throw std::invalid_argument("unknown field " + key + " of BuffConfig");
        }
    }
}
