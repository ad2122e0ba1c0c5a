#include "tables/SkillBaseConfig.h"

#include <stdexcept>

#include "tables/DepthGuard.h"
#include "tables/ProtocolError.h"

using namespace Communication;

namespace Common::Config {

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
    text += _skillIcon.value_or("");
    text += ",Animation: ";
    text += _animation.value_or("");
    text += ",Priority: ";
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

void SkillBaseConfig::Read(CompactReader& iprot) {
    iprot.ReadStructBegin();
    for (;;) {
        FieldHeader field = iprot.ReadFieldBegin();
        if (field.type == ThriftType::Stop) break;
        switch (field.id) {
            case 10:
                if (field.type == ThriftType::I32) {
                    SetId(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 20:
                if (field.type == ThriftType::I32) {
                    SetNameMessageId(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 30:
                if (field.type == ThriftType::I32) {
                    SetHeroId(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 50:
                if (field.type == ThriftType::I32) {
                    SetDescMessageId(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 60:
                if (field.type == ThriftType::String) {
                    SetSkillIcon(iprot.ReadString());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 70:
                if (field.type == ThriftType::String) {
                    SetAnimation(iprot.ReadString());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 80:
                if (field.type == ThriftType::Byte) {
                    SetPriority(iprot.ReadByte());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 90:
                if (field.type == ThriftType::Byte) {
                    SetSkillType(iprot.ReadByte());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 91:
                if (field.type == ThriftType::Byte) {
                    SetUseType(iprot.ReadByte());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 100:
                if (field.type == ThriftType::I32) {
                    SetAtkRange(iprot.ReadI32());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 110:
                if (field.type == ThriftType::Byte) {
                    SetSkillFlag(iprot.ReadByte());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 120:
                if (field.type == ThriftType::Byte) {
                    SetCastType(iprot.ReadByte());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 170:
                if (field.type == ThriftType::Byte) {
                    SetEffectType(iprot.ReadByte());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 180:
                if (field.type == ThriftType::Bool) {
                    SetMoveCancel(iprot.ReadBool());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 190:
                if (field.type == ThriftType::Bool) {
                    SetVertigoCancel(iprot.ReadBool());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 200:
                if (field.type == ThriftType::Bool) {
                    SetSilentCancel(iprot.ReadBool());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 210:
                if (field.type == ThriftType::Bool) {
                    SetSheepCancel(iprot.ReadBool());
                } else {
                    iprot.Skip(field.type);
                }
                break;
            case 220:
                if (field.type == ThriftType::Byte) {
                    SetAttackAim(iprot.ReadByte());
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

void SkillBaseConfig::Write(CompactWriter& oprot) const {
    oprot.WriteStructBegin("SkillBaseConfig");
    if (isset.id) {
        oprot.WriteFieldBegin("id", ThriftType::I32, 10);
        oprot.WriteI32(_id);
        oprot.WriteFieldEnd();
    }
    if (isset.nameMessageId) {
        oprot.WriteFieldBegin("nameMessageId", ThriftType::I32, 20);
        oprot.WriteI32(_nameMessageId);
        oprot.WriteFieldEnd();
    }
    if (isset.heroId) {
        oprot.WriteFieldBegin("heroId", ThriftType::I32, 30);
        oprot.WriteI32(_heroId);
        oprot.WriteFieldEnd();
    }
    if (isset.descMessageId) {
        oprot.WriteFieldBegin("descMessageId", ThriftType::I32, 50);
        oprot.WriteI32(_descMessageId);
        oprot.WriteFieldEnd();
    }
    if (isset.skillIcon && _skillIcon.has_value()) {
        oprot.WriteFieldBegin("skillIcon", ThriftType::String, 60);
        oprot.WriteString((*_skillIcon));
        oprot.WriteFieldEnd();
    }
    if (isset.animation && _animation.has_value()) {
        oprot.WriteFieldBegin("animation", ThriftType::String, 70);
        oprot.WriteString((*_animation));
        oprot.WriteFieldEnd();
    }
    if (isset.priority) {
        oprot.WriteFieldBegin("priority", ThriftType::Byte, 80);
        oprot.WriteByte(_priority);
        oprot.WriteFieldEnd();
    }
    if (isset.skillType) {
        oprot.WriteFieldBegin("skillType", ThriftType::Byte, 90);
        oprot.WriteByte(_skillType);
        oprot.WriteFieldEnd();
    }
    if (isset.useType) {
        oprot.WriteFieldBegin("useType", ThriftType::Byte, 91);
        oprot.WriteByte(_useType);
        oprot.WriteFieldEnd();
    }
    if (isset.atkRange) {
        oprot.WriteFieldBegin("atkRange", ThriftType::I32, 100);
        oprot.WriteI32(_atkRange);
        oprot.WriteFieldEnd();
    }
    if (isset.skillFlag) {
        oprot.WriteFieldBegin("skillFlag", ThriftType::Byte, 110);
        oprot.WriteByte(_skillFlag);
        oprot.WriteFieldEnd();
    }
    if (isset.castType) {
        oprot.WriteFieldBegin("castType", ThriftType::Byte, 120);
        oprot.WriteByte(_castType);
        oprot.WriteFieldEnd();
    }
    if (isset.effectType) {
        oprot.WriteFieldBegin("effectType", ThriftType::Byte, 170);
        oprot.WriteByte(_effectType);
        oprot.WriteFieldEnd();
    }
    if (isset.moveCancel) {
        oprot.WriteFieldBegin("moveCancel", ThriftType::Bool, 180);
        oprot.WriteBool(_moveCancel);
        oprot.WriteFieldEnd();
    }
    if (isset.vertigoCancel) {
        oprot.WriteFieldBegin("vertigoCancel", ThriftType::Bool, 190);
        oprot.WriteBool(_vertigoCancel);
        oprot.WriteFieldEnd();
    }
    if (isset.silentCancel) {
        oprot.WriteFieldBegin("silentCancel", ThriftType::Bool, 200);
        oprot.WriteBool(_silentCancel);
        oprot.WriteFieldEnd();
    }
    if (isset.sheepCancel) {
        oprot.WriteFieldBegin("sheepCancel", ThriftType::Bool, 210);
        oprot.WriteBool(_sheepCancel);
        oprot.WriteFieldEnd();
    }
    if (isset.attackAim) {
        oprot.WriteFieldBegin("attackAim", ThriftType::Byte, 220);
        oprot.WriteByte(_attackAim);
        oprot.WriteFieldEnd();
    }
    oprot.WriteFieldStop();
    oprot.WriteStructEnd();
}

const std::vector<FieldInfo>& SkillBaseConfig::Schema() {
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

nlohmann::json SkillBaseConfig::ToJson() const {
    nlohmann::json json = nlohmann::json::object();
    if (isset.id) json["id"] = _id;
    if (isset.nameMessageId) json["nameMessageId"] = _nameMessageId;
    if (isset.heroId) json["heroId"] = _heroId;
    if (isset.descMessageId) json["descMessageId"] = _descMessageId;
    if (isset.skillIcon && _skillIcon.has_value()) json["skillIcon"] = (*_skillIcon);
    if (isset.animation && _animation.has_value()) json["animation"] = (*_animation);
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

void SkillBaseConfig::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::invalid_argument("a row must be a JSON object");
    for (const auto& [key, value] : json.items()) {
        if (key == "id") {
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
            throw std::invalid_argument("unknown field " + key + " of SkillBaseConfig");
        }
    }
}

}  // namespace Common::Config
