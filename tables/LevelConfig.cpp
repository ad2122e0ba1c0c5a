#include "tables/LevelConfig.h"

#include <stdexcept>

#include "tables/DepthGuard.h"
#include "tables/ProtocolError.h"
#include "tables/RecordFields.h"

using namespace Communication;

std::string LevelConfig::ToString() const {
    std::string text = "LevelConfig(";
    text += ", ";
    text += "Id: ";
    text += std::to_string(_id);
    if (isset.exp) {
        text += ", ";
        text += "Exp: ";
        text += std::to_string(_exp);
    }
    return text + ")";
}

void LevelConfig::Read(CompactReader& iprot) {
    DepthGuard<CompactReader> guard(iprot);
    bool isset_id = false;
    ReadStruct(iprot, [&](const FieldHeader& field) {
        switch (field.id) {
            case 1:
                return ReadField(iprot, field, _id, isset_id);
            case 2:
                return ReadField(iprot, field, _exp, isset.exp);
            default:
                return iprot.Skip(field.type);
        }
    });
    if (!isset_id) throw ProtocolError(ProtocolError::InvalidData, "");
}

void LevelConfig::Write(CompactWriter& oprot) const {
    DepthGuard<CompactWriter> guard(oprot);
    oprot.WriteStructBegin("LevelConfig");
    WriteField(oprot, "id", 1, _id);
    WriteField(oprot, "exp", 2, _exp, isset.exp);
    oprot.WriteFieldStop();
    oprot.WriteStructEnd();
}

const std::vector<FieldInfo>& LevelConfig::Schema() {
    static const std::vector<FieldInfo> kSchema = {
        {1, "id", FieldKind::I32, true},
        {2, "exp", FieldKind::I32, false},
    };
    return kSchema;
}

nlohmann::json LevelConfig::ToJson() const {
    nlohmann::json json = nlohmann::json::object();
    json["id"] = _id;
    if (isset.exp) json["exp"] = _exp;
    return json;
}

void LevelConfig::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::invalid_argument("a row must be a JSON object");
    if (!json.contains("id")) throw std::invalid_argument("required field id missing");
    for (const auto& [key, value] : json.items()) {
        if (key == "id") {
            _id = value.get<int32_t>();
        } else if (key == "exp") {
            SetExp(value.get<int32_t>());
        } else {
            throw std::invalid_argument("unknown field " + key + " of LevelConfig");
        }
    }
}
