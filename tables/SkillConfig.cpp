#include "tables/SkillConfig.h"

#include <stdexcept>

#include "tables/DepthGuard.h"
#include "tables/ProtocolError.h"

using namespace Communication;

std::string SkillConfig::ToString() const {
    std::string text = "SkillConfig(";
    text += ", ";
    text += "Id: ";
    text += std::to_string(_id);
    if (isset.skillbaseid) {
        text += ", ";
        text += "Skillbaseid: ";
        text += std::to_string(_skillbaseid);
    }
    if (isset.name && _name.has_value()) {
        text += ", ";
        text += "Name: ";
        text += (*_name);
    }
    if (isset.describe && _describe.has_value()) {
        text += ", ";
        text += "Describe: ";
        text += (*_describe);
    }
    if (isset.icon && _icon.has_value()) {
        text += ", ";
        text += "Icon: ";
        text += (*_icon);
    }
    if (isset.level) {
        text += ", ";
        text += "Level: ";
        text += std::to_string(_level);
    }
    if (isset.cd) {
        text += ", ";
        text += "Cd: ";
        text += std::to_string(_cd);
    }
    if (isset.break_type) {
        text += ", ";
        text += "Break_type: ";
        text += std::to_string(_break_type);
    }
    if (isset.cast_type) {
        text += ", ";
        text += "Cast_type: ";
        text += std::to_string(_cast_type);
    }
    if (isset.cast_target_type) {
        text += ", ";
        text += "Cast_target_type: ";
        text += std::to_string(_cast_target_type);
    }
    if (isset.cast_range_type) {
        text += ", ";
        text += "Cast_range_type: ";
        text += std::to_string(_cast_range_type);
    }
    if (isset.cast_range_target_type) {
        text += ", ";
        text += "Cast_range_target_type: ";
        text += std::to_string(_cast_range_target_type);
    }
    if (isset.cast_parameter1) {
        text += ", ";
        text += "Cast_parameter1: ";
        text += std::to_string(_cast_parameter1);
    }
    if (isset.cast_parameter2) {
        text += ", ";
        text += "Cast_parameter2: ";
        text += std::to_string(_cast_parameter2);
    }
    if (isset.priority) {
        text += ", ";
        text += "Priority: ";
        text += std::to_string(_priority);
    }
    if (isset.atk_range) {
        text += ", ";
        text += "Atk_range: ";
        text += std::to_string(_atk_range);
    }
    if (isset.hero_quality) {
        text += ", ";
        text += "Hero_quality: ";
        text += std::to_string(_hero_quality);
    }
    if (isset.limit_id) {
        text += ", ";
        text += "Limit_id: ";
        text += std::to_string(_limit_id);
    }
    if (isset.skill_type_list && _skill_type_list.has_value()) {
        text += ", ";
        text += "Skill_type_list: ";
        text += "List(" + std::to_string((*_skill_type_list).size()) + ")";
    }
    if (isset.skill_rate_list && _skill_rate_list.has_value()) {
        text += ", ";
        text += "Skill_rate_list: ";
        text += "List(" + std::to_string((*_skill_rate_list).size()) + ")";
    }
    if (isset.skill_faction && _skill_faction.has_value()) {
        text += ", ";
        text += "Skill_faction: ";
        text += "List(" + std::to_string((*_skill_faction).size()) + ")";
    }
    if (isset.skill_value1 && _skill_value1.has_value()) {
        text += ", ";
        text += "Skill_value1: ";
        text += "List(" + std::to_string((*_skill_value1).size()) + ")";
    }
    if (isset.skill_value2 && _skill_value2.has_value()) {
        text += ", ";
        text += "Skill_value2: ";
        text += "List(" + std::to_string((*_skill_value2).size()) + ")";
    }
    if (isset.skill_value3 && _skill_value3.has_value()) {
        text += ", ";
        text += "Skill_value3: ";
        text += "List(" + std::to_string((*_skill_value3).size()) + ")";
    }
    if (isset.target_limit_id && _target_limit_id.has_value()) {
        text += ", ";
        text += "Target_limit_id: ";
        text += "List(" + std::to_string((*_target_limit_id).size()) + ")";
    }
    if (isset.target_func_id && _target_func_id.has_value()) {
        text += ", ";
        text += "Target_func_id: ";
        text += "List(" + std::to_string((*_target_func_id).size()) + ")";
    }
    if (isset.skill_type_limit_id && _skill_type_limit_id.has_value()) {
        text += ", ";
        text += "Skill_type_limit_id: ";
        text += "List(" + std::to_string((*_skill_type_limit_id).size()) + ")";
    }
    if (isset.skill_hit_effect && _skill_hit_effect.has_value()) {
        text += ", ";
        text += "Skill_hit_effect: ";
        text += (*_skill_hit_effect);
    }
    if (isset.skill_hit_pos_type) {
        text += ", ";
        text += "Skill_hit_pos_type: ";
        text += std::to_string(_skill_hit_pos_type);
    }
    if (isset.move_break) {
        text += ", ";
        text += "Move_break: ";
        text += std::to_string(_move_break);
    }
    if (isset.hit_must) {
        text += ", ";
        text += "Hit_must: ";
        text += std::to_string(_hit_must);
    }
    if (isset.crit_must) {
        text += ", ";
        text += "Crit_must: ";
        text += std::to_string(_crit_must);
    }
    if (isset.add_limit) {
        text += ", ";
        text += "Add_limit: ";
        text += std::to_string(_add_limit);
    }
    return text + ")";
}

void SkillConfig::Read(CompactReader& iprot) {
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
                if (field.type == ThriftType::I32) {
                    SetSkillbaseid(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 3:
                if (field.type == ThriftType::String) {
                    SetName(iprot.ReadString());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 4:
                if (field.type == ThriftType::String) {
                    SetDescribe(iprot.ReadString());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 5:
                if (field.type == ThriftType::String) {
                    SetIcon(iprot.ReadString());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 6:
                if (field.type == ThriftType::I32) {
                    SetLevel(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 7:
                if (field.type == ThriftType::I32) {
                    SetCd(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 8:
                if (field.type == ThriftType::I32) {
                    SetBreak_type(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 9:
                if (field.type == ThriftType::I32) {
                    SetCast_type(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 10:
                if (field.type == ThriftType::I32) {
                    SetCast_target_type(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 11:
                if (field.type == ThriftType::I32) {
                    SetCast_range_type(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 12:
                if (field.type == ThriftType::I32) {
                    SetCast_range_target_type(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 13:
                if (field.type == ThriftType::I32) {
                    SetCast_parameter1(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 14:
                if (field.type == ThriftType::I32) {
                    SetCast_parameter2(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 15:
                if (field.type == ThriftType::I32) {
                    SetPriority(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 16:
                if (field.type == ThriftType::I32) {
                    SetAtk_range(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 17:
                if (field.type == ThriftType::I32) {
                    SetHero_quality(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 18:
                if (field.type == ThriftType::I32) {
                    SetLimit_id(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 19:
                if (field.type == ThriftType::List) {
                    _skill_type_list.emplace();
                    isset.skill_type_list = true;
                    ListHeader list = iprot.ReadListBegin();
                    for (int32_t i = 0; i < list.count; ++i) _skill_type_list->push_back(iprot.ReadI32());
                    iprot.ReadListEnd();
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 20:
                if (field.type == ThriftType::List) {
                    _skill_rate_list.emplace();
                    isset.skill_rate_list = true;
                    ListHeader list = iprot.ReadListBegin();
                    for (int32_t i = 0; i < list.count; ++i) _skill_rate_list->push_back(iprot.ReadI32());
                    iprot.ReadListEnd();
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 21:
                if (field.type == ThriftType::List) {
                    _skill_faction.emplace();
                    isset.skill_faction = true;
                    ListHeader list = iprot.ReadListBegin();
                    for (int32_t i = 0; i < list.count; ++i) _skill_faction->push_back(iprot.ReadI32());
                    iprot.ReadListEnd();
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 22:
                if (field.type == ThriftType::List) {
                    _skill_value1.emplace();
                    isset.skill_value1 = true;
                    ListHeader list = iprot.ReadListBegin();
                    for (int32_t i = 0; i < list.count; ++i) _skill_value1->push_back(iprot.ReadI32());
                    iprot.ReadListEnd();
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 23:
                if (field.type == ThriftType::List) {
                    _skill_value2.emplace();
                    isset.skill_value2 = true;
                    ListHeader list = iprot.ReadListBegin();
                    for (int32_t i = 0; i < list.count; ++i) _skill_value2->push_back(iprot.ReadI32());
                    iprot.ReadListEnd();
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 24:
                if (field.type == ThriftType::List) {
                    _skill_value3.emplace();
                    isset.skill_value3 = true;
                    ListHeader list = iprot.ReadListBegin();
                    for (int32_t i = 0; i < list.count; ++i) _skill_value3->push_back(iprot.ReadI32());
                    iprot.ReadListEnd();
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 25:
                if (field.type == ThriftType::List) {
                    _target_limit_id.emplace();
                    isset.target_limit_id = true;
                    ListHeader list = iprot.ReadListBegin();
                    for (int32_t i = 0; i < list.count; ++i) _target_limit_id->push_back(iprot.ReadI32());
                    iprot.ReadListEnd();
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 26:
                if (field.type == ThriftType::List) {
                    _target_func_id.emplace();
                    isset.target_func_id = true;
                    ListHeader list = iprot.ReadListBegin();
                    for (int32_t i = 0; i < list.count; ++i) _target_func_id->push_back(iprot.ReadI32());
                    iprot.ReadListEnd();
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 27:
                if (field.type == ThriftType::List) {
                    _skill_type_limit_id.emplace();
                    isset.skill_type_limit_id = true;
                    ListHeader list = iprot.ReadListBegin();
                    for (int32_t i = 0; i < list.count; ++i) _skill_type_limit_id->push_back(iprot.ReadI32());
                    iprot.ReadListEnd();
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 28:
                if (field.type == ThriftType::String) {
                    SetSkill_hit_effect(iprot.ReadString());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 29:
                if (field.type == ThriftType::I32) {
                    SetSkill_hit_pos_type(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 30:
                if (field.type == ThriftType::I32) {
                    SetMove_break(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 31:
                if (field.type == ThriftType::I32) {
                    SetHit_must(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 32:
                if (field.type == ThriftType::I32) {
                    SetCrit_must(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 33:
                if (field.type == ThriftType::I32) {
                    SetAdd_limit(iprot.ReadI32());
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

void SkillConfig::Write(CompactWriter& oprot) const {
    DepthGuard<CompactWriter> guard(oprot);
    oprot.WriteStructBegin("SkillConfig");
    oprot.WriteFieldBegin("id", ThriftType::I32, 1);
    oprot.WriteI32(_id);
    oprot.WriteFieldEnd();
    if (isset.skillbaseid) {
        oprot.WriteFieldBegin("skillbaseid", ThriftType::I32, 2);
        oprot.WriteI32(_skillbaseid);
        oprot.WriteFieldEnd();
    }
    if (isset.name && _name.has_value()) {
        oprot.WriteFieldBegin("name", ThriftType::String, 3);
        oprot.WriteString((*_name));
        oprot.WriteFieldEnd();
    }
    if (isset.describe && _describe.has_value()) {
        oprot.WriteFieldBegin("describe", ThriftType::String, 4);
        oprot.WriteString((*_describe));
        oprot.WriteFieldEnd();
    }
    if (isset.icon && _icon.has_value()) {
        oprot.WriteFieldBegin("icon", ThriftType::String, 5);
        oprot.WriteString((*_icon));
        oprot.WriteFieldEnd();
    }
    if (isset.level) {
        oprot.WriteFieldBegin("level", ThriftType::I32, 6);
        oprot.WriteI32(_level);
        oprot.WriteFieldEnd();
    }
    if (isset.cd) {
        oprot.WriteFieldBegin("cd", ThriftType::I32, 7);
        oprot.WriteI32(_cd);
        oprot.WriteFieldEnd();
    }
    if (isset.break_type) {
        oprot.WriteFieldBegin("break_type", ThriftType::I32, 8);
        oprot.WriteI32(_break_type);
        oprot.WriteFieldEnd();
    }
    if (isset.cast_type) {
        oprot.WriteFieldBegin("cast_type", ThriftType::I32, 9);
        oprot.WriteI32(_cast_type);
        oprot.WriteFieldEnd();
    }
    if (isset.cast_target_type) {
        oprot.WriteFieldBegin("cast_target_type", ThriftType::I32, 10);
        oprot.WriteI32(_cast_target_type);
        oprot.WriteFieldEnd();
    }
    if (isset.cast_range_type) {
        oprot.WriteFieldBegin("cast_range_type", ThriftType::I32, 11);
        oprot.WriteI32(_cast_range_type);
        oprot.WriteFieldEnd();
    }
    if (isset.cast_range_target_type) {
        oprot.WriteFieldBegin("cast_range_target_type", ThriftType::I32, 12);
        oprot.WriteI32(_cast_range_target_type);
        oprot.WriteFieldEnd();
    }
    if (isset.cast_parameter1) {
        oprot.WriteFieldBegin("cast_parameter1", ThriftType::I32, 13);
        oprot.WriteI32(_cast_parameter1);
        oprot.WriteFieldEnd();
    }
    if (isset.cast_parameter2) {
        oprot.WriteFieldBegin("cast_parameter2", ThriftType::I32, 14);
        oprot.WriteI32(_cast_parameter2);
        oprot.WriteFieldEnd();
    }
    if (isset.priority) {
        oprot.WriteFieldBegin("priority", ThriftType::I32, 15);
        oprot.WriteI32(_priority);
        oprot.WriteFieldEnd();
    }
    if (isset.atk_range) {
        oprot.WriteFieldBegin("atk_range", ThriftType::I32, 16);
        oprot.WriteI32(_atk_range);
        oprot.WriteFieldEnd();
    }
    if (isset.hero_quality) {
        oprot.WriteFieldBegin("hero_quality", ThriftType::I32, 17);
        oprot.WriteI32(_hero_quality);
        oprot.WriteFieldEnd();
    }
    if (isset.limit_id) {
        oprot.WriteFieldBegin("limit_id", ThriftType::I32, 18);
        oprot.WriteI32(_limit_id);
        oprot.WriteFieldEnd();
    }
    if (isset.skill_type_list && _skill_type_list.has_value()) {
        oprot.WriteFieldBegin("skill_type_list", ThriftType::List, 19);
        oprot.WriteListBegin(ThriftType::I32, static_cast<int32_t>((*_skill_type_list).size()));
        for (const auto& element : (*_skill_type_list)) oprot.WriteI32(element);
        oprot.WriteListEnd();
        oprot.WriteFieldEnd();
    }
    if (isset.skill_rate_list && _skill_rate_list.has_value()) {
        oprot.WriteFieldBegin("skill_rate_list", ThriftType::List, 20);
        oprot.WriteListBegin(ThriftType::I32, static_cast<int32_t>((*_skill_rate_list).size()));
        for (const auto& element : (*_skill_rate_list)) oprot.WriteI32(element);
        oprot.WriteListEnd();
        oprot.WriteFieldEnd();
    }
    if (isset.skill_faction && _skill_faction.has_value()) {
        oprot.WriteFieldBegin("skill_faction", ThriftType::List, 21);
        oprot.WriteListBegin(ThriftType::I32, static_cast<int32_t>((*_skill_faction).size()));
        for (const auto& element : (*_skill_faction)) oprot.WriteI32(element);
        oprot.WriteListEnd();
        oprot.WriteFieldEnd();
    }
    if (isset.skill_value1 && _skill_value1.has_value()) {
        oprot.WriteFieldBegin("skill_value1", ThriftType::List, 22);
        oprot.WriteListBegin(ThriftType::I32, static_cast<int32_t>((*_skill_value1).size()));
        for (const auto& element : (*_skill_value1)) oprot.WriteI32(element);
        oprot.WriteListEnd();
        oprot.WriteFieldEnd();
    }
    if (isset.skill_value2 && _skill_value2.has_value()) {
        oprot.WriteFieldBegin("skill_value2", ThriftType::List, 23);
        oprot.WriteListBegin(ThriftType::I32, static_cast<int32_t>((*_skill_value2).size()));
        for (const auto& element : (*_skill_value2)) oprot.WriteI32(element);
        oprot.WriteListEnd();
        oprot.WriteFieldEnd();
    }
    if (isset.skill_value3 && _skill_value3.has_value()) {
        oprot.WriteFieldBegin("skill_value3", ThriftType::List, 24);
        oprot.WriteListBegin(ThriftType::I32, static_cast<int32_t>((*_skill_value3).size()));
        for (const auto& element : (*_skill_value3)) oprot.WriteI32(element);
        oprot.WriteListEnd();
        oprot.WriteFieldEnd();
    }
    if (isset.target_limit_id && _target_limit_id.has_value()) {
        oprot.WriteFieldBegin("target_limit_id", ThriftType::List, 25);
        oprot.WriteListBegin(ThriftType::I32, static_cast<int32_t>((*_target_limit_id).size()));
        for (const auto& element : (*_target_limit_id)) oprot.WriteI32(element);
        oprot.WriteListEnd();
        oprot.WriteFieldEnd();
    }
    if (isset.target_func_id && _target_func_id.has_value()) {
        oprot.WriteFieldBegin("target_func_id", ThriftType::List, 26);
        oprot.WriteListBegin(ThriftType::I32, static_cast<int32_t>((*_target_func_id).size()));
        for (const auto& element : (*_target_func_id)) oprot.WriteI32(element);
        oprot.WriteListEnd();
        oprot.WriteFieldEnd();
    }
    if (isset.skill_type_limit_id && _skill_type_limit_id.has_value()) {
        oprot.WriteFieldBegin("skill_type_limit_id", ThriftType::List, 27);
        oprot.WriteListBegin(ThriftType::I32, static_cast<int32_t>((*_skill_type_limit_id).size()));
        for (const auto& element : (*_skill_type_limit_id)) oprot.WriteI32(element);
        oprot.WriteListEnd();
        oprot.WriteFieldEnd();
    }
    if (isset.skill_hit_effect && _skill_hit_effect.has_value()) {
        oprot.WriteFieldBegin("skill_hit_effect", ThriftType::String, 28);
        oprot.WriteString((*_skill_hit_effect));
        oprot.WriteFieldEnd();
    }
    if (isset.skill_hit_pos_type) {
        oprot.WriteFieldBegin("skill_hit_pos_type", ThriftType::I32, 29);
        oprot.WriteI32(_skill_hit_pos_type);
        oprot.WriteFieldEnd();
    }
    if (isset.move_break) {
        oprot.WriteFieldBegin("move_break", ThriftType::I32, 30);
        oprot.WriteI32(_move_break);
        oprot.WriteFieldEnd();
    }
    if (isset.hit_must) {
        oprot.WriteFieldBegin("hit_must", ThriftType::I32, 31);
        oprot.WriteI32(_hit_must);
        oprot.WriteFieldEnd();
    }
    if (isset.crit_must) {
        oprot.WriteFieldBegin("crit_must", ThriftType::I32, 32);
        oprot.WriteI32(_crit_must);
        oprot.WriteFieldEnd();
    }
    if (isset.add_limit) {
        oprot.WriteFieldBegin("add_limit", ThriftType::I32, 33);
        oprot.WriteI32(_add_limit);
        oprot.WriteFieldEnd();
    }
    oprot.WriteFieldStop();
    oprot.WriteStructEnd();
}

const std::vector<FieldInfo>& SkillConfig::Schema() {
    static const std::vector<FieldInfo> kSchema = {
        {1, "id", FieldKind::I32, true},
        {2, "skillbaseid", FieldKind::I32, false},
        {3, "name", FieldKind::String, false},
        {4, "describe", FieldKind::String, false},
        {5, "icon", FieldKind::String, false},
        {6, "level", FieldKind::I32, false},
        {7, "cd", FieldKind::I32, false},
        {8, "break_type", FieldKind::I32, false},
        {9, "cast_type", FieldKind::I32, false},
        {10, "cast_target_type", FieldKind::I32, false},
        {11, "cast_range_type", FieldKind::I32, false},
        {12, "cast_range_target_type", FieldKind::I32, false},
        {13, "cast_parameter1", FieldKind::I32, false},
        {14, "cast_parameter2", FieldKind::I32, false},
        {15, "priority", FieldKind::I32, false},
        {16, "atk_range", FieldKind::I32, false},
        {17, "hero_quality", FieldKind::I32, false},
        {18, "limit_id", FieldKind::I32, false},
        {19, "skill_type_list", FieldKind::I32List, false},
        {20, "skill_rate_list", FieldKind::I32List, false},
        {21, "skill_faction", FieldKind::I32List, false},
        {22, "skill_value1", FieldKind::I32List, false},
        {23, "skill_value2", FieldKind::I32List, false},
        {24, "skill_value3", FieldKind::I32List, false},
        {25, "target_limit_id", FieldKind::I32List, false},
        {26, "target_func_id", FieldKind::I32List, false},
        {27, "skill_type_limit_id", FieldKind::I32List, false},
        {28, "skill_hit_effect", FieldKind::String, false},
        {29, "skill_hit_pos_type", FieldKind::I32, false},
        {30, "move_break", FieldKind::I32, false},
        {31, "hit_must", FieldKind::I32, false},
        {32, "crit_must", FieldKind::I32, false},
        {33, "add_limit", FieldKind::I32, false},
    };
    return kSchema;
}

nlohmann::json SkillConfig::ToJson() const {
    nlohmann::json json = nlohmann::json::object();
    json["id"] = _id;
    if (isset.skillbaseid) json["skillbaseid"] = _skillbaseid;
    if (isset.name && _name.has_value()) json["name"] = (*_name);
    if (isset.describe && _describe.has_value()) json["describe"] = (*_describe);
    if (isset.icon && _icon.has_value()) json["icon"] = (*_icon);
    if (isset.level) json["level"] = _level;
    if (isset.cd) json["cd"] = _cd;
    if (isset.break_type) json["break_type"] = _break_type;
    if (isset.cast_type) json["cast_type"] = _cast_type;
    if (isset.cast_target_type) json["cast_target_type"] = _cast_target_type;
    if (isset.cast_range_type) json["cast_range_type"] = _cast_range_type;
    if (isset.cast_range_target_type) json["cast_range_target_type"] = _cast_range_target_type;
    if (isset.cast_parameter1) json["cast_parameter1"] = _cast_parameter1;
    if (isset.cast_parameter2) json["cast_parameter2"] = _cast_parameter2;
    if (isset.priority) json["priority"] = _priority;
    if (isset.atk_range) json["atk_range"] = _atk_range;
    if (isset.hero_quality) json["hero_quality"] = _hero_quality;
    if (isset.limit_id) json["limit_id"] = _limit_id;
    if (isset.skill_type_list && _skill_type_list.has_value()) json["skill_type_list"] = (*_skill_type_list);
    if (isset.skill_rate_list && _skill_rate_list.has_value()) json["skill_rate_list"] = (*_skill_rate_list);
    if (isset.skill_faction && _skill_faction.has_value()) json["skill_faction"] = (*_skill_faction);
    if (isset.skill_value1 && _skill_value1.has_value()) json["skill_value1"] = (*_skill_value1);
    if (isset.skill_value2 && _skill_value2.has_value()) json["skill_value2"] = (*_skill_value2);
    if (isset.skill_value3 && _skill_value3.has_value()) json["skill_value3"] = (*_skill_value3);
    if (isset.target_limit_id && _target_limit_id.has_value()) json["target_limit_id"] = (*_target_limit_id);
    if (isset.target_func_id && _target_func_id.has_value()) json["target_func_id"] = (*_target_func_id);
    if (isset.skill_type_limit_id && _skill_type_limit_id.has_value())
        json["skill_type_limit_id"] = (*_skill_type_limit_id);
    if (isset.skill_hit_effect && _skill_hit_effect.has_value())
        json["skill_hit_effect"] = (*_skill_hit_effect);
    if (isset.skill_hit_pos_type) json["skill_hit_pos_type"] = _skill_hit_pos_type;
    if (isset.move_break) json["move_break"] = _move_break;
    if (isset.hit_must) json["hit_must"] = _hit_must;
    if (isset.crit_must) json["crit_must"] = _crit_must;
    if (isset.add_limit) json["add_limit"] = _add_limit;
    return json;
}

void SkillConfig::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::invalid_argument("a row must be a JSON object");
    if (!json.contains("id")) throw std::invalid_argument("required field id missing");
    for (const auto& [key, value] : json.items()) {
        if (key == "id") {
            _id = value.get<int32_t>();
        } else if (key == "skillbaseid") {
            SetSkillbaseid(value.get<int32_t>());
        } else if (key == "name") {
            SetName(value.get<std::string>());
        } else if (key == "describe") {
            SetDescribe(value.get<std::string>());
        } else if (key == "icon") {
            SetIcon(value.get<std::string>());
        } else if (key == "level") {
            SetLevel(value.get<int32_t>());
        } else if (key == "cd") {
            SetCd(value.get<int32_t>());
        } else if (key == "break_type") {
            SetBreak_type(value.get<int32_t>());
        } else if (key == "cast_type") {
            SetCast_type(value.get<int32_t>());
        } else if (key == "cast_target_type") {
            SetCast_target_type(value.get<int32_t>());
        } else if (key == "cast_range_type") {
            SetCast_range_type(value.get<int32_t>());
        } else if (key == "cast_range_target_type") {
            SetCast_range_target_type(value.get<int32_t>());
        } else if (key == "cast_parameter1") {
            SetCast_parameter1(value.get<int32_t>());
        } else if (key == "cast_parameter2") {
            SetCast_parameter2(value.get<int32_t>());
        } else if (key == "priority") {
            SetPriority(value.get<int32_t>());
        } else if (key == "atk_range") {
            SetAtk_range(value.get<int32_t>());
        } else if (key == "hero_quality") {
            SetHero_quality(value.get<int32_t>());
        } else if (key == "limit_id") {
            SetLimit_id(value.get<int32_t>());
        } else if (key == "skill_type_list") {
            SetSkill_type_list(value.get<std::vector<int32_t>>());
        } else if (key == "skill_rate_list") {
            SetSkill_rate_list(value.get<std::vector<int32_t>>());
        } else if (key == "skill_faction") {
            SetSkill_faction(value.get<std::vector<int32_t>>());
        } else if (key == "skill_value1") {
            SetSkill_value1(value.get<std::vector<int32_t>>());
        } else if (key == "skill_value2") {
            SetSkill_value2(value.get<std::vector<int32_t>>());
        } else if (key == "skill_value3") {
            SetSkill_value3(value.get<std::vector<int32_t>>());
        } else if (key == "target_limit_id") {
            SetTarget_limit_id(value.get<std::vector<int32_t>>());
        } else if (key == "target_func_id") {
            SetTarget_func_id(value.get<std::vector<int32_t>>());
        } else if (key == "skill_type_limit_id") {
            SetSkill_type_limit_id(value.get<std::vector<int32_t>>());
        } else if (key == "skill_hit_effect") {
            SetSkill_hit_effect(value.get<std::string>());
        } else if (key == "skill_hit_pos_type") {
            SetSkill_hit_pos_type(value.get<int32_t>());
        } else if (key == "move_break") {
            SetMove_break(value.get<int32_t>());
        } else if (key == "hit_must") {
            SetHit_must(value.get<int32_t>());
        } else if (key == "crit_must") {
            SetCrit_must(value.get<int32_t>());
        } else if (key == "add_limit") {
            SetAdd_limit(value.get<int32_t>());
        } else {
            throw std::invalid_argument("unknown field " + key + " of SkillConfig");
        }
    }
}
