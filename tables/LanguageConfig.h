#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tables/FieldInfo.h"
#include "tables/TableString.h"
#include "tables/TableStruct.h"

class LanguageConfig : public Communication::TableStruct {
public:
    // Presence of the optional fields.
    struct Isset {
        bool cn = false;
        bool en = false;
        bool cn_hk = false;
    };
    Isset isset;

    LanguageConfig() = default;
    explicit LanguageConfig(int32_t id) : _id(id) {}

    int32_t Id() const { return _id; }
    void SetId(int32_t value) { _id = value; }
    const std::string& Cn() const { return _cn ? *_cn : Empty<std::string>(); }
    void SetCn(std::string value) {
        _cn = std::move(value);
        isset.cn = true;
    }
    const std::string& En() const { return _en ? *_en : Empty<std::string>(); }
    void SetEn(std::string value) {
        _en = std::move(value);
        isset.en = true;
    }
    const std::string& Cn_hk() const { return _cn_hk ? *_cn_hk : Empty<std::string>(); }
    void SetCn_hk(std::string value) {
        _cn_hk = std::move(value);
        isset.cn_hk = true;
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
    TableString _cn;
    TableString _en;
    TableString _cn_hk;
};
