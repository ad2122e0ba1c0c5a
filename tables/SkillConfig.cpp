/*
 * Converts a skill row between its members and three outside forms: the tagged binary stream, JSON
 * and a one-line text. The work per field is left to overloaded helpers that take the member and,
 * for optional fields, its isset flag. The id is the one required field and has no such flag: Read
 * and FromJson refuse a row without it, and Write, ToJson and ToString output it unconditionally.
 * Numbers, names and kinds are repeated across Read, Write, Schema and the JSON methods, so a
 * field has to be changed in all of them together.
 */
#include "tables/SkillConfig.h"

#include <stdexcept>

#include "tables/DepthGuard.h"
#include "tables/ProtocolError.h"
#include "tables/RecordFields.h"
#include "tables/RecordText.h"

using namespace Communication;

// Unlike SkillBaseConfig::ToString, this passes each optional field's flag along with its value.
// Labels start with a capital letter, so they are not the names FromJson accepts; the text is for
// people and not for loading back.
std::string SkillConfig::ToString() const {
    std::string text = "SkillConfig(";
    // Starting at false makes even the first field take a separator, so the text begins
    // "SkillConfig(, Id". Changing it to true would alter the output of every row.
    bool first = false;  // every field is preceded by ", "
    // The literal true stands where other fields pass their flag, because a required id counts as
    // present at all times.
    ToStringField(text, "Id", _id, true, first);
    ToStringField(text, "Skillbaseid", _skillbaseid, isset.skillbaseid, first);
    ToStringField(text, "Name", _name, isset.name, first);
    ToStringField(text, "Describe", _describe, isset.describe, first);
    ToStringField(text, "Icon", _icon, isset.icon, first);
    ToStringField(text, "Level", _level, isset.level, first);
    ToStringField(text, "Cd", _cd, isset.cd, first);
    ToStringField(text, "Break_type", _break_type, isset.break_type, first);
    ToStringField(text, "Cast_type", _cast_type, isset.cast_type, first);
    ToStringField(text, "Cast_target_type", _cast_target_type, isset.cast_target_type, first);
    ToStringField(text, "Cast_range_type", _cast_range_type, isset.cast_range_type, first);
    ToStringField(text, "Cast_range_target_type", _cast_range_target_type, isset.cast_range_target_type,
                  first);
    ToStringField(text, "Cast_parameter1", _cast_parameter1, isset.cast_parameter1, first);
    ToStringField(text, "Cast_parameter2", _cast_parameter2, isset.cast_parameter2, first);
    ToStringField(text, "Priority", _priority, isset.priority, first);
    ToStringField(text, "Atk_range", _atk_range, isset.atk_range, first);
    ToStringField(text, "Hero_quality", _hero_quality, isset.hero_quality, first);
    ToStringField(text, "Limit_id", _limit_id, isset.limit_id, first);
    // List members go through the same helper name; overload resolution on the member type picks
    // the formatting.
    ToStringField(text, "Skill_type_list", _skill_type_list, isset.skill_type_list, first);
    ToStringField(text, "Skill_rate_list", _skill_rate_list, isset.skill_rate_list, first);
    ToStringField(text, "Skill_faction", _skill_faction, isset.skill_faction, first);
    ToStringField(text, "Skill_value1", _skill_value1, isset.skill_value1, first);
    ToStringField(text, "Skill_value2", _skill_value2, isset.skill_value2, first);
    ToStringField(text, "Skill_value3", _skill_value3, isset.skill_value3, first);
    ToStringField(text, "Target_limit_id", _target_limit_id, isset.target_limit_id, first);
    ToStringField(text, "Target_func_id", _target_func_id, isset.target_func_id, first);
    ToStringField(text, "Skill_type_limit_id", _skill_type_limit_id, isset.skill_type_limit_id, first);
    ToStringField(text, "Skill_hit_effect", _skill_hit_effect, isset.skill_hit_effect, first);
    ToStringField(text, "Skill_hit_pos_type", _skill_hit_pos_type, isset.skill_hit_pos_type, first);
    ToStringField(text, "Move_break", _move_break, isset.move_break, first);
    ToStringField(text, "Hit_must", _hit_must, isset.hit_must, first);
    ToStringField(text, "Crit_must", _crit_must, isset.crit_must, first);
    ToStringField(text, "Add_limit", _add_limit, isset.add_limit, first);
    return text + ")";
}

// Dispatches on the field number, so the order in the stream does not matter. Earlier contents are
// not cleared: an optional field the stream leaves out keeps its old value and flag. Read into a
// fresh row when the result must reflect the stream alone.
void SkillConfig::Read(CompactReader& iprot) {
    // Has to be a named local declared before the read, so that it lives until the method ends and
    // is released on every way out, including an exception.
    DepthGuard<CompactReader> guard(iprot);
    // Presence of the id is tracked only for the length of this call. A local starting at false
    // also means that an id left from an earlier read cannot satisfy the check at the end.
    bool isset_id = false;
    // Captures by reference so that the branches can fill the members and the local isset_id,
    // which is tested after the whole struct has been consumed.
    ReadStruct(iprot, [&](const FieldHeader& field) {
        switch (field.id) {
            case 1:
                // Passes the local flag where the optional fields pass a member of isset.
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
                // Fields 19 to 27 are lists of 32-bit integers; the call looks the same as for a
                // plain number because the member's type selects the overload.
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
                // Back to a string after the run of lists, so neighbouring numbers do not imply
                // the same kind. Schema states the kind of each.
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
                // Consumes the value of a field this row doesn't know, keeping the reader aligned
                // on the next header. Rows carrying extra fields can therefore still be read.
                return iprot.Skip(field.type);
        }
    });
    // Can only be decided after the loop, since the id may come last. It tests presence, not
    // value: an id sent as 0 passes. When it throws, the other fields have already been stored, so
    // the caller should drop the row.
    if (!isset_id) throw ProtocolError(ProtocolError::InvalidData, "");
}

// Writes the id first and the rest by ascending number. With only id 7 and cd 3 present, the
// fields to go out are number 1 with 7 and number 7 with 3, followed by the stop marker.
void SkillConfig::Write(CompactWriter& oprot) const {
    // Covers the whole struct, from its opening to its end, by the same scope rule as in Read.
    DepthGuard<CompactWriter> guard(oprot);
    oprot.WriteStructBegin("SkillConfig");
    // This overload takes no flag, so the id is written even if it was never assigned and is still
    // at its default. That way the output satisfies the presence check in Read.
    WriteField(oprot, "id", 1, _id);
    // From here on each call pairs a member with its own flag. A mismatched pair would still
    // compile, as the flags are all bool, so check both names when adding a line.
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
    // The flag, not the length, marks a list as present, so an empty list can be a set field.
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
    // Must follow the last field: readers take fields until they meet the stop marker, and
    // anything written after it would be read as belonging to what comes next.
    oprot.WriteFieldStop();
    oprot.WriteStructEnd();
}

// Describes the row to code that works by name and kind instead of by member. It has to mirror
// Read and Write: the same number for the same name, and a kind that fits the member's type.
const std::vector<FieldInfo>& SkillConfig::Schema() {
    // Initialized on the first call only, safely under concurrent first calls by the language
    // rules, and shared afterwards. The last value of an entry marks a required field; it is true
    // for the id alone, which matches the checks in Read and FromJson.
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
    // Returned by reference to the static vector, so callers may hold on to it for the life of the
    // program.
    return kSchema;
}

// Uses the schema names as keys, so the result can be fed to FromJson, which accepts exactly these
// names.
nlohmann::json SkillConfig::ToJson() const {
    // Created as an object up front, so the value has the type FromJson insists on.
    nlohmann::json json = nlohmann::json::object();
    // The constant true puts the id into every result; without it FromJson would reject the output
    // of a row.
    JsonField(json, "id", _id, true);
    // Optional fields hand over their flag, which keeps an unset number from being shown as a real
    // 0.
    JsonField(json, "skillbaseid", _skillbaseid, isset.skillbaseid);
    JsonField(json, "name", _name, isset.name);
    JsonField(json, "describe", _describe, isset.describe);
    JsonField(json, "icon", _icon, isset.icon);
    JsonField(json, "level", _level, isset.level);
    JsonField(json, "cd", _cd, isset.cd);
    JsonField(json, "break_type", _break_type, isset.break_type);
    JsonField(json, "cast_type", _cast_type, isset.cast_type);
    JsonField(json, "cast_target_type", _cast_target_type, isset.cast_target_type);
    JsonField(json, "cast_range_type", _cast_range_type, isset.cast_range_type);
    JsonField(json, "cast_range_target_type", _cast_range_target_type, isset.cast_range_target_type);
    JsonField(json, "cast_parameter1", _cast_parameter1, isset.cast_parameter1);
    JsonField(json, "cast_parameter2", _cast_parameter2, isset.cast_parameter2);
    JsonField(json, "priority", _priority, isset.priority);
    JsonField(json, "atk_range", _atk_range, isset.atk_range);
    JsonField(json, "hero_quality", _hero_quality, isset.hero_quality);
    JsonField(json, "limit_id", _limit_id, isset.limit_id);
    // Lists use the same call as scalars and come out as JSON arrays.
    JsonField(json, "skill_type_list", _skill_type_list, isset.skill_type_list);
    JsonField(json, "skill_rate_list", _skill_rate_list, isset.skill_rate_list);
    JsonField(json, "skill_faction", _skill_faction, isset.skill_faction);
    JsonField(json, "skill_value1", _skill_value1, isset.skill_value1);
    JsonField(json, "skill_value2", _skill_value2, isset.skill_value2);
    JsonField(json, "skill_value3", _skill_value3, isset.skill_value3);
    JsonField(json, "target_limit_id", _target_limit_id, isset.target_limit_id);
    JsonField(json, "target_func_id", _target_func_id, isset.target_func_id);
    JsonField(json, "skill_type_limit_id", _skill_type_limit_id, isset.skill_type_limit_id);
    JsonField(json, "skill_hit_effect", _skill_hit_effect, isset.skill_hit_effect);
    JsonField(json, "skill_hit_pos_type", _skill_hit_pos_type, isset.skill_hit_pos_type);
    JsonField(json, "move_break", _move_break, isset.move_break);
    JsonField(json, "hit_must", _hit_must, isset.hit_must);
    JsonField(json, "crit_must", _crit_must, isset.crit_must);
    JsonField(json, "add_limit", _add_limit, isset.add_limit);
    return json;
}

// Applies the named fields on top of what the row holds; names not given leave their members and
// flags alone. For {"id":7,"cd":3} the id and cd are assigned and the other fields stay as they
// were.
void SkillConfig::FromJson(const nlohmann::json& json) {
    // Checked first because the steps below look up and walk named members, which makes sense only
    // for an object.
    if (!json.is_object()) throw std::invalid_argument("a row must be a JSON object");
    // Done before the loop, so a row without an id is refused while its members are still
    // untouched. Only the presence of the name is tested here, not its value.
    if (!json.contains("id")) throw std::invalid_argument("required field id missing");
    // Each key runs down the chain below until one helper reports a match. For "cd" the first six
    // calls return false, the seventh takes the value and continue moves on to the next key.
    for (const auto& [key, value] : json.items()) {
        // No flag is passed for the id, as its presence has already been established above.
        if (FromJsonField(key, value, "id", _id)) continue;
        // The flag travels with the member so that a value loaded from JSON counts as present for
        // Write and ToJson.
        if (FromJsonField(key, value, "skillbaseid", _skillbaseid, isset.skillbaseid)) continue;
        if (FromJsonField(key, value, "name", _name, isset.name)) continue;
        if (FromJsonField(key, value, "describe", _describe, isset.describe)) continue;
        if (FromJsonField(key, value, "icon", _icon, isset.icon)) continue;
        if (FromJsonField(key, value, "level", _level, isset.level)) continue;
        if (FromJsonField(key, value, "cd", _cd, isset.cd)) continue;
        if (FromJsonField(key, value, "break_type", _break_type, isset.break_type)) continue;
        if (FromJsonField(key, value, "cast_type", _cast_type, isset.cast_type)) continue;
        // The continue is what marks a key as handled; dropping it from any of these calls would
        // let a known name run on to the throw at the end of the loop.
        if (FromJsonField(key, value, "cast_target_type", _cast_target_type, isset.cast_target_type))
            continue;
        if (FromJsonField(key, value, "cast_range_type", _cast_range_type, isset.cast_range_type)) continue;
        if (FromJsonField(key, value, "cast_range_target_type", _cast_range_target_type,
                          isset.cast_range_target_type))
            continue;
        if (FromJsonField(key, value, "cast_parameter1", _cast_parameter1, isset.cast_parameter1)) continue;
        if (FromJsonField(key, value, "cast_parameter2", _cast_parameter2, isset.cast_parameter2)) continue;
        if (FromJsonField(key, value, "priority", _priority, isset.priority)) continue;
        if (FromJsonField(key, value, "atk_range", _atk_range, isset.atk_range)) continue;
        if (FromJsonField(key, value, "hero_quality", _hero_quality, isset.hero_quality)) continue;
        if (FromJsonField(key, value, "limit_id", _limit_id, isset.limit_id)) continue;
        // List fields are matched by name in the same way, and the member's type selects the
        // conversion.
        if (FromJsonField(key, value, "skill_type_list", _skill_type_list, isset.skill_type_list)) continue;
        if (FromJsonField(key, value, "skill_rate_list", _skill_rate_list, isset.skill_rate_list)) continue;
        if (FromJsonField(key, value, "skill_faction", _skill_faction, isset.skill_faction)) continue;
        if (FromJsonField(key, value, "skill_value1", _skill_value1, isset.skill_value1)) continue;
        if (FromJsonField(key, value, "skill_value2", _skill_value2, isset.skill_value2)) continue;
        if (FromJsonField(key, value, "skill_value3", _skill_value3, isset.skill_value3)) continue;
        if (FromJsonField(key, value, "target_limit_id", _target_limit_id, isset.target_limit_id)) continue;
        if (FromJsonField(key, value, "target_func_id", _target_func_id, isset.target_func_id)) continue;
        if (FromJsonField(key, value, "skill_type_limit_id", _skill_type_limit_id, isset.skill_type_limit_id))
            continue;
        if (FromJsonField(key, value, "skill_hit_effect", _skill_hit_effect, isset.skill_hit_effect))
            continue;
        if (FromJsonField(key, value, "skill_hit_pos_type", _skill_hit_pos_type, isset.skill_hit_pos_type))
            continue;
        if (FromJsonField(key, value, "move_break", _move_break, isset.move_break)) continue;
        if (FromJsonField(key, value, "hit_must", _hit_must, isset.hit_must)) continue;
        if (FromJsonField(key, value, "crit_must", _crit_must, isset.crit_must)) continue;
        if (FromJsonField(key, value, "add_limit", _add_limit, isset.add_limit)) continue;
        // Reached only when no helper claimed the key, so a field missing from the chain is
        // refused even if Schema lists it. Keys visited earlier stay applied: {"id":7,"lvl":3}
        // sets the id to 7 and then throws for "lvl".
        throw std::invalid_argument("unknown field " + key + " of SkillConfig");
    }
}
