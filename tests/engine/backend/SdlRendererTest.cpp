#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/sdl/FontLocator.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

// Offscreen SDL window with a software renderer; the fixture skips when no video driver is there.
class SdlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        ASSERT_EQ(TTF_Init(), 0);
        IMG_Init(IMG_INIT_PNG);
        window_ = SDL_CreateWindow("t", 0, 0, 160, 90, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        sdl_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        IMG_Quit();
        TTF_Quit();
        SDL_Quit();
    }
    SDL_Color Pixel(SDL_Surface* s, int x, int y) {
        const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
        return SDL_Color{p[0], p[1], p[2], p[3]};
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderer> sdl_;
};

TEST_F(SdlRendererTest, FillsClearColourBlendsAlphaAndClips) {
    sdl_ = std::make_unique<SdlRenderer>(renderer_);
    DrawList list;
    list.width = 160;
    list.height = 90;
    list.clear = {0.0f, 0.0f, 1.0f, 1.0f};
    DrawCommand red;
    red.kind = DrawCommand::Kind::Fill;
    red.rect = {10, 10, 40, 20};
    red.color = {1, 0, 0, 1};
    list.commands.push_back(red);
    DrawCommand half = red;  // half-transparent white over the clear colour
    half.rect = {60, 10, 40, 20};
    half.color = {1, 1, 1, 0.5f};
    list.commands.push_back(half);
    DrawCommand clipped = red;  // only its clipped left half lands
    clipped.rect = {10, 50, 40, 20};
    clipped.color = {0, 1, 0, 1};
    clipped.clipped = true;
    clipped.clip = {10, 50, 20, 20};
    list.commands.push_back(clipped);
    sdl_->Render(list);

    SDL_Surface* s = sdl_->ReadPixels();
    ASSERT_NE(s, nullptr);
    SDL_Color c = Pixel(s, 30, 20);
    EXPECT_EQ(c.r, 255);
    EXPECT_EQ(c.b, 0);
    c = Pixel(s, 80, 20);
    EXPECT_NEAR(c.r, 128, 2);
    EXPECT_NEAR(c.b, 255, 1);
    c = Pixel(s, 5, 5);
    EXPECT_EQ(c.b, 255);
    EXPECT_EQ(c.r, 0);
    EXPECT_EQ(Pixel(s, 15, 60).g, 255);
    EXPECT_EQ(Pixel(s, 40, 60).g, 0);  // beyond the clip
    SDL_FreeSurface(s);
}

TEST_F(SdlRendererTest, DrawsChineseAndLatinTextWithTheLocatedFont) {
    std::string font = FontLocator::Find();
    ASSERT_FALSE(font.empty());
    sdl_ = std::make_unique<SdlRenderer>(renderer_, font);
    DrawList list;
    list.clear = {0, 0, 0, 1};
    DrawCommand text;
    text.kind = DrawCommand::Kind::Text;
    text.text = "避难所 OK";
    text.fontSize = 24;
    text.rect = {4, 30, 150, 30};
    text.color = {1, 1, 0, 1};
    list.commands.push_back(text);
    sdl_->Render(list);
    SDL_Surface* s = sdl_->ReadPixels();
    ASSERT_NE(s, nullptr);
    int lit = 0;
    for (int y = 30; y < 60; ++y) {
        for (int x = 4; x < 154; ++x) {
            SDL_Color c = Pixel(s, x, y);
            if (c.r > 200 && c.g > 200 && c.b < 50) ++lit;
        }
    }
    int outside = 0;
    for (int y = 0; y < 28; ++y) {
        for (int x = 0; x < 160; ++x) outside += Pixel(s, x, y).r > 0 ? 1 : 0;
    }
    SDL_FreeSurface(s);
    EXPECT_GT(lit, 60);
    EXPECT_EQ(outside, 0);
}

TEST(FontLocatorTest, FindsTheCjkFamily) {
    EXPECT_TRUE(FontLocator::HasFamily(FontLocator::kDefaultFamily));
    EXPECT_FALSE(FontLocator::HasFamily("No Such Family 1234"));
}

}  // namespace
}  // namespace engine
