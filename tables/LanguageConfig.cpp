/*
 * Moves one LanguageConfig row between memory, the compact binary form and JSON, and renders it as
 * text. Read and FromJson hand each optional string to a helper together with its isset flag, and
 * Write, ToJson and ToString pass the same pairs back out. id has no such flag because a row must
 * have it. Numbers and names are repeated across these methods and Schema, so a field has to be
 * changed in all of them at once.
 */
#include "tables/LanguageConfig.h"

#include <stdexcept>

#include "tables/DepthGuard.h"
#include "tables/ProtocolError.h"
#include "tables/RecordFields.h"
#include "tables/RecordText.h"

using namespace Communication;

std::string LanguageConfig::ToString() const {
    std::string text = "LanguageConfig(";
    bool first = false;  // every field is preceded by ", "
    ToStringField(text, "Id", _id, true, first);
    ToStringField(text, "Cn", _cn, isset.cn, first);
    ToStringField(text, "En", _en, isset.en, first);
    ToStringField(text, "Cn_hk", _cn_hk, isset.cn_hk, first);
    return text + ")";
}

void LanguageConfig::Read(CompactReader& iprot) {
    DepthGuard<CompactReader> guard(iprot);
    bool isset_id = false;
    ReadStruct(iprot, [&](const FieldHeader& field) {
        switch (field.id) {
            case 1:
                return ReadField(iprot, field, _id, isset_id);
            case 2:
                return ReadField(iprot, field, _cn, isset.cn);
            case 3:
                return ReadField(iprot, field, _en, isset.en);
            case 4:
                return ReadField(iprot, field, _cn_hk, isset.cn_hk);
            default:
                return iprot.Skip(field.type);
        }
    });
    // Checked after the whole struct is consumed, because id is matched by number and may come
    // last. The flag is tested rather than the value, so an id of 0 that was sent is accepted.
    if (!isset_id) throw ProtocolError(ProtocolError::InvalidData, "");
}

void LanguageConfig::Write(CompactWriter& oprot) const {
    DepthGuard<CompactWriter> guard(oprot);
    oprot.WriteStructBegin("LanguageConfig");
    WriteField(oprot, "id", 1, _id);
    WriteField(oprot, "cn", 2, _cn, isset.cn);
    WriteField(oprot, "en", 3, _en, isset.en);
    WriteField(oprot, "cn_hk", 4, _cn_hk, isset.cn_hk);
    oprot.WriteFieldStop();
    oprot.WriteStructEnd();
}

const std::vector<FieldInfo>& LanguageConfig::Schema() {
    static const std::vector<FieldInfo> kSchema = {
        {1, "id", FieldKind::I32, true},
        {2, "cn", FieldKind::String, false},
        {3, "en", FieldKind::String, false},
        {4, "cn_hk", FieldKind::String, false},
    };
    return kSchema;
}

nlohmann::json LanguageConfig::ToJson() const {
    nlohmann::json json = nlohmann::json::object();
    JsonField(json, "id", _id, true);
    JsonField(json, "cn", _cn, isset.cn);
    JsonField(json, "en", _en, isset.en);
    JsonField(json, "cn_hk", _cn_hk, isset.cn_hk);
    return json;
}

void LanguageConfig::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::invalid_argument("a row must be a JSON object");
    if (!json.contains("id")) throw std::invalid_argument("required field id missing");
    for (const auto& [key, value] : json.items()) {
        if (FromJsonField(key, value, "id", _id)) continue;
        if (FromJsonField(key, value, "cn", _cn, isset.cn)) continue;
        if (FromJsonField(key, value, "en", _en, isset.en)) continue;
        if (FromJsonField(key, value, "cn_hk", _cn_hk, isset.cn_hk)) continue;
        // Keys are applied one at a time, so a throw here can leave members already set:
        // {"cn":"a","id":1,"zz":2} stores cn and id before zz is refused.
        throw std::invalid_argument("unknown field " + key + " of LanguageConfig");
    }
}
