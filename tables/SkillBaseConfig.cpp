/*
 * Converts a base skill row to and from its three outside forms: the tagged binary stream, JSON
 * and a one-line text. Read and Write identify a field by number, while ToJson and FromJson use
 * its schema name, and Schema ties number, name and kind together. The isset flags link the paths:
 * Read and FromJson raise them, Write and ToJson consult them, and ToString ignores them. A new
 * field therefore needs matching entries in each of these methods.
 */
#include "tables/SkillBaseConfig.h"

#include <stdexcept>

#include "tables/DepthGuard.h"
#include "tables/ProtocolError.h"
#include "tables/RecordFields.h"

using namespace Communication;

namespace Common::Config {

// Prints every field whether or not it is set, so a default row starts "SkillBaseConfig(Id:
// 0,NameMessageId: 0" and an absent number looks the same as a stored 0. Use ToJson to see which
// fields are present.
std::string SkillBaseConfig::ToString() const {
    std::string text = "SkillBaseConfig(";
    text += "Id: ";
    text += std::to_string(_id);
    text += ",NameMessageId: ";
    text += std::to_string(_nameMessageId);
    text += ",HeroId: ";
    text += std::to_string(_heroId);
    text += ",DescMessageId: ";
    text += std::to_string(_descMessageId);
    text += ",SkillIcon: ";
    // value_or keeps a string that holds no value from being dereferenced; it prints as nothing
    // after the label.
    text += _skillIcon.value_or("");
    text += ",Animation: ";
    text += _animation.value_or("");
    text += ",Priority: ";
    // The int8_t fields are promoted to int by std::to_string, so a priority of 5 prints as "5"
    // and not as the character with code 5.
    text += std::to_string(_priority);
    text += ",SkillType: ";
    text += std::to_string(_skillType);
    text += ",UseType: ";
    text += std::to_string(_useType);
    text += ",AtkRange: ";
    text += std::to_string(_atkRange);
    text += ",SkillFlag: ";
    text += std::to_string(_skillFlag);
    text += ",CastType: ";
    text += std::to_string(_castType);
    text += ",EffectType: ";
    text += std::to_string(_effectType);
    text += ",MoveCancel: ";
    // Spelled out by hand because std::to_string on a bool would give "1" or "0".
    text += (_moveCancel ? "True" : "False");
    text += ",VertigoCancel: ";
    text += (_vertigoCancel ? "True" : "False");
    text += ",SilentCancel: ";
    text += (_silentCancel ? "True" : "False");
    text += ",SheepCancel: ";
    text += (_sheepCancel ? "True" : "False");
    text += ",AttackAim: ";
    text += std::to_string(_attackAim);
    return text + ")";
}

// Fields may arrive in any order, since each is picked by its number. Nothing is reset first: a
// field the stream omits keeps its earlier value and flag, so read into a fresh row, as
// SkillBaseConfigTable::Read does. No field is demanded afterwards, so a row with none is
// accepted.
void SkillBaseConfig::Read(CompactReader& iprot) {
    // The lambda captures by reference because it fills this row's members and uses the same
    // reader that ReadStruct walks. Its return type is deduced, so each branch must return the
    // same type.
    ReadStruct(iprot, [&](const FieldHeader& field) {
        switch (field.id) {
            // These numbers are the field's identity in stored data. Changing one makes existing
            // data miss its case and fall to the default branch.
            case 10:
                return ReadField(iprot, field, _id, isset.id);
            case 20:
                return ReadField(iprot, field, _nameMessageId, isset.nameMessageId);
            case 30:
                return ReadField(iprot, field, _heroId, isset.heroId);
            // Numbering is not contiguous: 40 has no case here and would be skipped. Gaps like
            // this must match Write and Schema, so don't close them up.
            case 50:
                return ReadField(iprot, field, _descMessageId, isset.descMessageId);
            case 60:
                return ReadField(iprot, field, _skillIcon, isset.skillIcon);
            case 70:
                return ReadField(iprot, field, _animation, isset.animation);
            case 80:
                return ReadField(iprot, field, _priority, isset.priority);
            case 90:
                return ReadField(iprot, field, _skillType, isset.skillType);
            // 91 sits between 90 and 100; it is a separate field, not a variant of 90.
            case 91:
                return ReadField(iprot, field, _useType, isset.useType);
            case 100:
                return ReadField(iprot, field, _atkRange, isset.atkRange);
            case 110:
                return ReadField(iprot, field, _skillFlag, isset.skillFlag);
            case 120:
                return ReadField(iprot, field, _castType, isset.castType);
            case 170:
                return ReadField(iprot, field, _effectType, isset.effectType);
            case 180:
                return ReadField(iprot, field, _moveCancel, isset.moveCancel);
            case 190:
                return ReadField(iprot, field, _vertigoCancel, isset.vertigoCancel);
            case 200:
                return ReadField(iprot, field, _silentCancel, isset.silentCancel);
            case 210:
                return ReadField(iprot, field, _sheepCancel, isset.sheepCancel);
            case 220:
                return ReadField(iprot, field, _attackAim, isset.attackAim);
            default:
                // An unknown field still has to be consumed by its type, otherwise the reader
                // would take the field's payload for the next header. This lets data with extra
                // fields load.
                return iprot.Skip(field.type);
        }
    });
}

// Emits fields in ascending number order, each with its isset flag, so a value assigned without
// raising the flag is not treated as present. Names and numbers here must agree with Schema, and
// numbers and types with Read.
void SkillBaseConfig::Write(CompactWriter& oprot) const {
    oprot.WriteStructBegin("SkillBaseConfig");
    WriteField(oprot, "id", 10, _id, isset.id);
    WriteField(oprot, "nameMessageId", 20, _nameMessageId, isset.nameMessageId);
    WriteField(oprot, "heroId", 30, _heroId, isset.heroId);
    WriteField(oprot, "descMessageId", 50, _descMessageId, isset.descMessageId);
    WriteField(oprot, "skillIcon", 60, _skillIcon, isset.skillIcon);
    WriteField(oprot, "animation", 70, _animation, isset.animation);
    WriteField(oprot, "priority", 80, _priority, isset.priority);
    WriteField(oprot, "skillType", 90, _skillType, isset.skillType);
    WriteField(oprot, "useType", 91, _useType, isset.useType);
    WriteField(oprot, "atkRange", 100, _atkRange, isset.atkRange);
    WriteField(oprot, "skillFlag", 110, _skillFlag, isset.skillFlag);
    WriteField(oprot, "castType", 120, _castType, isset.castType);
    WriteField(oprot, "effectType", 170, _effectType, isset.effectType);
    WriteField(oprot, "moveCancel", 180, _moveCancel, isset.moveCancel);
    WriteField(oprot, "vertigoCancel", 190, _vertigoCancel, isset.vertigoCancel);
    WriteField(oprot, "silentCancel", 200, _silentCancel, isset.silentCancel);
    WriteField(oprot, "sheepCancel", 210, _sheepCancel, isset.sheepCancel);
    WriteField(oprot, "attackAim", 220, _attackAim, isset.attackAim);
    // The stop marker ends the field list and has to come after the last field and before the
    // struct is closed; a reader looks for it to know the row is over.
    oprot.WriteFieldStop();
    oprot.WriteStructEnd();
}

const std::vector<FieldInfo>& SkillBaseConfig::Schema() {
    // Built once, on the first call, with initialization that C++ makes thread-safe; later calls
    // return the same vector. The last value of each entry is false because this row has no
    // required field, in line with FromJson accepting an empty object. Kinds follow the member
    // types: Byte for int8_t, I32 for int32_t.
    static const std::vector<FieldInfo> kSchema = {
        {10, "id", FieldKind::I32, false},
        {20, "nameMessageId", FieldKind::I32, false},
        {30, "heroId", FieldKind::I32, false},
        {50, "descMessageId", FieldKind::I32, false},
        {60, "skillIcon", FieldKind::String, false},
        {70, "animation", FieldKind::String, false},
        {80, "priority", FieldKind::Byte, false},
        {90, "skillType", FieldKind::Byte, false},
        {91, "useType", FieldKind::Byte, false},
        {100, "atkRange", FieldKind::I32, false},
        {110, "skillFlag", FieldKind::Byte, false},
        {120, "castType", FieldKind::Byte, false},
        {170, "effectType", FieldKind::Byte, false},
        {180, "moveCancel", FieldKind::Bool, false},
        {190, "vertigoCancel", FieldKind::Bool, false},
        {200, "silentCancel", FieldKind::Bool, false},
        {210, "sheepCancel", FieldKind::Bool, false},
        {220, "attackAim", FieldKind::Byte, false},
    };
    return kSchema;
}

// Writes just the fields that are present: with only id 7 and priority 0 set, the result is
// {"id":7,"priority":0}. The zero is kept because the flag decides, not the value.
nlohmann::json SkillBaseConfig::ToJson() const {
    // Starting from an explicit object makes an empty row come out as {} rather than null, which
    // FromJson would reject.
    nlohmann::json json = nlohmann::json::object();
    if (isset.id) json["id"] = _id;
    if (isset.nameMessageId) json["nameMessageId"] = _nameMessageId;
    if (isset.heroId) json["heroId"] = _heroId;
    if (isset.descMessageId) json["descMessageId"] = _descMessageId;
    // Both tests are needed: isset is public and can be true while no string is held, and
    // dereferencing then would be invalid. Such a field is left out, so it comes back from
    // FromJson as unset.
    if (isset.skillIcon && _skillIcon.has_value()) json["skillIcon"] = (*_skillIcon);
    if (isset.animation && _animation.has_value()) json["animation"] = (*_animation);
    // An int8_t is stored as a JSON number, not as a one-character string.
    if (isset.priority) json["priority"] = _priority;
    if (isset.skillType) json["skillType"] = _skillType;
    if (isset.useType) json["useType"] = _useType;
    if (isset.atkRange) json["atkRange"] = _atkRange;
    if (isset.skillFlag) json["skillFlag"] = _skillFlag;
    if (isset.castType) json["castType"] = _castType;
    if (isset.effectType) json["effectType"] = _effectType;
    if (isset.moveCancel) json["moveCancel"] = _moveCancel;
    if (isset.vertigoCancel) json["vertigoCancel"] = _vertigoCancel;
    if (isset.silentCancel) json["silentCancel"] = _silentCancel;
    if (isset.sheepCancel) json["sheepCancel"] = _sheepCancel;
    if (isset.attackAim) json["attackAim"] = _attackAim;
    return json;
}

// Merges into the row: names not in the object keep their current value and flag. Assignments take
// effect as keys are visited, so a throw partway leaves the earlier ones applied. Use a fresh row
// if the result of a failure must be discarded.
void SkillBaseConfig::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::invalid_argument("a row must be a JSON object");
    for (const auto& [key, value] : json.items()) {
        if (key == "id") {
            // Going through the setter raises the isset flag along with the value. A JSON value of
            // the wrong type, such as a string or null here, makes get throw the library's own
            // type error, not std::invalid_argument.
            SetId(value.get<int32_t>());
        } else if (key == "nameMessageId") {
            SetNameMessageId(value.get<int32_t>());
        } else if (key == "heroId") {
            SetHeroId(value.get<int32_t>());
        } else if (key == "descMessageId") {
            SetDescMessageId(value.get<int32_t>());
        } else if (key == "skillIcon") {
            SetSkillIcon(value.get<std::string>());
        } else if (key == "animation") {
            SetAnimation(value.get<std::string>());
        } else if (key == "priority") {
            // The library casts to int8_t without a range check, so the data must stay within -128
            // to 127; 300 would be stored as 44.
            SetPriority(value.get<int8_t>());
        } else if (key == "skillType") {
            SetSkillType(value.get<int8_t>());
        } else if (key == "useType") {
            SetUseType(value.get<int8_t>());
        } else if (key == "atkRange") {
            SetAtkRange(value.get<int32_t>());
        } else if (key == "skillFlag") {
            SetSkillFlag(value.get<int8_t>());
        } else if (key == "castType") {
            SetCastType(value.get<int8_t>());
        } else if (key == "effectType") {
            SetEffectType(value.get<int8_t>());
        } else if (key == "moveCancel") {
            // Needs a JSON true or false; the numbers 1 and 0 are rejected by the library.
            SetMoveCancel(value.get<bool>());
        } else if (key == "vertigoCancel") {
            SetVertigoCancel(value.get<bool>());
        } else if (key == "silentCancel") {
            SetSilentCancel(value.get<bool>());
        } else if (key == "sheepCancel") {
            SetSheepCancel(value.get<bool>());
        } else if (key == "attackAim") {
            SetAttackAim(value.get<int8_t>());
        } else {
            // Rejecting unknown names makes a misspelled one fail loudly instead of leaving a
            // field silently unset. The comparison is case-sensitive, so "heroid" ends up here.
            throw std::invalid_argument("unknown field " + key + " of SkillBaseConfig");
        }
    }
}

}  // namespace Common::Config
