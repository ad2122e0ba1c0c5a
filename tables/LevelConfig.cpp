/*
 * Converts a LevelConfig row, an id plus an optional exp, to and from the compact binary form and
 * JSON, and prints it as text. The isset.exp flag goes with _exp through each of these paths,
 * since the number 0 alone cannot tell a stored zero from an absent field. Both input methods
 * refuse a row without id.
 */
#include "tables/LevelConfig.h"

#include <stdexcept>

#include "tables/DepthGuard.h"
#include "tables/ProtocolError.h"
#include "tables/RecordFields.h"
#include "tables/RecordText.h"

using namespace Communication;

std::string LevelConfig::ToString() const {
    std::string text = "LevelConfig(";
    bool first = false;  // every field is preceded by ", "
    ToStringField(text, "Id", _id, true, first);
    ToStringField(text, "Exp", _exp, isset.exp, first);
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
                // Consumes a field numbered other than 1 or 2 by its wire type, leaving the reader
                // at the next field header.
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
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<FieldInfo> kSchema = {
        {1, "id", FieldKind::I32, true},
        {2, "exp", FieldKind::I32, false},
    };
    return kSchema;
}

nlohmann::json LevelConfig::ToJson() const {
    nlohmann::json json = nlohmann::json::object();
    JsonField(json, "id", _id, true);
    JsonField(json, "exp", _exp, isset.exp);
    return json;
}

void LevelConfig::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::invalid_argument("a row must be a JSON object");
    // Comes before the loop, so a row lacking id is refused with no member touched.
    if (!json.contains("id")) throw std::invalid_argument("required field id missing");
    for (const auto& [key, value] : json.items()) {
        if (FromJsonField(key, value, "id", _id)) continue;
        if (FromJsonField(key, value, "exp", _exp, isset.exp)) continue;
        throw std::invalid_argument("unknown field " + key + " of LevelConfig");
    }
}
