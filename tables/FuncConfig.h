/*
 * Holds one row with a required id and eight optional lists, and declares its conversions to
 * binary, JSON and text. Each optional list has two marks of presence, the std::optional that
 * stores it and a flag in isset, and the setters update both. Getters consult the first and fall
 * back to a shared empty list, so callers can loop over a field without asking whether it is
 * there.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tables/FieldInfo.h"
#include "tables/TableStruct.h"

class FuncConfig : public Communication::TableStruct {
public:
    // Presence of the optional fields.
    struct Isset {
        bool func_id = false;
        bool target = false;
        bool op = false;
        bool param1 = false;
        bool param2 = false;
        bool param3 = false;
        bool param4 = false;
        bool param5 = false;
    };
    // Public and separate from the values: clearing isset.op hides the list from ToString and
    // ToJson, while Op() still returns it.
    Isset isset;

    FuncConfig() = default;
    // The optional lists stay absent. Being explicit, it keeps a bare integer from turning into a
    // row unnoticed.
    explicit FuncConfig(int32_t id) : _id(id) {}

    int32_t Id() const { return _id; }
    void SetId(int32_t value) { _id = value; }
    // The reference is to the row's own list or to the shared empty one, so it must not be kept
    // across a SetFunc_id call or the end of the row.
    const std::vector<int32_t>& Func_id() const {
        return _func_id ? *_func_id : Empty<std::vector<int32_t>>();
    }
    // Takes the list by value and moves it in, so a temporary is not copied. An empty list counts
    // as present: ToString then shows "Func_id: List(0)".
    void SetFunc_id(std::vector<int32_t> value) {
        _func_id = std::move(value);
        isset.func_id = true;
    }
    const std::vector<int32_t>& Target() const { return _target ? *_target : Empty<std::vector<int32_t>>(); }
    void SetTarget(std::vector<int32_t> value) {
        _target = std::move(value);
        isset.target = true;
    }
    const std::vector<int32_t>& Op() const { return _op ? *_op : Empty<std::vector<int32_t>>(); }
    void SetOp(std::vector<int32_t> value) {
        _op = std::move(value);
        isset.op = true;
    }
    const std::vector<int32_t>& Param1() const { return _param1 ? *_param1 : Empty<std::vector<int32_t>>(); }
    void SetParam1(std::vector<int32_t> value) {
        _param1 = std::move(value);
        isset.param1 = true;
    }
    const std::vector<int32_t>& Param2() const { return _param2 ? *_param2 : Empty<std::vector<int32_t>>(); }
    void SetParam2(std::vector<int32_t> value) {
        _param2 = std::move(value);
        isset.param2 = true;
    }
    const std::vector<int32_t>& Param3() const { return _param3 ? *_param3 : Empty<std::vector<int32_t>>(); }
    void SetParam3(std::vector<int32_t> value) {
        _param3 = std::move(value);
        isset.param3 = true;
    }
    const std::vector<int32_t>& Param4() const { return _param4 ? *_param4 : Empty<std::vector<int32_t>>(); }
    void SetParam4(std::vector<int32_t> value) {
        _param4 = std::move(value);
        isset.param4 = true;
    }
    const std::vector<std::string>& Param5() const {
        return _param5 ? *_param5 : Empty<std::vector<std::string>>();
    }
    void SetParam5(std::vector<std::string> value) {
        _param5 = std::move(value);
        isset.param5 = true;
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
    // Holds one constant per type, built on first use. The getters need an object that outlives
    // the call, since a reference to a temporary would dangle.
    template <class T>
    static const T& Empty() {
        static const T kEmpty{};
        return kEmpty;
    }

    // Has no flag, so a row whose id was never set is printed and written with 0.
    int32_t _id = 0;
    std::optional<std::vector<int32_t>> _func_id;
    std::optional<std::vector<int32_t>> _target;
    std::optional<std::vector<int32_t>> _op;
    std::optional<std::vector<int32_t>> _param1;
    std::optional<std::vector<int32_t>> _param2;
    std::optional<std::vector<int32_t>> _param3;
    std::optional<std::vector<int32_t>> _param4;
    std::optional<std::vector<std::string>> _param5;
};
