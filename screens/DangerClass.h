#pragma once

#include <cstdint>

// How a map point's danger class (MapSceneData.Type) is shown: 0 normal in green, 1 risky in
// yellow, anything else deadly in red.
class DangerClass {
public:
    static const char* SpriteName(int type);
    // The text id of the class's word.
    static int32_t WordId(int type);
};
