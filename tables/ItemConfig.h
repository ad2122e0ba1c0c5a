/*
 * Holds one item row in memory, with a value and a presence flag for each of its fifteen fields.
 * Unlike HeroConfig, even the id is optional here. A row is filled by the setters, by Read or by
 * FromJson, each of which works on the same members and flags, and is then read through getters
 * that never fail: an absent number reads as 0, an absent text or list as a shared empty object.
 * The flags decide between absent and empty, so they have to change together with the values.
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

class ItemConfig : public Communication::TableStruct {
public:
    // Presence of the optional fields.
    struct Isset {
        // A row can lack its id. Id() then returns 0, the same as for a row whose id was set to 0.
        bool id = false;
        bool name = false;
        bool icon = false;
        bool desc = false;
        bool type = false;
        bool sub_type = false;
        bool quality = false;
        bool level = false;
        bool res_str = false;
        bool att_type = false;
        bool att_value = false;
        bool name_hk = false;
        bool name_en = false;
        bool desc_hk = false;
        bool desc_en = false;
    };
    // No setter lowers a flag: SetName with an empty string still leaves isset.name true, because
    // an empty name is a value that was given.
    Isset isset;

    // Leaves each flag false and each number 0, so a new row carries nothing until it is filled.
    ItemConfig() = default;

    int32_t Id() const { return _id; }
    // Raises a flag, which the hero row's SetId does not; writing _id directly would leave the row
    // looking as if it had no id.
    void SetId(int32_t value) {
        _id = value;
        isset.id = true;
    }
    // Returns a reference, so the text is not copied. An absent name gives the shared empty
    // string.
    const std::string& Name() const { return _name ? *_name : Empty<std::string>(); }
    // Takes the string by value and moves it in: a caller that is done with its string can move it
    // and avoid a copy.
    void SetName(std::string value) {
        _name = std::move(value);
        isset.name = true;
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
    int32_t Type() const { return _type; }
    void SetType(int32_t value) {
        _type = value;
        isset.type = true;
    }
    int32_t Sub_type() const { return _sub_type; }
    void SetSub_type(int32_t value) {
        _sub_type = value;
        isset.sub_type = true;
    }
    int32_t Quality() const { return _quality; }
    void SetQuality(int32_t value) {
        _quality = value;
        isset.quality = true;
    }
    // Read isset.level as well where 0 matters: SetLevel(0) and no call at all both give 0 here.
    int32_t Level() const { return _level; }
    void SetLevel(int32_t value) {
        _level = value;
        isset.level = true;
    }
    const std::string& Res_str() const { return _res_str ? *_res_str : Empty<std::string>(); }
    void SetRes_str(std::string value) {
        _res_str = std::move(value);
        isset.res_str = true;
    }
    // Independent of Att_value: each list has its own flag and nothing here compares their
    // lengths, so code that walks the two together must check both sizes.
    const std::vector<int32_t>& Att_type() const {
        return _att_type ? *_att_type : Empty<std::vector<int32_t>>();
    }
    void SetAtt_type(std::vector<int32_t> value) {
        _att_type = std::move(value);
        isset.att_type = true;
    }
    const std::vector<int32_t>& Att_value() const {
        return _att_value ? *_att_value : Empty<std::vector<int32_t>>();
    }
    void SetAtt_value(std::vector<int32_t> value) {
        _att_value = std::move(value);
        isset.att_value = true;
    }
    // Does not fall back to Name() when the field is absent; the result is then empty, and a
    // caller that wants another language has to choose it.
    const std::string& Name_hk() const { return _name_hk ? *_name_hk : Empty<std::string>(); }
    void SetName_hk(std::string value) {
        _name_hk = std::move(value);
        isset.name_hk = true;
    }
    const std::string& Name_en() const { return _name_en ? *_name_en : Empty<std::string>(); }
    void SetName_en(std::string value) {
        _name_en = std::move(value);
        isset.name_en = true;
    }
    const std::string& Desc_hk() const { return _desc_hk ? *_desc_hk : Empty<std::string>(); }
    void SetDesc_hk(std::string value) {
        _desc_hk = std::move(value);
        isset.desc_hk = true;
    }
    const std::string& Desc_en() const { return _desc_en ? *_desc_en : Empty<std::string>(); }
    void SetDesc_en(std::string value) {
        _desc_en = std::move(value);
        isset.desc_en = true;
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
        // The static is created on first use and is const, so rows can share it without one
        // changing what another returns.
        static const T kEmpty{};
        return kEmpty;
    }

    // The numbers need explicit zeros, since a plain int32_t member would otherwise start with an
    // indeterminate value that the getters would return.
    int32_t _id = 0;
    TableString _name;
    TableString _icon;
    TableString _desc;
    int32_t _type = 0;
    int32_t _sub_type = 0;
    int32_t _quality = 0;
    int32_t _level = 0;
    TableString _res_str;
    // std::optional keeps an absent list apart from an empty one, in line with isset.att_type.
    std::optional<std::vector<int32_t>> _att_type;
    std::optional<std::vector<int32_t>> _att_value;
    TableString _name_hk;
    TableString _name_en;
    TableString _desc_hk;
    TableString _desc_en;
};
