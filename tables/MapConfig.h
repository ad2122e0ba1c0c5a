/*
 * Holds one row whose id is a plain member, while seven other fields each carry a presence flag in
 * `isset`. A setter stores its value and raises the flag in one step; a getter does not look at
 * the flag and gives an empty string, an empty list or 0 for a field that was not set. Code that
 * must tell an absent field from an empty one therefore reads `isset`, not the getter.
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

class MapConfig : public Communication::TableStruct {
public:
    // Presence of the optional fields.
    struct Isset {
        bool name = false;
        bool res_loc = false;
        bool monster_id = false;
        bool item1_id = false;
        bool item2_id = false;
        bool width = false;
        bool height = false;
    };
    // Kept apart from the values: clearing a flag by hand leaves the stored value in place, and
    // the getter still returns it.
    Isset isset;

    MapConfig() = default;
    explicit MapConfig(int32_t id) : _id(id) {}

    // The id has no presence flag, so a default-made row reports 0.
    int32_t Id() const { return _id; }
    void SetId(int32_t value) { _id = value; }
    // A reference taken while the name is absent is bound to the shared empty string and does not
    // show a name set later.
    const std::string& Name() const { return _name ? *_name : Empty<std::string>(); }
    void SetName(std::string value) {
        _name = std::move(value);
        isset.name = true;
    }
    const std::string& Res_loc() const { return _res_loc ? *_res_loc : Empty<std::string>(); }
    void SetRes_loc(std::string value) {
        _res_loc = std::move(value);
        isset.res_loc = true;
    }
    const std::vector<int32_t>& Monster_id() const {
        return _monster_id ? *_monster_id : Empty<std::vector<int32_t>>();
    }
    // An empty list counts as present: it raises the flag although Monster_id() looks the same as
    // before.
    void SetMonster_id(std::vector<int32_t> value) {
        _monster_id = std::move(value);
        isset.monster_id = true;
    }
    const std::vector<int32_t>& Item1_id() const {
        return _item1_id ? *_item1_id : Empty<std::vector<int32_t>>();
    }
    void SetItem1_id(std::vector<int32_t> value) {
        _item1_id = std::move(value);
        isset.item1_id = true;
    }
    const std::vector<int32_t>& Item2_id() const {
        return _item2_id ? *_item2_id : Empty<std::vector<int32_t>>();
    }
    void SetItem2_id(std::vector<int32_t> value) {
        _item2_id = std::move(value);
        isset.item2_id = true;
    }
    // Gives 0 both for an absent width and for one set to 0; isset.width tells them apart.
    int32_t Width() const { return _width; }
    void SetWidth(int32_t value) {
        _width = value;
        isset.width = true;
    }
    int32_t Height() const { return _height; }
    void SetHeight(int32_t value) {
        _height = value;
        isset.height = true;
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
    // One constant per type, made on first use and kept until the program ends, so a getter can
    // return a reference without pointing at a dead temporary.
    template <class T>
    static const T& Empty() {
        static const T kEmpty{};
        return kEmpty;
    }

    int32_t _id = 0;
    TableString _name;
    TableString _res_loc;
    std::optional<std::vector<int32_t>> _monster_id;
    std::optional<std::vector<int32_t>> _item1_id;
    std::optional<std::vector<int32_t>> _item2_id;
    int32_t _width = 0;
    int32_t _height = 0;
};
