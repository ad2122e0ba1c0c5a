/*
 * Holds one table row as typed fields and remembers which optional ones were given. Each setter
 * stores a value and raises the matching flag in `isset`, while the getters ignore the flags and
 * fall back to 0 or a shared empty object. A reader that must tell an absent field from one
 * holding 0 or an empty list therefore has to look at `isset`. The id stands apart: it has no
 * flag. The same fields can also travel through the protocol reader and writer or through JSON.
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

class BuffConfig : public Communication::TableStruct {
public:
    // Presence of the optional fields.
    struct Isset {
        bool name = false;
        bool icon = false;
        bool priority = false;
        bool time = false;
        bool tick_time = false;
        bool buff_type = false;
        bool buffer_target_type = false;
        bool effect_res = false;
        bool attribute_id = false;
        bool attribute = false;
        bool attribute_pct = false;
        bool model_scale = false;
        bool limit_id = false;
        bool target_rate = false;
        bool value1 = false;
        bool value2 = false;
        bool value3 = false;
        bool limit_add_id = false;
        bool time_cd = false;
        bool check_type = false;
        bool desc = false;
    };
    // Public and independent of the values: changing a flag directly neither clears nor fills its
    // field, so go through the setters to keep the two in step.
    Isset isset;

    BuffConfig() = default;
    // Sets the id alone and leaves every flag false; explicit, so a bare integer never turns into
    // a row by accident.
    explicit BuffConfig(int32_t id) : _id(id) {}

    // With no flag behind it, an id of 0 looks the same whether it was set or left at its default.
    int32_t Id() const { return _id; }
    void SetId(int32_t value) { _id = value; }
    // Both branches refer to objects that outlive the call, so an absent name still yields a valid
    // reference to an empty string.
    const std::string& Name() const { return _name ? *_name : Empty<std::string>(); }
    // Taken by value and moved in, so a caller passing a temporary avoids a copy. The flag is
    // raised last: if storing the text throws, the field is not newly marked as present.
    void SetName(std::string value) {
        _name = std::move(value);
        isset.name = true;
    }
    const std::string& Icon() const { return _icon ? *_icon : Empty<std::string>(); }
    void SetIcon(std::string value) {
        _icon = std::move(value);
        isset.icon = true;
    }
    // Returns 0 both for an absent field and for a stored 0; `isset.priority` tells them apart.
    // The other integer getters with a flag behave alike.
    int32_t Priority() const { return _priority; }
    // SetPriority(0) still raises the flag, which makes an explicit 0 different from a field that
    // was never given. No setter lowers a flag again.
    void SetPriority(int32_t value) {
        _priority = value;
        isset.priority = true;
    }
    int32_t Time() const { return _time; }
    void SetTime(int32_t value) {
        _time = value;
        isset.time = true;
    }
    int32_t Tick_time() const { return _tick_time; }
    void SetTick_time(int32_t value) {
        _tick_time = value;
        isset.tick_time = true;
    }
    int32_t Buff_type() const { return _buff_type; }
    void SetBuff_type(int32_t value) {
        _buff_type = value;
        isset.buff_type = true;
    }
    int32_t Buffer_target_type() const { return _buffer_target_type; }
    void SetBuffer_target_type(int32_t value) {
        _buffer_target_type = value;
        isset.buffer_target_type = true;
    }
    const std::string& Effect_res() const { return _effect_res ? *_effect_res : Empty<std::string>(); }
    void SetEffect_res(std::string value) {
        _effect_res = std::move(value);
        isset.effect_res = true;
    }
    // The reference points into the row itself when the list is present, so a later
    // SetAttribute_id can invalidate iterators and element references taken from it.
    const std::vector<int32_t>& Attribute_id() const {
        return _attribute_id ? *_attribute_id : Empty<std::vector<int32_t>>();
    }
    // An empty vector counts as present: the getter then returns an empty list just as for an
    // absent field, but the flag is true.
    void SetAttribute_id(std::vector<int32_t> value) {
        _attribute_id = std::move(value);
        isset.attribute_id = true;
    }
    // The setters of the three attribute lists do not compare lengths, so check the sizes before
    // indexing one list by a position in another.
    const std::vector<int32_t>& Attribute() const {
        return _attribute ? *_attribute : Empty<std::vector<int32_t>>();
    }
    void SetAttribute(std::vector<int32_t> value) {
        _attribute = std::move(value);
        isset.attribute = true;
    }
    const std::vector<int32_t>& Attribute_pct() const {
        return _attribute_pct ? *_attribute_pct : Empty<std::vector<int32_t>>();
    }
    void SetAttribute_pct(std::vector<int32_t> value) {
        _attribute_pct = std::move(value);
        isset.attribute_pct = true;
    }
    int32_t Model_scale() const { return _model_scale; }
    void SetModel_scale(int32_t value) {
        _model_scale = value;
        isset.model_scale = true;
    }
    int32_t Limit_id() const { return _limit_id; }
    void SetLimit_id(int32_t value) {
        _limit_id = value;
        isset.limit_id = true;
    }
    int32_t Target_rate() const { return _target_rate; }
    void SetTarget_rate(int32_t value) {
        _target_rate = value;
        isset.target_rate = true;
    }
    int32_t Value1() const { return _value1; }
    void SetValue1(int32_t value) {
        _value1 = value;
        isset.value1 = true;
    }
    int32_t Value2() const { return _value2; }
    void SetValue2(int32_t value) {
        _value2 = value;
        isset.value2 = true;
    }
    // Text, unlike Value1 and Value2, so its absent value is an empty string and not 0.
    const std::string& Value3() const { return _value3 ? *_value3 : Empty<std::string>(); }
    void SetValue3(std::string value) {
        _value3 = std::move(value);
        isset.value3 = true;
    }
    int32_t Limit_add_id() const { return _limit_add_id; }
    void SetLimit_add_id(int32_t value) {
        _limit_add_id = value;
        isset.limit_add_id = true;
    }
    int32_t Time_cd() const { return _time_cd; }
    void SetTime_cd(int32_t value) {
        _time_cd = value;
        isset.time_cd = true;
    }
    int32_t Check_type() const { return _check_type; }
    void SetCheck_type(int32_t value) {
        _check_type = value;
        isset.check_type = true;
    }
    const std::string& Desc() const { return _desc ? *_desc : Empty<std::string>(); }
    void SetDesc(std::string value) {
        _desc = std::move(value);
        isset.desc = true;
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
    // Gives the getters something to refer to when a field is absent; returning a local default
    // object instead would leave a dangling reference.
    template <class T>
    static const T& Empty() {
        // One constant per type T, built on first use and shared by all rows, so it has to stay
        // const.
        static const T kEmpty{};
        return kEmpty;
    }

    int32_t _id = 0;
    TableString _name;
    TableString _icon;
    int32_t _priority = 0;
    int32_t _time = 0;
    int32_t _tick_time = 0;
    int32_t _buff_type = 0;
    int32_t _buffer_target_type = 0;
    TableString _effect_res;
    // The optional separates a list that was never stored from a stored empty one, without needing
    // the flag.
    std::optional<std::vector<int32_t>> _attribute_id;
    std::optional<std::vector<int32_t>> _attribute;
    std::optional<std::vector<int32_t>> _attribute_pct;
    int32_t _model_scale = 0;
    int32_t _limit_id = 0;
    int32_t _target_rate = 0;
    int32_t _value1 = 0;
    int32_t _value2 = 0;
    TableString _value3;
    int32_t _limit_add_id = 0;
    int32_t _time_cd = 0;
    int32_t _check_type = 0;
    TableString _desc;
};
