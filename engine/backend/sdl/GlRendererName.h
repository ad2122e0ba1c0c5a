#pragma once

#include <string_view>

namespace engine {

// What a GL driver's renderer string (GL_RENDERER) says about where it draws.
class GlRendererName {
public:
    // True for drivers that rasterise on the CPU (Mesa's llvmpipe, softpipe and swrast, and any that
    // calls itself a software renderer).
    static bool IsSoftware(std::string_view renderer);
};

}  // namespace engine
