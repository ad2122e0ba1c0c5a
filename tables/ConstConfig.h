#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tables/FieldInfo.h"
#include "tables/TableStruct.h"

class ConstConfig : public Communication::TableStruct {
public:
    // Presence of the optional fields.
    struct Isset {
        bool value = false;
        bool values = false;
    };
    Isset isset;

    ConstConfig() = default;
    explicit ConstConfig(int32_t id) : _id(id) {}

    int32_t Id() const { return _id; }
    void SetId(int32_t value) { _id = value; }
    int32_t Value() const { return _value; }
    void SetValue(int32_t value) {
        _value = value;
        isset.value = true;
    }
    const std::vector<int32_t>& Values() const { return _values ? *_values : Empty<std::vector<int32_t>>(); }
    void SetValues(std::vector<int32_t> value) {
        _values = std::move(value);
        isset.values = true;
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
        static const T kEmpty{};
        return kEmpty;
    }

    int32_t _id = 0;
    int32_t _value = 0;
    std::optional<std::vector<int32_t>> _values;
};
