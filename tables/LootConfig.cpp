/*
 * Converts a LootConfig row to and from the compact binary form and JSON, and renders it as text.
 * All nine fields are optional, id included, so each value is handled together with its isset flag
 * and neither input method demands a field. Neither of them clears the row first, so a field
 * absent from the input keeps what the object held before.
 */
#include "tables/LootConfig.h"

#include <stdexcept>

#include "tables/DepthGuard.h"
#include "tables/ProtocolError.h"
#include "tables/RecordFields.h"
#include "tables/RecordText.h"

using namespace Communication;

std::string LootConfig::ToString() const {
    std::string text = "LootConfig(";
    // No field is certain to be present, so whichever is printed first must go without a leading
    // separator; the flag is handed to all nine calls for that.
    bool first = true;
    ToStringField(text, "Id", _id, isset.id, first);
    ToStringField(text, "Loot_type", _loot_type, isset.loot_type, first);
    ToStringField(text, "Rate", _rate, isset.rate, first);
    ToStringField(text, "Reward_type", _reward_type, isset.reward_type, first);
    ToStringField(text, "Value1", _value1, isset.value1, first);
    ToStringField(text, "Value2", _value2, isset.value2, first);
    ToStringField(text, "Max_value1", _max_value1, isset.max_value1, first);
    ToStringField(text, "Count", _count, isset.count, first);
    ToStringField(text, "Show", _show, isset.show, first);
    return text + ")";
}

void LootConfig::Read(CompactReader& iprot) {
    DepthGuard<CompactReader> guard(iprot);
    // No check follows the loop: a struct without id is accepted, and on a new row Id() then
    // returns 0 with isset.id false.
    ReadStruct(iprot, [&](const FieldHeader& field) {
        switch (field.id) {
            case 1:
                return ReadField(iprot, field, _id, isset.id);
            case 2:
                return ReadField(iprot, field, _loot_type, isset.loot_type);
            case 3:
                return ReadField(iprot, field, _rate, isset.rate);
            case 4:
                return ReadField(iprot, field, _reward_type, isset.reward_type);
            case 5:
                return ReadField(iprot, field, _value1, isset.value1);
            case 6:
                return ReadField(iprot, field, _value2, isset.value2);
            case 7:
                return ReadField(iprot, field, _max_value1, isset.max_value1);
            case 8:
                return ReadField(iprot, field, _count, isset.count);
            case 9:
                return ReadField(iprot, field, _show, isset.show);
            default:
                // An unknown number still has to be consumed by type, or the next header would be
                // read from the middle of this value.
                return iprot.Skip(field.type);
        }
    });
}

void LootConfig::Write(CompactWriter& oprot) const {
    DepthGuard<CompactWriter> guard(oprot);
    oprot.WriteStructBegin("LootConfig");
    // Here id passes its flag like the other fields, so a row that never had one is not mistaken
    // for a row with id 0.
    WriteField(oprot, "id", 1, _id, isset.id);
    WriteField(oprot, "loot_type", 2, _loot_type, isset.loot_type);
    WriteField(oprot, "rate", 3, _rate, isset.rate);
    WriteField(oprot, "reward_type", 4, _reward_type, isset.reward_type);
    WriteField(oprot, "value1", 5, _value1, isset.value1);
    WriteField(oprot, "value2", 6, _value2, isset.value2);
    WriteField(oprot, "max_value1", 7, _max_value1, isset.max_value1);
    WriteField(oprot, "count", 8, _count, isset.count);
    WriteField(oprot, "show", 9, _show, isset.show);
    oprot.WriteFieldStop();
    oprot.WriteStructEnd();
}

const std::vector<FieldInfo>& LootConfig::Schema() {
    // The false in each entry matches Read and FromJson, which require none of these fields.
    static const std::vector<FieldInfo> kSchema = {
        {1, "id", FieldKind::I32, false},
        {2, "loot_type", FieldKind::I32, false},
        {3, "rate", FieldKind::I32List, false},
        {4, "reward_type", FieldKind::I32List, false},
        {5, "value1", FieldKind::I32List, false},
        {6, "value2", FieldKind::I32List, false},
        {7, "max_value1", FieldKind::I32List, false},
        {8, "count", FieldKind::I32List, false},
        {9, "show", FieldKind::I32List, false},
    };
    return kSchema;
}

nlohmann::json LootConfig::ToJson() const {
    // Starts as an empty object because a default json value is null; a row with no fields thus
    // gives {}, which FromJson accepts, where null would be rejected.
    nlohmann::json json = nlohmann::json::object();
    JsonField(json, "id", _id, isset.id);
    JsonField(json, "loot_type", _loot_type, isset.loot_type);
    JsonField(json, "rate", _rate, isset.rate);
    JsonField(json, "reward_type", _reward_type, isset.reward_type);
    JsonField(json, "value1", _value1, isset.value1);
    JsonField(json, "value2", _value2, isset.value2);
    JsonField(json, "max_value1", _max_value1, isset.max_value1);
    JsonField(json, "count", _count, isset.count);
    JsonField(json, "show", _show, isset.show);
    return json;
}

void LootConfig::FromJson(const nlohmann::json& json) {
    // Needed before the loop because items() also walks other kinds of value: null and an empty
    // array give no iterations and would pass as an empty row, and [5] would be reported as
    // unknown field 0.
    if (!json.is_object()) throw std::invalid_argument("a row must be a JSON object");
    for (const auto& [key, value] : json.items()) {
        if (FromJsonField(key, value, "id", _id, isset.id)) continue;
        if (FromJsonField(key, value, "loot_type", _loot_type, isset.loot_type)) continue;
        if (FromJsonField(key, value, "rate", _rate, isset.rate)) continue;
        if (FromJsonField(key, value, "reward_type", _reward_type, isset.reward_type)) continue;
        if (FromJsonField(key, value, "value1", _value1, isset.value1)) continue;
        if (FromJsonField(key, value, "value2", _value2, isset.value2)) continue;
        if (FromJsonField(key, value, "max_value1", _max_value1, isset.max_value1)) continue;
        if (FromJsonField(key, value, "count", _count, isset.count)) continue;
        if (FromJsonField(key, value, "show", _show, isset.show)) continue;
        throw std::invalid_argument("unknown field " + key + " of LootConfig");
    }
}
