/*
 * Turns small JSON texts into shaders and checks which are accepted and with what effect and
 * radius. A refused description gives a null shader.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/LogCapture.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

TEST(ShaderTest, FilesNameABlurWithItsRadiusOrACopy) {
    struct Case {
        const char* json;
        bool made;
        Shader::Effect effect;
        int radius;
    };
    // A blur needs a whole-number radius: 0, 17 and 1.5 are refused, as is leaving it out, while a
    // copy needs none and reads radius 0. In refused rows the effect and radius are only fillers,
    // since the loop skips them.
    const Case cases[] = {
        {R"({"effect": "blur", "radius": 2})", true, Shader::Effect::Blur, 2},
        {R"({"effect": "copy"})", true, Shader::Effect::Copy, 0},
        {R"({"effect": "blur"})", false, Shader::Effect::Blur, 0},
        {R"({"effect": "blur", "radius": 0})", false, Shader::Effect::Blur, 0},
        {R"({"effect": "blur", "radius": 17})", false, Shader::Effect::Blur, 0},
        {R"({"effect": "blur", "radius": 1.5})", false, Shader::Effect::Blur, 0},
        {R"({"effect": "glow", "radius": 1})", false, Shader::Effect::Blur, 0},
        {R"([1, 2])", false, Shader::Effect::Blur, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        LogCapture log;
        auto shader = Shader::FromJson("Zel/Test", nlohmann::json::parse(c.json));
        ASSERT_EQ(shader != nullptr, c.made);
        if (!c.made) continue;
        EXPECT_EQ(shader->name(), "Zel/Test");
        EXPECT_EQ(shader->effect(), c.effect);
        EXPECT_EQ(shader->radius(), c.radius);
    }
}

}  // namespace
}  // namespace engine
