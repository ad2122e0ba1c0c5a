#include "tables/LootConfig.h"

#include <stdexcept>

#include "tables/DepthGuard.h"
#include "tables/ProtocolError.h"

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
    iprot.ReadStructBegin();
    for (;;) {
        FieldHeader field = iprot.ReadFieldBegin();
        if (field.type == ThriftType::Stop) break;
        switch (field.id) {
            case 1:
                if (field.type == ThriftType::I32) {
                    SetId(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 2:
                if (field.type == ThriftType::I32) {
                    SetLoot_type(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 3:
                if (field.type == ThriftType::List) {
                    _rate.emplace();
                    isset.rate = true;
                    ListHeader list = iprot.ReadListBegin();
                    for (int32_t i = 0; i < list.count; ++i) _rate->push_back(iprot.ReadI32());
                    iprot.ReadListEnd();
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 4:
                if (field.type == ThriftType::List) {
                    _reward_type.emplace();
                    isset.reward_type = true;
                    ListHeader list = iprot.ReadListBegin();
                    for (int32_t i = 0; i < list.count; ++i) _reward_type->push_back(iprot.ReadI32());
                    iprot.ReadListEnd();
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 5:
                if (field.type == ThriftType::List) {
                    _value1.emplace();
                    isset.value1 = true;
                    ListHeader list = iprot.ReadListBegin();
                    for (int32_t i = 0; i < list.count; ++i) _value1->push_back(iprot.ReadI32());
                    iprot.ReadListEnd();
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 6:
                if (field.type == ThriftType::List) {
                    _value2.emplace();
                    isset.value2 = true;
                    ListHeader list = iprot.ReadListBegin();
                    for (int32_t i = 0; i < list.count; ++i) _value2->push_back(iprot.ReadI32());
                    iprot.ReadListEnd();
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 7:
                if (field.type == ThriftType::List) {
                    _max_value1.emplace();
                    isset.max_value1 = true;
                    ListHeader list = iprot.ReadListBegin();
                    for (int32_t i = 0; i < list.count; ++i) _max_value1->push_back(iprot.ReadI32());
                    iprot.ReadListEnd();
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 8:
                if (field.type == ThriftType::List) {
                    _count.emplace();
                    isset.count = true;
                    ListHeader list = iprot.ReadListBegin();
                    for (int32_t i = 0; i < list.count; ++i) _count->push_back(iprot.ReadI32());
                    iprot.ReadListEnd();
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 9:
                if (field.type == ThriftType::List) {
                    _show.emplace();
                    isset.show = true;
                    ListHeader list = iprot.ReadListBegin();
                    for (int32_t i = 0; i < list.count; ++i) _show->push_back(iprot.ReadI32());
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
}

void LootConfig::Write(CompactWriter& oprot) const {
    DepthGuard<CompactWriter> guard(oprot);
    oprot.WriteStructBegin("LootConfig");
    if (isset.id) {
        oprot.WriteFieldBegin("id", ThriftType::I32, 1);
        oprot.WriteI32(_id);
        oprot.WriteFieldEnd();
    }
    if (isset.loot_type) {
        oprot.WriteFieldBegin("loot_type", ThriftType::I32, 2);
        oprot.WriteI32(_loot_type);
        oprot.WriteFieldEnd();
    }
    if (isset.rate && _rate.has_value()) {
        oprot.WriteFieldBegin("rate", ThriftType::List, 3);
        oprot.WriteListBegin(ThriftType::I32, static_cast<int32_t>((*_rate).size()));
        for (const auto& element : (*_rate)) oprot.WriteI32(element);
        oprot.WriteListEnd();
        oprot.WriteFieldEnd();
    }
    if (isset.reward_type && _reward_type.has_value()) {
        oprot.WriteFieldBegin("reward_type", ThriftType::List, 4);
        oprot.WriteListBegin(ThriftType::I32, static_cast<int32_t>((*_reward_type).size()));
        for (const auto& element : (*_reward_type)) oprot.WriteI32(element);
        oprot.WriteListEnd();
        oprot.WriteFieldEnd();
    }
    if (isset.value1 && _value1.has_value()) {
        oprot.WriteFieldBegin("value1", ThriftType::List, 5);
        oprot.WriteListBegin(ThriftType::I32, static_cast<int32_t>((*_value1).size()));
        for (const auto& element : (*_value1)) oprot.WriteI32(element);
        oprot.WriteListEnd();
        oprot.WriteFieldEnd();
    }
    if (isset.value2 && _value2.has_value()) {
        oprot.WriteFieldBegin("value2", ThriftType::List, 6);
        oprot.WriteListBegin(ThriftType::I32, static_cast<int32_t>((*_value2).size()));
        for (const auto& element : (*_value2)) oprot.WriteI32(element);
        oprot.WriteListEnd();
        oprot.WriteFieldEnd();
    }
    if (isset.max_value1 && _max_value1.has_value()) {
        oprot.WriteFieldBegin("max_value1", ThriftType::List, 7);
        oprot.WriteListBegin(ThriftType::I32, static_cast<int32_t>((*_max_value1).size()));
        for (const auto& element : (*_max_value1)) oprot.WriteI32(element);
        oprot.WriteListEnd();
        oprot.WriteFieldEnd();
    }
    if (isset.count && _count.has_value()) {
        oprot.WriteFieldBegin("count", ThriftType::List, 8);
        oprot.WriteListBegin(ThriftType::I32, static_cast<int32_t>((*_count).size()));
        for (const auto& element : (*_count)) oprot.WriteI32(element);
        oprot.WriteListEnd();
        oprot.WriteFieldEnd();
    }
    if (isset.show && _show.has_value()) {
        oprot.WriteFieldBegin("show", ThriftType::List, 9);
        oprot.WriteListBegin(ThriftType::I32, static_cast<int32_t>((*_show).size()));
        for (const auto& element : (*_show)) oprot.WriteI32(element);
        oprot.WriteListEnd();
        oprot.WriteFieldEnd();
    }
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
