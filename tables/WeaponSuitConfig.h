/*
 * Holds one table row in memory, with fields that may each be absent. Setters store a value and
 * raise the matching flag in `isset`, and the read and write methods work on the same pairs.
 * Getters never fail: an unset number reads as 0 and an absent list as an empty one. Code that
 * must tell absent from zero or empty therefore has to look at `isset`.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tables/FieldInfo.h"
#include "tables/TableStruct.h"

class WeaponSuitConfig : public Communication::TableStruct {
public:
    // Presence of the optional fields.
    struct Isset {
        bool id = false;
        bool nameid = false;
        bool decid = false;
        bool weapon_id = false;
        bool need_num = false;
        bool up_type = false;
        bool up_value = false;
        bool up_value_pct = false;
    };
    // Changing a flag directly does not touch the value: the list getters look at the optional
    // member, not at the flag.
    Isset isset;

    WeaponSuitConfig() = default;

    int32_t Id() const { return _id; }
    void SetId(int32_t value) {
        _id = value;
        isset.id = true;
    }
    int32_t Nameid() const { return _nameid; }
    void SetNameid(int32_t value) {
        _nameid = value;
        isset.nameid = true;
    }
    int32_t Decid() const { return _decid; }
    void SetDecid(int32_t value) {
        _decid = value;
        isset.decid = true;
    }
    // Returns this record's own list or one shared empty list. A reference taken while the list is
    // absent keeps pointing at the shared one, even after SetWeapon_id.
    const std::vector<int32_t>& Weapon_id() const {
        return _weapon_id ? *_weapon_id : Empty<std::vector<int32_t>>();
    }
    // Taken by value and moved in, so a caller may hand over its vector without a copy. Passing an
    // empty vector still marks the field as present.
    void SetWeapon_id(std::vector<int32_t> value) {
        _weapon_id = std::move(value);
        isset.weapon_id = true;
    }
    const std::vector<int32_t>& Need_num() const {
        return _need_num ? *_need_num : Empty<std::vector<int32_t>>();
    }
    void SetNeed_num(std::vector<int32_t> value) {
        _need_num = std::move(value);
        isset.need_num = true;
    }
    const std::vector<int32_t>& Up_type() const {
        return _up_type ? *_up_type : Empty<std::vector<int32_t>>();
    }
    void SetUp_type(std::vector<int32_t> value) {
        _up_type = std::move(value);
        isset.up_type = true;
    }
    const std::vector<int32_t>& Up_value() const {
        return _up_value ? *_up_value : Empty<std::vector<int32_t>>();
    }
    void SetUp_value(std::vector<int32_t> value) {
        _up_value = std::move(value);
        isset.up_value = true;
    }
    const std::vector<int32_t>& Up_value_pct() const {
        return _up_value_pct ? *_up_value_pct : Empty<std::vector<int32_t>>();
    }
    void SetUp_value_pct(std::vector<int32_t> value) {
        _up_value_pct = std::move(value);
        isset.up_value_pct = true;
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
        // One object per type for the life of the process, which lets the getters return a
        // reference even when there is no list.
        static const T kEmpty{};
        return kEmpty;
    }

    int32_t _id = 0;
    int32_t _nameid = 0;
    int32_t _decid = 0;
    std::optional<std::vector<int32_t>> _weapon_id;
    std::optional<std::vector<int32_t>> _need_num;
    std::optional<std::vector<int32_t>> _up_type;
    std::optional<std::vector<int32_t>> _up_value;
    std::optional<std::vector<int32_t>> _up_value_pct;
};
