#pragma once

#include <cstdint>

enum class FieldKind { I32, String, I32List, StringList, Byte, Bool };

// One field of a record's schema.
struct FieldInfo {
    int16_t id;
    const char* name;
    FieldKind kind;
    bool required;
};
