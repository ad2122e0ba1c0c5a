#include "tables/SkillConfig.h"

#include <stdexcept>

#include "tables/DepthGuard.h"
#include "tables/ProtocolError.h"
#include "tables/RecordFields.h"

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
    ReadStruct(iprot, [&](const FieldHeader& field) {
        switch (field.id) {
            case 1:
                return ReadField(iprot, field, _id, isset_id);
            case 2:
                return ReadField(iprot, field, _skillbaseid, isset.skillbaseid);
            case 3:
                return ReadField(iprot, field, _name, isset.name);
            case 4:
                return ReadField(iprot, field, _describe, isset.describe);
            case 5:
                return ReadField(iprot, field, _icon, isset.icon);
            case 6:
                return ReadField(iprot, field, _level, isset.level);
            case 7:
                return ReadField(iprot, field, _cd, isset.cd);
            case 8:
                return ReadField(iprot, field, _break_type, isset.break_type);
            case 9:
                return ReadField(iprot, field, _cast_type, isset.cast_type);
            case 10:
                return ReadField(iprot, field, _cast_target_type, isset.cast_target_type);
            case 11:
                return ReadField(iprot, field, _cast_range_type, isset.cast_range_type);
            case 12:
                return ReadField(iprot, field, _cast_range_target_type, isset.cast_range_target_type);
            case 13:
                return ReadField(iprot, field, _cast_parameter1, isset.cast_parameter1);
            case 14:
                return ReadField(iprot, field, _cast_parameter2, isset.cast_parameter2);
            case 15:
                return ReadField(iprot, field, _priority, isset.priority);
            case 16:
                return ReadField(iprot, field, _atk_range, isset.atk_range);
            case 17:
                return ReadField(iprot, field, _hero_quality, isset.hero_quality);
            case 18:
                return ReadField(iprot, field, _limit_id, isset.limit_id);
            case 19:
                return ReadField(iprot, field, _skill_type_list, isset.skill_type_list);
            case 20:
                return ReadField(iprot, field, _skill_rate_list, isset.skill_rate_list);
            case 21:
                return ReadField(iprot, field, _skill_faction, isset.skill_faction);
            case 22:
                return ReadField(iprot, field, _skill_value1, isset.skill_value1);
            case 23:
                return ReadField(iprot, field, _skill_value2, isset.skill_value2);
            case 24:
                return ReadField(iprot, field, _skill_value3, isset.skill_value3);
            case 25:
                return ReadField(iprot, field, _target_limit_id, isset.target_limit_id);
            case 26:
                return ReadField(iprot, field, _target_func_id, isset.target_func_id);
            case 27:
                return ReadField(iprot, field, _skill_type_limit_id, isset.skill_type_limit_id);
            case 28:
                return ReadField(iprot, field, _skill_hit_effect, isset.skill_hit_effect);
            case 29:
                return ReadField(iprot, field, _skill_hit_pos_type, isset.skill_hit_pos_type);
            case 30:
                return ReadField(iprot, field, _move_break, isset.move_break);
            case 31:
                return ReadField(iprot, field, _hit_must, isset.hit_must);
            case 32:
                return ReadField(iprot, field, _crit_must, isset.crit_must);
            case 33:
                return ReadField(iprot, field, _add_limit, isset.add_limit);
            default:
                return iprot.Skip(field.type);
        }
    });
    if (!isset_id) throw ProtocolError(ProtocolError::InvalidData, "");
}

void SkillConfig::Write(CompactWriter& oprot) const {
    DepthGuard<CompactWriter> guard(oprot);
    oprot.WriteStructBegin("SkillConfig");
    WriteField(oprot, "id", 1, _id);
    WriteField(oprot, "skillbaseid", 2, _skillbaseid, isset.skillbaseid);
    WriteField(oprot, "name", 3, _name, isset.name);
    WriteField(oprot, "describe", 4, _describe, isset.describe);
    WriteField(oprot, "icon", 5, _icon, isset.icon);
    WriteField(oprot, "level", 6, _level, isset.level);
    WriteField(oprot, "cd", 7, _cd, isset.cd);
    WriteField(oprot, "break_type", 8, _break_type, isset.break_type);
    WriteField(oprot, "cast_type", 9, _cast_type, isset.cast_type);
    WriteField(oprot, "cast_target_type", 10, _cast_target_type, isset.cast_target_type);
    WriteField(oprot, "cast_range_type", 11, _cast_range_type, isset.cast_range_type);
    WriteField(oprot, "cast_range_target_type", 12, _cast_range_target_type, isset.cast_range_target_type);
    WriteField(oprot, "cast_parameter1", 13, _cast_parameter1, isset.cast_parameter1);
    WriteField(oprot, "cast_parameter2", 14, _cast_parameter2, isset.cast_parameter2);
    WriteField(oprot, "priority", 15, _priority, isset.priority);
    WriteField(oprot, "atk_range", 16, _atk_range, isset.atk_range);
    WriteField(oprot, "hero_quality", 17, _hero_quality, isset.hero_quality);
    WriteField(oprot, "limit_id", 18, _limit_id, isset.limit_id);
    WriteField(oprot, "skill_type_list", 19, _skill_type_list, isset.skill_type_list);
    WriteField(oprot, "skill_rate_list", 20, _skill_rate_list, isset.skill_rate_list);
    WriteField(oprot, "skill_faction", 21, _skill_faction, isset.skill_faction);
    WriteField(oprot, "skill_value1", 22, _skill_value1, isset.skill_value1);
    WriteField(oprot, "skill_value2", 23, _skill_value2, isset.skill_value2);
    WriteField(oprot, "skill_value3", 24, _skill_value3, isset.skill_value3);
    WriteField(oprot, "target_limit_id", 25, _target_limit_id, isset.target_limit_id);
    WriteField(oprot, "target_func_id", 26, _target_func_id, isset.target_func_id);
    WriteField(oprot, "skill_type_limit_id", 27, _skill_type_limit_id, isset.skill_type_limit_id);
    WriteField(oprot, "skill_hit_effect", 28, _skill_hit_effect, isset.skill_hit_effect);
    WriteField(oprot, "skill_hit_pos_type", 29, _skill_hit_pos_type, isset.skill_hit_pos_type);
    WriteField(oprot, "move_break", 30, _move_break, isset.move_break);
    WriteField(oprot, "hit_must", 31, _hit_must, isset.hit_must);
    WriteField(oprot, "crit_must", 32, _crit_must, isset.crit_must);
    WriteField(oprot, "add_limit", 33, _add_limit, isset.add_limit);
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
