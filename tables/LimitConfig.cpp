/*
 * Carries a LimitConfig row, one integer id and eight optional lists, between memory, the compact
 * binary form and JSON, and renders it as text. Binary input is matched by field number and JSON
 * input by name; both end in the same members and isset flags, which the output methods then use.
 * The two inputs treat strangers differently: Read skips an unknown number, while FromJson throws
 * on an unknown name.
 */
#include "tables/LimitConfig.h"

#include <stdexcept>

#include "tables/DepthGuard.h"
#include "tables/ProtocolError.h"
#include "tables/RecordFields.h"
#include "tables/RecordText.h"

using namespace Communication;

std::string LimitConfig::ToString() const {
    std::string text = "LimitConfig(";
    bool first = false;  // every field is preceded by ", "
    ToStringField(text, "Id", _id, true, first);
    ToStringField(text, "Limit_id", _limit_id, isset.limit_id, first);
    ToStringField(text, "Target", _target, isset.target, first);
    ToStringField(text, "Op", _op, isset.op, first);
    ToStringField(text, "Param1", _param1, isset.param1, first);
    ToStringField(text, "Param2", _param2, isset.param2, first);
    ToStringField(text, "Param3", _param3, isset.param3, first);
    ToStringField(text, "Param4", _param4, isset.param4, first);
    ToStringField(text, "Param5", _param5, isset.param5, first);
    return text + ")";
}

void LimitConfig::Read(CompactReader& iprot) {
    // Tied to the scope of the method, so it is also destroyed when the id check below throws.
    DepthGuard<CompactReader> guard(iprot);
    bool isset_id = false;
    // The lambda declares no return type, so what each branch returns, Skip included, must have
    // one common type.
    ReadStruct(iprot, [&](const FieldHeader& field) {
        switch (field.id) {
            case 1:
                return ReadField(iprot, field, _id, isset_id);
            case 2:
                return ReadField(iprot, field, _limit_id, isset.limit_id);
            case 3:
                return ReadField(iprot, field, _target, isset.target);
            case 4:
                return ReadField(iprot, field, _op, isset.op);
            case 5:
                // From here on the field number is the param suffix plus 4, so param3 is field 7.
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
                return iprot.Skip(field.type);
        }
    });
    // Can be decided only once all fields have been seen, since id need not be sent first.
    if (!isset_id) throw ProtocolError(ProtocolError::InvalidData, "");
}

void LimitConfig::Write(CompactWriter& oprot) const {
    DepthGuard<CompactWriter> guard(oprot);
    oprot.WriteStructBegin("LimitConfig");
    // Passed without a presence flag, unlike the lists below, because Read rejects a row that has
    // no id.
    WriteField(oprot, "id", 1, _id);
    WriteField(oprot, "limit_id", 2, _limit_id, isset.limit_id);
    WriteField(oprot, "target", 3, _target, isset.target);
    WriteField(oprot, "op", 4, _op, isset.op);
    WriteField(oprot, "param1", 5, _param1, isset.param1);
    WriteField(oprot, "param2", 6, _param2, isset.param2);
    WriteField(oprot, "param3", 7, _param3, isset.param3);
    WriteField(oprot, "param4", 8, _param4, isset.param4);
    WriteField(oprot, "param5", 9, _param5, isset.param5);
    // Ends the field list; a new field has to be written above it, or the reader will stop before
    // reaching it.
    oprot.WriteFieldStop();
    oprot.WriteStructEnd();
}

const std::vector<FieldInfo>& LimitConfig::Schema() {
    // id alone is marked true, in step with the checks in Read and FromJson. param5 is the one
    // list of strings; the other seven lists hold 32-bit integers.
    static const std::vector<FieldInfo> kSchema = {
        {1, "id", FieldKind::I32, true},
        {2, "limit_id", FieldKind::I32List, false},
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

nlohmann::json LimitConfig::ToJson() const {
    nlohmann::json json = nlohmann::json::object();
    JsonField(json, "id", _id, true);
    JsonField(json, "limit_id", _limit_id, isset.limit_id);
    JsonField(json, "target", _target, isset.target);
    JsonField(json, "op", _op, isset.op);
    JsonField(json, "param1", _param1, isset.param1);
    JsonField(json, "param2", _param2, isset.param2);
    JsonField(json, "param3", _param3, isset.param3);
    JsonField(json, "param4", _param4, isset.param4);
    JsonField(json, "param5", _param5, isset.param5);
    return json;
}

void LimitConfig::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::invalid_argument("a row must be a JSON object");
    if (!json.contains("id")) throw std::invalid_argument("required field id missing");
    for (const auto& [key, value] : json.items()) {
        if (FromJsonField(key, value, "id", _id)) continue;
        if (FromJsonField(key, value, "limit_id", _limit_id, isset.limit_id)) continue;
        if (FromJsonField(key, value, "target", _target, isset.target)) continue;
        if (FromJsonField(key, value, "op", _op, isset.op)) continue;
        if (FromJsonField(key, value, "param1", _param1, isset.param1)) continue;
        if (FromJsonField(key, value, "param2", _param2, isset.param2)) continue;
        if (FromJsonField(key, value, "param3", _param3, isset.param3)) continue;
        if (FromJsonField(key, value, "param4", _param4, isset.param4)) continue;
        if (FromJsonField(key, value, "param5", _param5, isset.param5)) continue;
        // Reached when all nine attempts returned false. The continue after a match keeps a
        // recognised key from getting here.
        throw std::invalid_argument("unknown field " + key + " of LimitConfig");
    }
}
