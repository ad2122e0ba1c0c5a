#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tables/FieldInfo.h"
#include "tables/TableStruct.h"

class LevelConfig : public Communication::TableStruct {
public:
    // Presence of the optional fields.
    struct Isset {
        bool exp = false;
    };
    Isset isset;

    LevelConfig() = default;
    explicit LevelConfig(int32_t id) : _id(id) {}

    int32_t Id() const { return _id; }
    void SetId(int32_t value) { _id = value; }
    int32_t Exp() const { return _exp; }
    void SetExp(int32_t value) {
        _exp = value;
        isset.exp = true;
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
    int32_t _exp = 0;
};
