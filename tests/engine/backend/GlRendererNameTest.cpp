/*
 * Checks that a GL renderer string is sorted into software rasteriser or real hardware, using
 * names that drivers report.
 */
#include "engine/backend/sdl/GlRendererName.h"

#include <gtest/gtest.h>

#include <string_view>

namespace engine {
namespace {

TEST(GlRendererNameTest, TellsCpuRasterisersFromHardware) {
    struct Case {
        std::string_view renderer;
        bool software;
    };
    // Shared words decide nothing: "LLVM" is in both the llvmpipe and the radeonsi names, and
    // "Mesa" in both the swrast and the Intel ones.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa X11 swrast", true},
        {"Software Rasterizer", true},
        {"Microsoft Basic Render Driver (Software)", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(GlRendererName::IsSoftware(c.renderer), c.software) << c.renderer;
}

}  // namespace
}  // namespace engine
