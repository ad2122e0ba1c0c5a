#pragma once

#include <cstdint>

// An 8-bit-per-channel colour.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;
};
