/*
 * Holds one skill row as plain values plus a set of presence flags. Each setter of an optional
 * field stores the value and raises its flag in isset, while the getters look only at the stored
 * value and give zero, an empty text or an empty list when there is none. Code that must tell an
 * absent field from a stored zero therefore reads isset as well. Rows are filled through the
 * setters, Read or FromJson, and leave as bytes through Write or as JSON through ToJson.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tables/FieldInfo.h"
#include "tables/TableString.h"
#include "tables/TableStruct.h"

// A new optional field needs three things kept in step here: a flag in Isset, a private member
// with an empty or zero start, and a setter that writes both.
class SkillConfig : public Communication::TableStruct {
public:
    // Presence of the optional fields.
    struct Isset {
        // The flags start false, which agrees with the zero and empty members at the end of the
        // class. The id has no flag, so a row whose id was never set looks the same as one given
        // id 0.
        bool skillbaseid = false;
        bool name = false;
        bool describe = false;
        bool icon = false;
        bool level = false;
        bool cd = false;
        bool break_type = false;
        bool cast_type = false;
        bool cast_target_type = false;
        bool cast_range_type = false;
        bool cast_range_target_type = false;
        bool cast_parameter1 = false;
        bool cast_parameter2 = false;
        bool priority = false;
        bool atk_range = false;
        bool hero_quality = false;
        bool limit_id = false;
        bool skill_type_list = false;
        bool skill_rate_list = false;
        bool skill_faction = false;
        bool skill_value1 = false;
        bool skill_value2 = false;
        bool skill_value3 = false;
        bool target_limit_id = false;
        bool target_func_id = false;
        bool skill_type_limit_id = false;
        bool skill_hit_effect = false;
        bool skill_hit_pos_type = false;
        bool move_break = false;
        bool hit_must = false;
        bool crit_must = false;
        bool add_limit = false;
    };
    // Public and not tied to the members by anything but the setters. No setter lowers a flag
    // again, so SetLevel(5) followed by SetLevel(0) leaves level true with the value 0, while an
    // untouched row also reads 0 but has level false.
    Isset isset;

    SkillConfig() = default;
    // Fills in the id alone; the optional fields stay absent until their setters run. Being
    // explicit, it keeps a bare integer from turning into a row by accident.
    explicit SkillConfig(int32_t id) : _id(id) {}

    int32_t Id() const { return _id; }
    // Unlike the other setters this one raises no flag, since the id is not an optional field.
    void SetId(int32_t value) { _id = value; }
    // Gives 0 both for an absent field and for a stored 0; isset.skillbaseid tells them apart. The
    // other integer getters work the same way.
    int32_t Skillbaseid() const { return _skillbaseid; }
    // Value and flag change together. Writing the member alone would leave a value that isset
    // reports as absent.
    void SetSkillbaseid(int32_t value) {
        _skillbaseid = value;
        isset.skillbaseid = true;
    }
    // An absent text falls back to the shared empty string, so callers can use the result without
    // a check.
    const std::string& Name() const { return _name ? *_name : Empty<std::string>(); }
    // Taken by value and then moved, so a caller that passes a temporary or a moved string hands
    // over its buffer without a further copy.
    void SetName(std::string value) {
        _name = std::move(value);
        isset.name = true;
    }
    const std::string& Describe() const { return _describe ? *_describe : Empty<std::string>(); }
    void SetDescribe(std::string value) {
        _describe = std::move(value);
        isset.describe = true;
    }
    const std::string& Icon() const { return _icon ? *_icon : Empty<std::string>(); }
    void SetIcon(std::string value) {
        _icon = std::move(value);
        isset.icon = true;
    }
    int32_t Level() const { return _level; }
    void SetLevel(int32_t value) {
        _level = value;
        isset.level = true;
    }
    int32_t Cd() const { return _cd; }
    void SetCd(int32_t value) {
        _cd = value;
        isset.cd = true;
    }
    int32_t Break_type() const { return _break_type; }
    void SetBreak_type(int32_t value) {
        _break_type = value;
        isset.break_type = true;
    }
    int32_t Cast_type() const { return _cast_type; }
    void SetCast_type(int32_t value) {
        _cast_type = value;
        isset.cast_type = true;
    }
    int32_t Cast_target_type() const { return _cast_target_type; }
    void SetCast_target_type(int32_t value) {
        _cast_target_type = value;
        isset.cast_target_type = true;
    }
    int32_t Cast_range_type() const { return _cast_range_type; }
    void SetCast_range_type(int32_t value) {
        _cast_range_type = value;
        isset.cast_range_type = true;
    }
    int32_t Cast_range_target_type() const { return _cast_range_target_type; }
    void SetCast_range_target_type(int32_t value) {
        _cast_range_target_type = value;
        isset.cast_range_target_type = true;
    }
    // The integer setters store what they are given with no range check, so negative numbers come
    // back unchanged and a caller that needs limits must apply them itself.
    int32_t Cast_parameter1() const { return _cast_parameter1; }
    void SetCast_parameter1(int32_t value) {
        _cast_parameter1 = value;
        isset.cast_parameter1 = true;
    }
    int32_t Cast_parameter2() const { return _cast_parameter2; }
    void SetCast_parameter2(int32_t value) {
        _cast_parameter2 = value;
        isset.cast_parameter2 = true;
    }
    int32_t Priority() const { return _priority; }
    void SetPriority(int32_t value) {
        _priority = value;
        isset.priority = true;
    }
    int32_t Atk_range() const { return _atk_range; }
    void SetAtk_range(int32_t value) {
        _atk_range = value;
        isset.atk_range = true;
    }
    int32_t Hero_quality() const { return _hero_quality; }
    void SetHero_quality(int32_t value) {
        _hero_quality = value;
        isset.hero_quality = true;
    }
    int32_t Limit_id() const { return _limit_id; }
    void SetLimit_id(int32_t value) {
        _limit_id = value;
        isset.limit_id = true;
    }
    // The reference points into this row, or to the shared empty list when the field is absent. It
    // must not outlive the row, and a later SetSkill_type_list replaces the contents and
    // invalidates iterators taken from it.
    const std::vector<int32_t>& Skill_type_list() const {
        return _skill_type_list ? *_skill_type_list : Empty<std::vector<int32_t>>();
    }
    // An empty list counts as present: after passing {} the getter returns size 0, just as for an
    // untouched row, but isset.skill_type_list is true.
    void SetSkill_type_list(std::vector<int32_t> value) {
        _skill_type_list = std::move(value);
        isset.skill_type_list = true;
    }
    const std::vector<int32_t>& Skill_rate_list() const {
        return _skill_rate_list ? *_skill_rate_list : Empty<std::vector<int32_t>>();
    }
    // The list setters work independently and compare no lengths. Three entries in
    // _skill_type_list and two in _skill_rate_list are accepted as they are, so code that walks
    // both by one index must stay within the shorter.
    void SetSkill_rate_list(std::vector<int32_t> value) {
        _skill_rate_list = std::move(value);
        isset.skill_rate_list = true;
    }
    const std::vector<int32_t>& Skill_faction() const {
        return _skill_faction ? *_skill_faction : Empty<std::vector<int32_t>>();
    }
    void SetSkill_faction(std::vector<int32_t> value) {
        _skill_faction = std::move(value);
        isset.skill_faction = true;
    }
    // The three skill_value lists are separate fields with their own flags, so one can be present
    // while the others are absent.
    const std::vector<int32_t>& Skill_value1() const {
        return _skill_value1 ? *_skill_value1 : Empty<std::vector<int32_t>>();
    }
    void SetSkill_value1(std::vector<int32_t> value) {
        _skill_value1 = std::move(value);
        isset.skill_value1 = true;
    }
    const std::vector<int32_t>& Skill_value2() const {
        return _skill_value2 ? *_skill_value2 : Empty<std::vector<int32_t>>();
    }
    void SetSkill_value2(std::vector<int32_t> value) {
        _skill_value2 = std::move(value);
        isset.skill_value2 = true;
    }
    const std::vector<int32_t>& Skill_value3() const {
        return _skill_value3 ? *_skill_value3 : Empty<std::vector<int32_t>>();
    }
    void SetSkill_value3(std::vector<int32_t> value) {
        _skill_value3 = std::move(value);
        isset.skill_value3 = true;
    }
    const std::vector<int32_t>& Target_limit_id() const {
        return _target_limit_id ? *_target_limit_id : Empty<std::vector<int32_t>>();
    }
    void SetTarget_limit_id(std::vector<int32_t> value) {
        _target_limit_id = std::move(value);
        isset.target_limit_id = true;
    }
    const std::vector<int32_t>& Target_func_id() const {
        return _target_func_id ? *_target_func_id : Empty<std::vector<int32_t>>();
    }
    void SetTarget_func_id(std::vector<int32_t> value) {
        _target_func_id = std::move(value);
        isset.target_func_id = true;
    }
    const std::vector<int32_t>& Skill_type_limit_id() const {
        return _skill_type_limit_id ? *_skill_type_limit_id : Empty<std::vector<int32_t>>();
    }
    void SetSkill_type_limit_id(std::vector<int32_t> value) {
        _skill_type_limit_id = std::move(value);
        isset.skill_type_limit_id = true;
    }
    const std::string& Skill_hit_effect() const {
        return _skill_hit_effect ? *_skill_hit_effect : Empty<std::string>();
    }
    void SetSkill_hit_effect(std::string value) {
        _skill_hit_effect = std::move(value);
        isset.skill_hit_effect = true;
    }
    int32_t Skill_hit_pos_type() const { return _skill_hit_pos_type; }
    void SetSkill_hit_pos_type(int32_t value) {
        _skill_hit_pos_type = value;
        isset.skill_hit_pos_type = true;
    }
    int32_t Move_break() const { return _move_break; }
    void SetMove_break(int32_t value) {
        _move_break = value;
        isset.move_break = true;
    }
    // Kept as an integer and not narrowed to bool, so a stored 2 is returned as 2 and not as 1.
    int32_t Hit_must() const { return _hit_must; }
    void SetHit_must(int32_t value) {
        _hit_must = value;
        isset.hit_must = true;
    }
    int32_t Crit_must() const { return _crit_must; }
    void SetCrit_must(int32_t value) {
        _crit_must = value;
        isset.crit_must = true;
    }
    int32_t Add_limit() const { return _add_limit; }
    void SetAdd_limit(int32_t value) {
        _add_limit = value;
        isset.add_limit = true;
    }

    std::string ToString() const override;
    void Read(Communication::CompactReader& iprot) override;
    // Being const, it can't adjust the row, so values and flags must be final before the row is
    // written.
    void Write(Communication::CompactWriter& oprot) const override;

    // The fields in id order, for the readable table sources.
    static const std::vector<FieldInfo>& Schema();
    // The fields this row carries, by schema name; lists as arrays.
    nlohmann::json ToJson() const;
    // Sets the fields named in `json`; throws std::invalid_argument on an unknown name or a
    // missing required field.
    void FromJson(const nlohmann::json& json);

private:
    // Supplies the fallback for the text and list getters, which return references and so need an
    // object that outlives the call. A temporary in its place would be destroyed as the getter
    // returned.
    template <class T>
    static const T& Empty() {
        // One object per type T, built on first use and shared by all rows. Two absent lists
        // therefore have the same address, which makes comparing getter results by address
        // meaningless.
        static const T kEmpty{};
        return kEmpty;
    }

    int32_t _id = 0;
    // The integers have no empty state of their own. Zero is only a starting value, and absence is
    // recorded solely in isset.
    int32_t _skillbaseid = 0;
    // Tested before it is dereferenced in the getter, so an unset text is a state of the member
    // itself, next to the flag in isset.
    TableString _name;
    TableString _describe;
    TableString _icon;
    int32_t _level = 0;
    int32_t _cd = 0;
    int32_t _break_type = 0;
    int32_t _cast_type = 0;
    int32_t _cast_target_type = 0;
    int32_t _cast_range_type = 0;
    int32_t _cast_range_target_type = 0;
    int32_t _cast_parameter1 = 0;
    int32_t _cast_parameter2 = 0;
    int32_t _priority = 0;
    int32_t _atk_range = 0;
    int32_t _hero_quality = 0;
    int32_t _limit_id = 0;
    // Presence of a list is held twice, here and in isset, and the getter follows this optional.
    // After SetSkill_value1({3, 4}), lowering isset.skill_value1 by hand still leaves
    // Skill_value1() with two entries.
    std::optional<std::vector<int32_t>> _skill_type_list;
    std::optional<std::vector<int32_t>> _skill_rate_list;
    std::optional<std::vector<int32_t>> _skill_faction;
    std::optional<std::vector<int32_t>> _skill_value1;
    std::optional<std::vector<int32_t>> _skill_value2;
    std::optional<std::vector<int32_t>> _skill_value3;
    std::optional<std::vector<int32_t>> _target_limit_id;
    std::optional<std::vector<int32_t>> _target_func_id;
    std::optional<std::vector<int32_t>> _skill_type_limit_id;
    TableString _skill_hit_effect;
    int32_t _skill_hit_pos_type = 0;
    int32_t _move_break = 0;
    int32_t _hit_must = 0;
    int32_t _crit_must = 0;
    int32_t _add_limit = 0;
};
