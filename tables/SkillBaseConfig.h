/*
 * Holds one base skill row: private values with defaults, and a public isset flag per field that
 * records presence. Each setter writes the value and raises its flag in one step, while getters
 * return the value whatever the flag says. Every field is optional, so a default-constructed row
 * is valid and simply carries nothing. The conversion methods declared here work on the same
 * values and flags, which is why a value and its flag must be kept in step.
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

namespace Common::Config {

class SkillBaseConfig : public Communication::TableStruct {
public:
    // Presence of the optional fields.
    struct Isset {
        // One flag per value member, under the same name without the underscore. A field added to
        // the row needs its flag here too.
        bool id = false;
        bool nameMessageId = false;
        bool heroId = false;
        bool descMessageId = false;
        bool skillIcon = false;
        bool animation = false;
        bool priority = false;
        bool skillType = false;
        bool useType = false;
        bool atkRange = false;
        bool skillFlag = false;
        bool castType = false;
        bool effectType = false;
        bool moveCancel = false;
        bool vertigoCancel = false;
        bool silentCancel = false;
        bool sheepCancel = false;
        bool attackAim = false;
    };
    // Setters never lower a flag. To drop a field from the output, clear its flag directly; the
    // old value stays readable through the getter.
    Isset isset;

    SkillBaseConfig() = default;

    int32_t Id() const { return _id; }
    void SetId(int32_t value) {
        _id = value;
        isset.id = true;
    }
    // Returns a number that the row stores as is; nothing in this class looks up a text with it.
    int32_t NameMessageId() const { return _nameMessageId; }
    void SetNameMessageId(int32_t value) {
        _nameMessageId = value;
        isset.nameMessageId = true;
    }
    int32_t HeroId() const { return _heroId; }
    void SetHeroId(int32_t value) {
        _heroId = value;
        isset.heroId = true;
    }
    int32_t DescMessageId() const { return _descMessageId; }
    void SetDescMessageId(int32_t value) {
        _descMessageId = value;
        isset.descMessageId = true;
    }
    // Never fails on a missing string: it returns a shared empty one instead. The reference into
    // the row lasts only until the string is replaced or the row destroyed.
    const std::string& SkillIcon() const { return _skillIcon ? *_skillIcon : Empty<std::string>(); }
    // Accepts an empty string as a present value, so ToJson then writes "skillIcon":"" where an
    // unset field would be left out.
    void SetSkillIcon(std::string value) {
        _skillIcon = std::move(value);
        isset.skillIcon = true;
    }
    const std::string& Animation() const { return _animation ? *_animation : Empty<std::string>(); }
    void SetAnimation(std::string value) {
        _animation = std::move(value);
        isset.animation = true;
    }
    // int8_t is a character type to C++ streams, so convert to int before streaming it; a value of
    // 65 would otherwise print as "A".
    int8_t Priority() const { return _priority; }
    // A wider integer passed here is narrowed to the range -128 to 127 before it is stored.
    void SetPriority(int8_t value) {
        _priority = value;
        isset.priority = true;
    }
    int8_t SkillType() const { return _skillType; }
    void SetSkillType(int8_t value) {
        _skillType = value;
        isset.skillType = true;
    }
    int8_t UseType() const { return _useType; }
    void SetUseType(int8_t value) {
        _useType = value;
        isset.useType = true;
    }
    int32_t AtkRange() const { return _atkRange; }
    void SetAtkRange(int32_t value) {
        _atkRange = value;
        isset.atkRange = true;
    }
    int8_t SkillFlag() const { return _skillFlag; }
    void SetSkillFlag(int8_t value) {
        _skillFlag = value;
        isset.skillFlag = true;
    }
    int8_t CastType() const { return _castType; }
    void SetCastType(int8_t value) {
        _castType = value;
        isset.castType = true;
    }
    int8_t EffectType() const { return _effectType; }
    void SetEffectType(int8_t value) {
        _effectType = value;
        isset.effectType = true;
    }
    // false may mean "set to false" or "not set"; check isset.moveCancel where that matters.
    bool MoveCancel() const { return _moveCancel; }
    void SetMoveCancel(bool value) {
        _moveCancel = value;
        isset.moveCancel = true;
    }
    bool VertigoCancel() const { return _vertigoCancel; }
    void SetVertigoCancel(bool value) {
        _vertigoCancel = value;
        isset.vertigoCancel = true;
    }
    bool SilentCancel() const { return _silentCancel; }
    void SetSilentCancel(bool value) {
        _silentCancel = value;
        isset.silentCancel = true;
    }
    bool SheepCancel() const { return _sheepCancel; }
    void SetSheepCancel(bool value) {
        _sheepCancel = value;
        isset.sheepCancel = true;
    }
    int8_t AttackAim() const { return _attackAim; }
    void SetAttackAim(int8_t value) {
        _attackAim = value;
        isset.attackAim = true;
    }

    std::string ToString() const override;
    // Adds to what the row already holds instead of clearing it first.
    void Read(Communication::CompactReader& iprot) override;
    void Write(Communication::CompactWriter& oprot) const override;

    // The fields in id order, for the readable table sources.
    static const std::vector<FieldInfo>& Schema();
    // The fields this row carries, by schema name; lists as arrays.
    nlohmann::json ToJson() const;
    // Sets the fields named in `json`; throws std::invalid_argument on an unknown name or a
    // missing required field.
    void FromJson(const nlohmann::json& json);

private:
    template <class T>
    static const T& Empty() {
        // Shared by all rows and alive until the program ends, so the returned reference outlives
        // any row.
        static const T kEmpty{};
        return kEmpty;
    }

    int32_t _id = 0;
    int32_t _nameMessageId = 0;
    int32_t _heroId = 0;
    int32_t _descMessageId = 0;
    // Distinguishes no string from an empty one; the getter folds both into empty text, while
    // ToJson also tests for a held value.
    TableString _skillIcon;
    TableString _animation;
    // Kept at one byte to match the Byte kind in Schema; widening the member means changing the
    // schema, setter and JSON conversion with it.
    int8_t _priority = 0;
    int8_t _skillType = 0;
    int8_t _useType = 0;
    int32_t _atkRange = 0;
    int8_t _skillFlag = 0;
    int8_t _castType = 0;
    int8_t _effectType = 0;
    // The bool fields need an explicit initializer like the numbers, since a plain member would
    // otherwise start with an indeterminate value.
    bool _moveCancel = false;
    bool _vertigoCancel = false;
    bool _silentCancel = false;
    bool _sheepCancel = false;
    int8_t _attackAim = 0;
};

}  // namespace Common::Config
