#pragma once

#include <gtest/gtest.h>

#include <string>

namespace engine {

struct DrawList;

// Renders a draw list as the window would (the SDL backend on its offscreen video driver, the
// software renderer, the CJK font) and writes it to a PNG file.
class Screenshot {
public:
    static ::testing::AssertionResult Save(const DrawList& list, const std::string& path);
};

}  // namespace engine
