/*
 * Holds one row of texts under an id, where each field, the id included, has a presence flag in
 * `isset`. Setters store the value and raise the flag; getters return the stored value or a
 * neutral default without consulting the flag. Read and FromJson raise the same flags, and
 * ToString, Write and ToJson use them to decide which fields to put out.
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

class NameConfig : public Communication::TableStruct {
public:
    // Presence of the optional fields.
    struct Isset {
        bool id = false;
        bool name1_en = false;
        bool name2_en = false;
        bool name1_zh = false;
        bool name2_zh = false;
        bool name1_hk = false;
        bool name2_hk = false;
    };
    // A flag and its value must change together. Raising the flag of a text that holds no value
    // still puts nothing out, because the field helpers check both.
    Isset isset;

    NameConfig() = default;

    int32_t Id() const { return _id; }
    // SetId(0) differs from leaving the id alone: Id() returns 0 in both cases, but after the call
    // Write and ToJson include the id.
    void SetId(int32_t value) {
        _id = value;
        isset.id = true;
    }
    // Returns a reference to the row's own text, or to the shared empty string while the text is
    // absent, so it must not be kept beyond the row.
    const std::string& Name1_en() const { return _name1_en ? *_name1_en : Empty<std::string>(); }
    // Taken by value and moved in, so a caller that passes a temporary or moves its string avoids
    // a copy.
    void SetName1_en(std::string value) {
        _name1_en = std::move(value);
        isset.name1_en = true;
    }
    const std::string& Name2_en() const { return _name2_en ? *_name2_en : Empty<std::string>(); }
    void SetName2_en(std::string value) {
        _name2_en = std::move(value);
        isset.name2_en = true;
    }
    const std::string& Name1_zh() const { return _name1_zh ? *_name1_zh : Empty<std::string>(); }
    void SetName1_zh(std::string value) {
        _name1_zh = std::move(value);
        isset.name1_zh = true;
    }
    const std::string& Name2_zh() const { return _name2_zh ? *_name2_zh : Empty<std::string>(); }
    void SetName2_zh(std::string value) {
        _name2_zh = std::move(value);
        isset.name2_zh = true;
    }
    const std::string& Name1_hk() const { return _name1_hk ? *_name1_hk : Empty<std::string>(); }
    void SetName1_hk(std::string value) {
        _name1_hk = std::move(value);
        isset.name1_hk = true;
    }
    const std::string& Name2_hk() const { return _name2_hk ? *_name2_hk : Empty<std::string>(); }
    void SetName2_hk(std::string value) {
        _name2_hk = std::move(value);
        isset.name2_hk = true;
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
    // The static constant outlives each call, which lets the text getters return a reference even
    // when there is no text.
    template <class T>
    static const T& Empty() {
        static const T kEmpty{};
        return kEmpty;
    }

    int32_t _id = 0;
    TableString _name1_en;
    TableString _name2_en;
    TableString _name1_zh;
    TableString _name2_zh;
    TableString _name1_hk;
    TableString _name2_hk;
};
