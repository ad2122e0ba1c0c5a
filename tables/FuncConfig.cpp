/*
 * Converts a FuncConfig row between its members and three outer forms: the binary struct, a JSON
 * object and a one-line summary. Only id is required; the other eight fields are optional lists,
 * each paired with a flag in isset. Field numbers or names recur in Read, Write, Schema and the
 * JSON methods, so a new or changed field has to be carried through them together.
 */
#include "tables/FuncConfig.h"

#include <stdexcept>

#include "tables/DepthGuard.h"
#include "tables/ProtocolError.h"
#include "tables/RecordFields.h"

using namespace Communication;

// Lists are shown by length only. An id of 7 and a func_id of two entries, with nothing else
// present, give "FuncConfig(, Id: 7, Func_id: List(2))"; the separator precedes each field, the
// first included.
std::string FuncConfig::ToString() const {
    std::string text = "FuncConfig(";
    text += ", ";
    text += "Id: ";
    text += std::to_string(_id);
    // Both are tested because the flag is public and can be set without a value; dereferencing an
    // empty optional would be undefined behaviour.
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

// Nothing is reset first: an optional field not found in the bytes keeps its earlier value and
// flag. ConfigTable reads each row into a newly added one, where these start out absent.
void FuncConfig::Read(CompactReader& iprot) {
    DepthGuard<CompactReader> guard(iprot);
    bool isset_id = false;
    ReadStruct(iprot, [&](const FieldHeader& field) {
        switch (field.id) {
            case 1:
                return ReadField(iprot, field, _id, isset_id);
            case 2:
                return ReadField(iprot, field, _func_id, isset.func_id);
            case 3:
                return ReadField(iprot, field, _target, isset.target);
            case 4:
                return ReadField(iprot, field, _op, isset.op);
            case 5:
                return ReadField(iprot, field, _param1, isset.param1);
            case 6:
                return ReadField(iprot, field, _param2, isset.param2);
            case 7:
                return ReadField(iprot, field, _param3, isset.param3);
            case 8:
                return ReadField(iprot, field, _param4, isset.param4);
            case 9:
                return ReadField(iprot, field, _param5, isset.param5);
            default:
                // Consumes the value of an unknown id, 10 for example; otherwise the next field
                // header would be read from the middle of that value.
                return iprot.Skip(field.type);
        }
    });
    if (!isset_id) throw ProtocolError(ProtocolError::InvalidData, "");
}

void FuncConfig::Write(CompactWriter& oprot) const {
    DepthGuard<CompactWriter> guard(oprot);
    oprot.WriteStructBegin("FuncConfig");
    WriteField(oprot, "id", 1, _id);
    WriteField(oprot, "func_id", 2, _func_id, isset.func_id);
    WriteField(oprot, "target", 3, _target, isset.target);
    WriteField(oprot, "op", 4, _op, isset.op);
    WriteField(oprot, "param1", 5, _param1, isset.param1);
    WriteField(oprot, "param2", 6, _param2, isset.param2);
    WriteField(oprot, "param3", 7, _param3, isset.param3);
    WriteField(oprot, "param4", 8, _param4, isset.param4);
    WriteField(oprot, "param5", 9, _param5, isset.param5);
    oprot.WriteFieldStop();
    oprot.WriteStructEnd();
}

// Built on the first call and shared afterwards, so the returned reference stays valid. Ids must
// agree with the cases in Read and kinds with the member types: param5 is the one list of strings.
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

// nlohmann::json keeps object keys sorted by default, so the order of these assignments does not
// show in the output: func_id comes out before id.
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

// The optional fields go through their setters so that value and flag change together; names
// absent from the JSON keep their state. A value of the wrong type, null included for the lists,
// makes get throw nlohmann's own type_error, which is not a std::invalid_argument.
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
            // Keys are visited in sorted order, so {"id": 7, "zzz": 1} has already set _id to 7
            // when this throws. A caller that catches it holds a partly filled row.
            throw std::invalid_argument("unknown field " + key + " of FuncConfig");
        }
    }
}
