/*
 * Blits one picture back and forth between two textures and checks what a blit leaves behind:
 * drawn commands, accumulated passes and blit counts. It then borrows a temporary texture twice to
 * check that releasing it makes it available again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/LogCapture.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

// A blit copies the picture and adds the effect to what it went through; a new render forgets the
// effects; temporaries come back from the pool.
TEST(BlitTest, CopiesThePictureAndAddsItsEffect) {
    auto blur = std::make_shared<Shader>("blur", Shader::Effect::Blur, 1);
    auto a = std::make_shared<RenderTexture>(8, 8);
    auto b = std::make_shared<RenderTexture>(8, 8);
    DrawCommand fill;
    fill.object = "thing";
    a->contents().commands.push_back(fill);
    Graphics::Blit(a, b, blur);
    Graphics::Blit(b, a, blur);
    EXPECT_EQ(b->contents().commands.size(), 1u);
    EXPECT_EQ(b->passes().size(), 1u);
    // The second blit carries over the pass b already had and adds its own, 1 + 1 = 2, so effects
    // chain through intermediate textures.
    EXPECT_EQ(a->passes().size(), 2u);
    EXPECT_EQ(a->blits(), 1);
    EXPECT_EQ(b->blits(), 1);
    const int version = a->version();
    a->MarkRendered();
    EXPECT_TRUE(a->passes().empty());
    EXPECT_NE(a->version(), version);
    {
        LogCapture log;
        Graphics::Blit(a, nullptr, blur);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Graphics::Blit: no destination"));
    }

    // The count is static and shared by the whole process, so the checks compare with its value
    // here rather than with zero.
    const int inUse = RenderTexture::TemporariesInUse();
    auto t = RenderTexture::GetTemporary(16, 16);
    // Gives the temporary a pass to lose; without it the check for empty passes further down would
    // hold trivially.
    Graphics::Blit(a, t, blur);
    EXPECT_EQ(RenderTexture::TemporariesInUse(), inUse + 1);
    RenderTexture* first = t.get();
    RenderTexture::ReleaseTemporary(t);
    EXPECT_EQ(RenderTexture::TemporariesInUse(), inUse);
    t = RenderTexture::GetTemporary(16, 16);
    EXPECT_EQ(t.get(), first);  // the same one again, emptied
    EXPECT_TRUE(t->contents().commands.empty());
    EXPECT_TRUE(t->passes().empty());
    RenderTexture::ReleaseTemporary(t);
    LogCapture log;
    RenderTexture::ReleaseTemporary(a);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not a temporary"));
}

}  // namespace
}  // namespace engine
