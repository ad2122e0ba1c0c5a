/*
 * Holds one loot row in memory: two plain integers, seven optional lists of integers, and a public
 * set of presence flags beside them. Each setter stores its value and raises the matching flag.
 * The list getters look at the optional itself and fall back to a shared empty list, so callers
 * can read without checking first. The conversion methods rely on the flags, so a value and its
 * flag have to change together.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tables/FieldInfo.h"
#include "tables/TableStruct.h"

class LootConfig : public Communication::TableStruct {
public:
    // Presence of the optional fields.
    struct Isset {
        bool id = false;
        bool loot_type = false;
        bool rate = false;
        bool reward_type = false;
        bool value1 = false;
        bool value2 = false;
        bool max_value1 = false;
        bool count = false;
        bool show = false;
    };
    // Public and separate from the values: clearing a flag by hand leaves the stored value, and
    // its getter still returns it.
    Isset isset;

    LootConfig() = default;

    // Returns 0 on a new row whose id was never set; isset.id tells that apart from a real 0.
    int32_t Id() const { return _id; }
    void SetId(int32_t value) {
        _id = value;
        isset.id = true;
    }
    int32_t Loot_type() const { return _loot_type; }
    void SetLoot_type(int32_t value) {
        _loot_type = value;
        isset.loot_type = true;
    }
    // The reference points into this row or at the static empty list, so it must not outlive the
    // row or be kept across SetRate.
    const std::vector<int32_t>& Rate() const { return _rate ? *_rate : Empty<std::vector<int32_t>>(); }
    void SetRate(std::vector<int32_t> value) {
        _rate = std::move(value);
        isset.rate = true;
    }
    const std::vector<int32_t>& Reward_type() const {
        return _reward_type ? *_reward_type : Empty<std::vector<int32_t>>();
    }
    void SetReward_type(std::vector<int32_t> value) {
        _reward_type = std::move(value);
        isset.reward_type = true;
    }
    const std::vector<int32_t>& Value1() const { return _value1 ? *_value1 : Empty<std::vector<int32_t>>(); }
    void SetValue1(std::vector<int32_t> value) {
        _value1 = std::move(value);
        isset.value1 = true;
    }
    const std::vector<int32_t>& Value2() const { return _value2 ? *_value2 : Empty<std::vector<int32_t>>(); }
    void SetValue2(std::vector<int32_t> value) {
        _value2 = std::move(value);
        isset.value2 = true;
    }
    const std::vector<int32_t>& Max_value1() const {
        return _max_value1 ? *_max_value1 : Empty<std::vector<int32_t>>();
    }
    void SetMax_value1(std::vector<int32_t> value) {
        _max_value1 = std::move(value);
        isset.max_value1 = true;
    }
    const std::vector<int32_t>& Count() const { return _count ? *_count : Empty<std::vector<int32_t>>(); }
    void SetCount(std::vector<int32_t> value) {
        _count = std::move(value);
        isset.count = true;
    }
    const std::vector<int32_t>& Show() const { return _show ? *_show : Empty<std::vector<int32_t>>(); }
    void SetShow(std::vector<int32_t> value) {
        _show = std::move(value);
        isset.show = true;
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
        // One constant per T, created on first use. It has to be static because the getters return
        // a reference, and an ordinary local would be gone by then.
        static const T kEmpty{};
        return kEmpty;
    }

    int32_t _id = 0;
    int32_t _loot_type = 0;
    // An empty list that was set differs from an absent one, although Rate() returns an empty list
    // for both.
    std::optional<std::vector<int32_t>> _rate;
    std::optional<std::vector<int32_t>> _reward_type;
    std::optional<std::vector<int32_t>> _value1;
    std::optional<std::vector<int32_t>> _value2;
    std::optional<std::vector<int32_t>> _max_value1;
    std::optional<std::vector<int32_t>> _count;
    std::optional<std::vector<int32_t>> _show;
};
