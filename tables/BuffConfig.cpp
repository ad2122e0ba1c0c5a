#include "tables/BuffConfig.h"

#include <stdexcept>

#include "tables/DepthGuard.h"
#include "tables/ProtocolError.h"
#include "tables/RecordFields.h"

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
    ReadStruct(iprot, [&](const FieldHeader& field) {
        switch (field.id) {
            case 1:
                return ReadField(iprot, field, _id, isset_id);
            case 2:
                return ReadField(iprot, field, _name, isset.name);
            case 3:
                return ReadField(iprot, field, _icon, isset.icon);
            case 4:
                return ReadField(iprot, field, _priority, isset.priority);
            case 5:
                return ReadField(iprot, field, _time, isset.time);
            case 6:
                return ReadField(iprot, field, _tick_time, isset.tick_time);
            case 7:
                return ReadField(iprot, field, _buff_type, isset.buff_type);
            case 8:
                return ReadField(iprot, field, _buffer_target_type, isset.buffer_target_type);
            case 12:
                return ReadField(iprot, field, _effect_res, isset.effect_res);
            case 18:
                return ReadField(iprot, field, _attribute_id, isset.attribute_id);
            case 19:
                return ReadField(iprot, field, _attribute, isset.attribute);
            case 20:
                return ReadField(iprot, field, _attribute_pct, isset.attribute_pct);
            case 21:
                return ReadField(iprot, field, _model_scale, isset.model_scale);
            case 22:
                return ReadField(iprot, field, _limit_id, isset.limit_id);
            case 23:
                return ReadField(iprot, field, _target_rate, isset.target_rate);
            case 24:
                return ReadField(iprot, field, _value1, isset.value1);
            case 25:
                return ReadField(iprot, field, _value2, isset.value2);
            case 26:
                return ReadField(iprot, field, _value3, isset.value3);
            case 27:
                return ReadField(iprot, field, _limit_add_id, isset.limit_add_id);
            case 28:
                return ReadField(iprot, field, _time_cd, isset.time_cd);
            case 29:
                return ReadField(iprot, field, _check_type, isset.check_type);
            case 30:
                return ReadField(iprot, field, _desc, isset.desc);
            default:
                return iprot.Skip(field.type);
        }
    });
    if (!isset_id) throw ProtocolError(ProtocolError::InvalidData, "");
}

void BuffConfig::Write(CompactWriter& oprot) const {
    DepthGuard<CompactWriter> guard(oprot);
    oprot.WriteStructBegin("BuffConfig");
    WriteField(oprot, "id", 1, _id);
    WriteField(oprot, "name", 2, _name, isset.name);
    WriteField(oprot, "icon", 3, _icon, isset.icon);
    WriteField(oprot, "priority", 4, _priority, isset.priority);
    WriteField(oprot, "time", 5, _time, isset.time);
    WriteField(oprot, "tick_time", 6, _tick_time, isset.tick_time);
    WriteField(oprot, "buff_type", 7, _buff_type, isset.buff_type);
    WriteField(oprot, "buffer_target_type", 8, _buffer_target_type, isset.buffer_target_type);
    WriteField(oprot, "effect_res", 12, _effect_res, isset.effect_res);
    WriteField(oprot, "attribute_id", 18, _attribute_id, isset.attribute_id);
    WriteField(oprot, "attribute", 19, _attribute, isset.attribute);
    WriteField(oprot, "attribute_pct", 20, _attribute_pct, isset.attribute_pct);
    WriteField(oprot, "model_scale", 21, _model_scale, isset.model_scale);
    WriteField(oprot, "limit_id", 22, _limit_id, isset.limit_id);
    WriteField(oprot, "target_rate", 23, _target_rate, isset.target_rate);
    WriteField(oprot, "value1", 24, _value1, isset.value1);
    WriteField(oprot, "value2", 25, _value2, isset.value2);
    WriteField(oprot, "value3", 26, _value3, isset.value3);
    WriteField(oprot, "limit_add_id", 27, _limit_add_id, isset.limit_add_id);
    WriteField(oprot, "time_cd", 28, _time_cd, isset.time_cd);
    WriteField(oprot, "check_type", 29, _check_type, isset.check_type);
    WriteField(oprot, "desc", 30, _desc, isset.desc);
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
