/*
 * Holds one row of the scene table as private values, with a public isset flag for each field
 * saying whether the row carries it. Setters store the value and raise the flag together; getters
 * ignore the flag and return the stored value or its default. Serialization, readable text and
 * JSON conversion are declared here as the other ways in and out of a row. Code that must tell
 * "absent" from "zero" has to look at isset, not at the getter.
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

class SceneConfig : public Communication::TableStruct {
public:
    // Presence of the optional fields.
    struct Isset {
        // Flags start false, so a default-constructed row carries no field until a setter raises
        // one.
        bool id = false;
        bool name = false;
        bool map_id = false;
        bool type = false;
        bool min_weapon = false;
        bool max_weapon = false;
        bool min_people = false;
        bool max_people = false;
        bool min_food = false;
        bool max_food = false;
        bool min_metal = false;
        bool max_metal = false;
        bool name_hk = false;
        bool name_en = false;
        bool danger = false;
    };
    // Public, so a caller can also clear a flag; the setters can only raise it. Clearing a flag
    // leaves the stored value in place, and the getter goes on returning it.
    Isset isset;

    SceneConfig() = default;

    // Returns 0 both for an unset id and for a stored 0; isset.id tells the two apart.
    int32_t Id() const { return _id; }
    void SetId(int32_t value) {
        _id = value;
        isset.id = true;
    }
    // Falls back to a shared empty string when no value is held, so the returned reference is
    // valid either way. Copy the text if it must outlive the row or a later SetName.
    const std::string& Name() const { return _name ? *_name : Empty<std::string>(); }
    // Takes the string by value and moves it in, so a caller passing a temporary pays for no copy.
    // An empty string still counts as present.
    void SetName(std::string value) {
        _name = std::move(value);
        isset.name = true;
    }
    int32_t Map_id() const { return _map_id; }
    void SetMap_id(int32_t value) {
        _map_id = value;
        isset.map_id = true;
    }
    int32_t Type() const { return _type; }
    void SetType(int32_t value) {
        _type = value;
        isset.type = true;
    }
    int32_t Min_weapon() const { return _min_weapon; }
    // Stored as given: neither this setter nor SetMax_weapon compares the two bounds, so keeping
    // them in order is up to the caller or the table data.
    void SetMin_weapon(int32_t value) {
        _min_weapon = value;
        isset.min_weapon = true;
    }
    int32_t Max_weapon() const { return _max_weapon; }
    void SetMax_weapon(int32_t value) {
        _max_weapon = value;
        isset.max_weapon = true;
    }
    int32_t Min_people() const { return _min_people; }
    void SetMin_people(int32_t value) {
        _min_people = value;
        isset.min_people = true;
    }
    int32_t Max_people() const { return _max_people; }
    void SetMax_people(int32_t value) {
        _max_people = value;
        isset.max_people = true;
    }
    int32_t Min_food() const { return _min_food; }
    void SetMin_food(int32_t value) {
        _min_food = value;
        isset.min_food = true;
    }
    int32_t Max_food() const { return _max_food; }
    void SetMax_food(int32_t value) {
        _max_food = value;
        isset.max_food = true;
    }
    int32_t Min_metal() const { return _min_metal; }
    void SetMin_metal(int32_t value) {
        _min_metal = value;
        isset.min_metal = true;
    }
    int32_t Max_metal() const { return _max_metal; }
    void SetMax_metal(int32_t value) {
        _max_metal = value;
        isset.max_metal = true;
    }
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
    int32_t Danger() const { return _danger; }
    void SetDanger(int32_t value) {
        _danger = value;
        isset.danger = true;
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
        // One constant per type T, built on first use and kept until the program ends, which is
        // why getters may return a reference to it.
        static const T kEmpty{};
        return kEmpty;
    }

    int32_t _id = 0;
    // Can hold no string at all, which differs from holding an empty one; Name() returns empty
    // text for both.
    TableString _name;
    int32_t _map_id = 0;
    int32_t _type = 0;
    int32_t _min_weapon = 0;
    int32_t _max_weapon = 0;
    int32_t _min_people = 0;
    int32_t _max_people = 0;
    int32_t _min_food = 0;
    int32_t _max_food = 0;
    int32_t _min_metal = 0;
    int32_t _max_metal = 0;
    TableString _name_hk;
    TableString _name_en;
    int32_t _danger = 0;
};
