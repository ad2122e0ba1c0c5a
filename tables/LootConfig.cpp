#include "tables/LootConfig.h"

#include <stdexcept>

#include "tables/DepthGuard.h"
#include "tables/ProtocolError.h"
#include "tables/RecordFields.h"

using namespace Communication;

std::string LootConfig::ToString() const {
    std::string text = "LootConfig(";
    bool first = true;
    if (isset.id) {
        text += (first ? "" : ", ");
        text += "Id: ";
        text += std::to_string(_id);
        first = false;
    }
    if (isset.loot_type) {
        text += (first ? "" : ", ");
        text += "Loot_type: ";
        text += std::to_string(_loot_type);
        first = false;
    }
    if (isset.rate && _rate.has_value()) {
        text += (first ? "" : ", ");
        text += "Rate: ";
        text += "List(" + std::to_string((*_rate).size()) + ")";
        first = false;
    }
    if (isset.reward_type && _reward_type.has_value()) {
        text += (first ? "" : ", ");
        text += "Reward_type: ";
        text += "List(" + std::to_string((*_reward_type).size()) + ")";
        first = false;
    }
    if (isset.value1 && _value1.has_value()) {
        text += (first ? "" : ", ");
        text += "Value1: ";
        text += "List(" + std::to_string((*_value1).size()) + ")";
        first = false;
    }
    if (isset.value2 && _value2.has_value()) {
        text += (first ? "" : ", ");
        text += "Value2: ";
        text += "List(" + std::to_string((*_value2).size()) + ")";
        first = false;
    }
    if (isset.max_value1 && _max_value1.has_value()) {
        text += (first ? "" : ", ");
        text += "Max_value1: ";
        text += "List(" + std::to_string((*_max_value1).size()) + ")";
        first = false;
    }
    if (isset.count && _count.has_value()) {
        text += (first ? "" : ", ");
        text += "Count: ";
        text += "List(" + std::to_string((*_count).size()) + ")";
        first = false;
    }
    if (isset.show && _show.has_value()) {
        text += (first ? "" : ", ");
        text += "Show: ";
        text += "List(" + std::to_string((*_show).size()) + ")";
        first = false;
    }
    return text + ")";
}

void LootConfig::Read(CompactReader& iprot) {
    DepthGuard<CompactReader> guard(iprot);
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
                return iprot.Skip(field.type);
        }
    });
}

void LootConfig::Write(CompactWriter& oprot) const {
    DepthGuard<CompactWriter> guard(oprot);
    oprot.WriteStructBegin("LootConfig");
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
    nlohmann::json json = nlohmann::json::object();
    if (isset.id) json["id"] = _id;
    if (isset.loot_type) json["loot_type"] = _loot_type;
    if (isset.rate && _rate.has_value()) json["rate"] = (*_rate);
    if (isset.reward_type && _reward_type.has_value()) json["reward_type"] = (*_reward_type);
    if (isset.value1 && _value1.has_value()) json["value1"] = (*_value1);
    if (isset.value2 && _value2.has_value()) json["value2"] = (*_value2);
    if (isset.max_value1 && _max_value1.has_value()) json["max_value1"] = (*_max_value1);
    if (isset.count && _count.has_value()) json["count"] = (*_count);
    if (isset.show && _show.has_value()) json["show"] = (*_show);
    return json;
}

void LootConfig::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::invalid_argument("a row must be a JSON object");
    for (const auto& [key, value] : json.items()) {
        if (key == "id") {
            SetId(value.get<int32_t>());
        } else if (key == "loot_type") {
            SetLoot_type(value.get<int32_t>());
        } else if (key == "rate") {
            SetRate(value.get<std::vector<int32_t>>());
        } else if (key == "reward_type") {
            SetReward_type(value.get<std::vector<int32_t>>());
        } else if (key == "value1") {
            SetValue1(value.get<std::vector<int32_t>>());
        } else if (key == "value2") {
            SetValue2(value.get<std::vector<int32_t>>());
        } else if (key == "max_value1") {
            SetMax_value1(value.get<std::vector<int32_t>>());
        } else if (key == "count") {
            SetCount(value.get<std::vector<int32_t>>());
        } else if (key == "show") {
            SetShow(value.get<std::vector<int32_t>>());
        } else {
            throw std::invalid_argument("unknown field " + key + " of LootConfig");
        }
    }
}
