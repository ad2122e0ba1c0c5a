#include "tables/FuncConfig.h"

#include <stdexcept>

#include "tables/DepthGuard.h"
#include "tables/ProtocolError.h"

using namespace Communication;

std::string FuncConfig::ToString() const {
    std::string text = "FuncConfig(";
    text += ", ";
    text += "Id: ";
    text += std::to_string(_id);
    if (isset.func_id && _func_id.has_value()) {
        text += ", ";
        text += "Func_id: ";
        text += "List(" + std::to_string((*_func_id).size()) + ")";
    }
    if (isset.target && _target.has_value()) {
        text += ", ";
        text += "Target: ";
        text += "List(" + std::to_string((*_target).size()) + ")";
    }
    if (isset.op && _op.has_value()) {
        text += ", ";
        text += "Op: ";
        text += "List(" + std::to_string((*_op).size()) + ")";
    }
    if (isset.param1 && _param1.has_value()) {
        text += ", ";
        text += "Param1: ";
        text += "List(" + std::to_string((*_param1).size()) + ")";
    }
    if (isset.param2 && _param2.has_value()) {
        text += ", ";
        text += "Param2: ";
        text += "List(" + std::to_string((*_param2).size()) + ")";
    }
    if (isset.param3 && _param3.has_value()) {
        text += ", ";
        text += "Param3: ";
        text += "List(" + std::to_string((*_param3).size()) + ")";
    }
    if (isset.param4 && _param4.has_value()) {
        text += ", ";
        text += "Param4: ";
        text += "List(" + std::to_string((*_param4).size()) + ")";
    }
    if (isset.param5 && _param5.has_value()) {
        text += ", ";
        text += "Param5: ";
        text += "List(" + std::to_string((*_param5).size()) + ")";
    }
    return text + ")";
}

void FuncConfig::Read(CompactReader& iprot) {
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
                if (field.type == ThriftType::List) {
                    _func_id.emplace();
                    isset.func_id = true;
                    ListHeader list = iprot.ReadListBegin();
                    for (int32_t i = 0; i < list.count; ++i) _func_id->push_back(iprot.ReadI32());
                    iprot.ReadListEnd();
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 3:
                if (field.type == ThriftType::List) {
                    _target.emplace();
                    isset.target = true;
                    ListHeader list = iprot.ReadListBegin();
                    for (int32_t i = 0; i < list.count; ++i) _target->push_back(iprot.ReadI32());
                    iprot.ReadListEnd();
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 4:
                if (field.type == ThriftType::List) {
                    _op.emplace();
                    isset.op = true;
                    ListHeader list = iprot.ReadListBegin();
                    for (int32_t i = 0; i < list.count; ++i) _op->push_back(iprot.ReadI32());
                    iprot.ReadListEnd();
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 5:
                if (field.type == ThriftType::List) {
                    _param1.emplace();
                    isset.param1 = true;
                    ListHeader list = iprot.ReadListBegin();
                    for (int32_t i = 0; i < list.count; ++i) _param1->push_back(iprot.ReadI32());
                    iprot.ReadListEnd();
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 6:
                if (field.type == ThriftType::List) {
                    _param2.emplace();
                    isset.param2 = true;
                    ListHeader list = iprot.ReadListBegin();
                    for (int32_t i = 0; i < list.count; ++i) _param2->push_back(iprot.ReadI32());
                    iprot.ReadListEnd();
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 7:
                if (field.type == ThriftType::List) {
                    _param3.emplace();
                    isset.param3 = true;
                    ListHeader list = iprot.ReadListBegin();
                    for (int32_t i = 0; i < list.count; ++i) _param3->push_back(iprot.ReadI32());
                    iprot.ReadListEnd();
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 8:
                if (field.type == ThriftType::List) {
                    _param4.emplace();
                    isset.param4 = true;
                    ListHeader list = iprot.ReadListBegin();
                    for (int32_t i = 0; i < list.count; ++i) _param4->push_back(iprot.ReadI32());
                    iprot.ReadListEnd();
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 9:
                if (field.type == ThriftType::List) {
                    _param5.emplace();
                    isset.param5 = true;
                    ListHeader list = iprot.ReadListBegin();
                    for (int32_t i = 0; i < list.count; ++i) _param5->push_back(iprot.ReadString());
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
    if (!isset_id) throw ProtocolError(ProtocolError::InvalidData, "");
}

void FuncConfig::Write(CompactWriter& oprot) const {
    DepthGuard<CompactWriter> guard(oprot);
    oprot.WriteStructBegin("FuncConfig");
    oprot.WriteFieldBegin("id", ThriftType::I32, 1);
    oprot.WriteI32(_id);
    oprot.WriteFieldEnd();
    if (isset.func_id && _func_id.has_value()) {
        oprot.WriteFieldBegin("func_id", ThriftType::List, 2);
        oprot.WriteListBegin(ThriftType::I32, static_cast<int32_t>((*_func_id).size()));
        for (const auto& element : (*_func_id)) oprot.WriteI32(element);
        oprot.WriteListEnd();
        oprot.WriteFieldEnd();
    }
    if (isset.target && _target.has_value()) {
        oprot.WriteFieldBegin("target", ThriftType::List, 3);
        oprot.WriteListBegin(ThriftType::I32, static_cast<int32_t>((*_target).size()));
        for (const auto& element : (*_target)) oprot.WriteI32(element);
        oprot.WriteListEnd();
        oprot.WriteFieldEnd();
    }
    if (isset.op && _op.has_value()) {
        oprot.WriteFieldBegin("op", ThriftType::List, 4);
        oprot.WriteListBegin(ThriftType::I32, static_cast<int32_t>((*_op).size()));
        for (const auto& element : (*_op)) oprot.WriteI32(element);
        oprot.WriteListEnd();
        oprot.WriteFieldEnd();
    }
    if (isset.param1 && _param1.has_value()) {
        oprot.WriteFieldBegin("param1", ThriftType::List, 5);
        oprot.WriteListBegin(ThriftType::I32, static_cast<int32_t>((*_param1).size()));
        for (const auto& element : (*_param1)) oprot.WriteI32(element);
        oprot.WriteListEnd();
        oprot.WriteFieldEnd();
    }
    if (isset.param2 && _param2.has_value()) {
        oprot.WriteFieldBegin("param2", ThriftType::List, 6);
        oprot.WriteListBegin(ThriftType::I32, static_cast<int32_t>((*_param2).size()));
        for (const auto& element : (*_param2)) oprot.WriteI32(element);
        oprot.WriteListEnd();
        oprot.WriteFieldEnd();
    }
    if (isset.param3 && _param3.has_value()) {
        oprot.WriteFieldBegin("param3", ThriftType::List, 7);
        oprot.WriteListBegin(ThriftType::I32, static_cast<int32_t>((*_param3).size()));
        for (const auto& element : (*_param3)) oprot.WriteI32(element);
        oprot.WriteListEnd();
        oprot.WriteFieldEnd();
    }
    if (isset.param4 && _param4.has_value()) {
        oprot.WriteFieldBegin("param4", ThriftType::List, 8);
        oprot.WriteListBegin(ThriftType::I32, static_cast<int32_t>((*_param4).size()));
        for (const auto& element : (*_param4)) oprot.WriteI32(element);
        oprot.WriteListEnd();
        oprot.WriteFieldEnd();
    }
    if (isset.param5 && _param5.has_value()) {
        oprot.WriteFieldBegin("param5", ThriftType::List, 9);
        oprot.WriteListBegin(ThriftType::String, static_cast<int32_t>((*_param5).size()));
        for (const auto& element : (*_param5)) oprot.WriteString(element);
        oprot.WriteListEnd();
        oprot.WriteFieldEnd();
    }
    oprot.WriteFieldStop();
    oprot.WriteStructEnd();
}

const std::vector<FieldInfo>& FuncConfig::Schema() {
    static const std::vector<FieldInfo> kSchema = {
        {1, "id", FieldKind::I32, true},
        {2, "func_id", FieldKind::I32List, false},
        {3, "target", FieldKind::I32List, false},
        {4, "op", FieldKind::I32List, false},
        {5, "param1", FieldKind::I32List, false},
        {6, "param2", FieldKind::I32List, false},
        {7, "param3", FieldKind::I32List, false},
        {8, "param4", FieldKind::I32List, false},
        {9, "param5", FieldKind::StringList, false},
    };
    return kSchema;
}

nlohmann::json FuncConfig::ToJson() const {
    nlohmann::json json = nlohmann::json::object();
    json["id"] = _id;
    if (isset.func_id && _func_id.has_value()) json["func_id"] = (*_func_id);
    if (isset.target && _target.has_value()) json["target"] = (*_target);
    if (isset.op && _op.has_value()) json["op"] = (*_op);
    if (isset.param1 && _param1.has_value()) json["param1"] = (*_param1);
    if (isset.param2 && _param2.has_value()) json["param2"] = (*_param2);
    if (isset.param3 && _param3.has_value()) json["param3"] = (*_param3);
    if (isset.param4 && _param4.has_value()) json["param4"] = (*_param4);
    if (isset.param5 && _param5.has_value()) json["param5"] = (*_param5);
    return json;
}

void FuncConfig::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::invalid_argument("a row must be a JSON object");
    if (!json.contains("id")) throw std::invalid_argument("required field id missing");
    for (const auto& [key, value] : json.items()) {
        if (key == "id") {
            _id = value.get<int32_t>();
        } else if (key == "func_id") {
            SetFunc_id(value.get<std::vector<int32_t>>());
        } else if (key == "target") {
            SetTarget(value.get<std::vector<int32_t>>());
        } else if (key == "op") {
            SetOp(value.get<std::vector<int32_t>>());
        } else if (key == "param1") {
            SetParam1(value.get<std::vector<int32_t>>());
        } else if (key == "param2") {
            SetParam2(value.get<std::vector<int32_t>>());
        } else if (key == "param3") {
            SetParam3(value.get<std::vector<int32_t>>());
        } else if (key == "param4") {
            SetParam4(value.get<std::vector<int32_t>>());
        } else if (key == "param5") {
            SetParam5(value.get<std::vector<std::string>>());
        } else {
            throw std::invalid_argument("unknown field " + key + " of FuncConfig");
        }
    }
}
