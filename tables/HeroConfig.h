/*
 * Holds one hero row in memory and declares its conversions to and from the binary table format,
 * JSON and display text. Twelve of the fourteen fields are optional: their setters store the value
 * and raise the matching flag in isset, while the id and the model have no flag. The getters
 * return what was stored, or 0 or a shared empty object when nothing was, so a caller that must
 * tell an absent field from an empty one reads isset.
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

class HeroConfig : public Communication::TableStruct {
public:
    // Presence of the optional fields.
    struct Isset {
        bool name = false;
        bool quality = false;
        bool att_value = false;
        bool icon = false;
        bool desc = false;
        bool skill_list = false;
        bool type = false;
        bool buff_list = false;
        bool level = false;
        bool exp = false;
        bool gold = false;
        bool sub_type = false;
    };
    // Public and separate from the values: raising a flag by hand stores nothing, and lowering one
    // does not erase what the field holds.
    Isset isset;

    // Starts with id 0 and an empty model, for a row that Read, FromJson or the setters fill
    // afterwards.
    HeroConfig() = default;
    // Sets the two fields that have no flag. The twelve optional ones stay absent until their
    // setters run.
    HeroConfig(int32_t id, std::string model) : _id(id), _model(std::move(model)) {}

    int32_t Id() const { return _id; }
    // HeroDataBase keys its index by the id it sees during Parse, so changing the id of an indexed
    // row leaves that row under the old key.
    void SetId(int32_t value) { _id = value; }
    const std::string& Name() const { return _name ? *_name : Empty<std::string>(); }
    void SetName(std::string value) {
        _name = std::move(value);
        isset.name = true;
    }
    const std::string& Model() const { return _model; }
    void SetModel(std::string value) { _model = std::move(value); }
    // 0 is also the value before any SetQuality; only isset.quality tells the two apart.
    int32_t Quality() const { return _quality; }
    void SetQuality(int32_t value) {
        _quality = value;
        isset.quality = true;
    }
    // Both arms of the conditional are const lvalues of one type, so the caller gets a reference
    // to the stored list and not a copy. Its contents change with the next SetAtt_value; copy the
    // list to keep it.
    const std::vector<int32_t>& Att_value() const {
        return _att_value ? *_att_value : Empty<std::vector<int32_t>>();
    }
    void SetAtt_value(std::vector<int32_t> value) {
        _att_value = std::move(value);
        isset.att_value = true;
    }
    const std::string& Icon() const { return _icon ? *_icon : Empty<std::string>(); }
    void SetIcon(std::string value) {
        _icon = std::move(value);
        isset.icon = true;
    }
    const std::string& Desc() const { return _desc ? *_desc : Empty<std::string>(); }
    void SetDesc(std::string value) {
        _desc = std::move(value);
        isset.desc = true;
    }
    const std::vector<int32_t>& Skill_list() const {
        return _skill_list ? *_skill_list : Empty<std::vector<int32_t>>();
    }
    void SetSkill_list(std::vector<int32_t> value) {
        _skill_list = std::move(value);
        isset.skill_list = true;
    }
    int32_t Type() const { return _type; }
    void SetType(int32_t value) {
        _type = value;
        isset.type = true;
    }
    const std::vector<int32_t>& Buff_list() const {
        return _buff_list ? *_buff_list : Empty<std::vector<int32_t>>();
    }
    void SetBuff_list(std::vector<int32_t> value) {
        _buff_list = std::move(value);
        isset.buff_list = true;
    }
    int32_t Level() const { return _level; }
    void SetLevel(int32_t value) {
        _level = value;
        isset.level = true;
    }
    int32_t Exp() const { return _exp; }
    void SetExp(int32_t value) {
        _exp = value;
        isset.exp = true;
    }
    int32_t Gold() const { return _gold; }
    void SetGold(int32_t value) {
        _gold = value;
        isset.gold = true;
    }
    int32_t Sub_type() const { return _sub_type; }
    void SetSub_type(int32_t value) {
        _sub_type = value;
        isset.sub_type = true;
    }

    std::string ToString() const override;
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
        // One constant object for each T, living until the program ends, so a getter may return a
        // reference to it when the field is absent.
        static const T kEmpty{};
        return kEmpty;
    }

    int32_t _id = 0;
    TableString _name;
    std::string _model;
    int32_t _quality = 0;
    // An absent list and a present empty one differ: SetAtt_value({}) leaves the optional engaged
    // with no elements, though the getter shows an empty list in both cases.
    std::optional<std::vector<int32_t>> _att_value;
    TableString _icon;
    TableString _desc;
    std::optional<std::vector<int32_t>> _skill_list;
    int32_t _type = 0;
    std::optional<std::vector<int32_t>> _buff_list;
    int32_t _level = 0;
    int32_t _exp = 0;
    int32_t _gold = 0;
    int32_t _sub_type = 0;
};
