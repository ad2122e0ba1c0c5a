#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/backend/sdl/FontLocator.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/ui/GlyphAdvances.h"
#include "engine/ui/TextLayout.h"
#include "engine/testing/TempFolder.h"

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

// A list of one white text on black.
DrawList WhiteText(const std::string& what, int size, DrawRect rect) {
    DrawList list;
    list.clear = {0, 0, 0, 1};
    DrawCommand text;
    text.kind = DrawCommand::Kind::Text;
    text.text = what;
    text.fontSize = size;
    text.rect = rect;
    text.color = {1, 1, 1, 1};
    list.commands.push_back(text);
    return list;
}

// A text command's box is one line of the label's font size: the ink of a line sits centred in it,
// so a label centred on a button reads centred (Chinese and Latin, small and large sizes).
TEST_F(SdlRendererTest, TextInkIsCentredInItsLineBox) {
    sdl_ = std::make_unique<SdlRenderer>(renderer_, FontLocator::Find());
    struct Case {
        const char* text;
        int size;
    };
    for (const Case& k : {Case{"派遣", 20}, Case{"一键派遣", 28}, Case{"行动", 40}, Case{"HOME", 24}}) {
        sdl_->Render(WhiteText(k.text, k.size, {4, 20, 150, static_cast<float>(k.size)}));
        SDL_Surface* s = sdl_->ReadPixels();
        ASSERT_NE(s, nullptr);
        int top = -1;
        int bottom = -1;
        for (int y = 0; y < s->h; ++y) {
            for (int x = 0; x < s->w; ++x) {
                if (Pixel(s, x, y).r < 128) continue;
                if (top < 0) top = y;
                bottom = y;
            }
        }
        SDL_FreeSurface(s);
        ASSERT_GE(top, 0) << k.text;
        const float inkCentre = (static_cast<float>(top) + static_cast<float>(bottom) + 1.0f) * 0.5f;
        const float boxCentre = 20.0f + static_cast<float>(k.size) * 0.5f;
        EXPECT_NEAR(inkCentre, boxCentre, 2.0f) << k.text << " at " << k.size;
    }
}

// A run's box can be wider than its text (a centred or right-aligned label): the printed text stands
// in the box by the run's alignment.
TEST_F(SdlRendererTest, TextStandsInItsRunBoxByItsAlignment) {
    sdl_ = std::make_unique<SdlRenderer>(renderer_, FontLocator::Find());
    struct Case {
        const char* text;
        float align;
    };
    const float boxLeft = 10.0f, boxWidth = 140.0f;
    for (const Case& k : {Case{"Mill", 0.0f}, Case{"Mill", 0.5f}, Case{"Mill", 1.0f}, Case{"派遣", 0.5f}}) {
        DrawList list;
        list.clear = {0, 0, 0, 1};
        DrawCommand text;
        text.kind = DrawCommand::Kind::Text;
        text.text = k.text;
        text.fontSize = 20;
        text.textAlign = k.align;
        text.rect = {boxLeft, 30, boxWidth, 20};
        text.color = {1, 1, 1, 1};
        list.commands.push_back(text);
        sdl_->Render(list);
        SDL_Surface* s = sdl_->ReadPixels();
        ASSERT_NE(s, nullptr);
        int left = -1, right = -1;
        for (int y = 0; y < s->h; ++y) {
            for (int x = 0; x < s->w; ++x) {
                if (Pixel(s, x, y).r < 128) continue;
                if (left < 0 || x < left) left = x;
                right = std::max(right, x);
            }
        }
        SDL_FreeSurface(s);
        ASSERT_GE(left, 0) << k.text;
        const float inkWidth = static_cast<float>(right - left + 1);
        // The ink's place in the box, with the font's side bearings as slack.
        const float expected = boxLeft + (boxWidth - inkWidth) * k.align;
        EXPECT_NEAR(static_cast<float>(left), expected, 4.0f) << k.text << " aligned " << k.align;
    }
}

// The layout's advance table is the shipped font's: every tabled glyph, and the full-width marks and
// ideographs the texts use, against the font's own design grid.
TEST(GlyphAdvancesTest, AdvancesAreTheShippedFontsOwn) {
    ASSERT_EQ(TTF_Init(), 0);
    const std::string path = FontLocator::Find();
    ASSERT_FALSE(path.empty());
    TTF_Font* font = TTF_OpenFontIndex(path.c_str(), GlyphAdvances::kUnitsPerEm, 0);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    std::vector<char32_t> codes;
    for (char32_t c = GlyphAdvances::kFirstTabled; c <= GlyphAdvances::kLastTabled; ++c) codes.push_back(c);
    for (char32_t c : {0x2026, 0x3001, 0x3002, 0x300C, 0x300D, 0xFF01, 0xFF08, 0xFF09, 0xFF0C, 0xFF1A, 0xFF1B,
                       0xFF1F, 0x4E00, 0x6551, 0x907F})
        codes.push_back(c);
    for (char32_t c : codes) {
        int advance = -1;
        ASSERT_EQ(TTF_GlyphMetrics32(font, static_cast<Uint32>(c), nullptr, nullptr, nullptr, nullptr, &advance), 0)
            << "U+" << std::hex << static_cast<unsigned>(c);
        EXPECT_EQ(GlyphAdvances::Units(c), advance) << "U+" << std::hex << static_cast<unsigned>(c);
    }
    TTF_CloseFont(font);
    TTF_Quit();
}

// A laid-out line is as wide as the renderer prints it, English or mixed, small or large.
TEST_F(SdlRendererTest, LaidOutLinesAreAsWideAsTheyPrint) {
    sdl_ = std::make_unique<SdlRenderer>(renderer_, FontLocator::Find());
    const char* texts[] = {
        "illicit",
        "New Game",
        "MISSION",
        "WWWMMM",
        "Day 12: 3 survivors, 40 food",
        "The shelter holds out for another night, barely.",
        "(a+b)*c = [x]; {y}!? ~_^ @#$%&",
        "Slot 1 (empty)",
        "Wang Wei 王伟",
        "派遣 Send",
        "救援…",
    };
    for (int size : {12, 14, 16, 20, 24, 30, 36}) {
        for (const char* text : texts) {
            TextLayout::Options o;
            o.fontSize = size;
            o.overflow = TextLayout::Overflow::ResizeFreely;
            o.markup = false;
            const TextLayout::Result laid = TextLayout::Layout(text, o);
            const int printed = sdl_->PrintedWidth(text, size);
            ASSERT_GT(printed, 0) << text;
            EXPECT_NEAR(laid.printedWidth, static_cast<float>(printed), 1.5f) << text << " at " << size;
        }
    }
}

// A w x h picture written as `name` to a temporary folder, four bytes a pixel (red, green, blue, alpha)
// with `alpha`, else three; `paint(x, y, bytes)` sets each pixel. Empty when it cannot be written.
std::string SavedPng(const TempFolder& dir, const std::string& name, int w, int h, bool alpha,
                     const std::function<void(int, int, Uint8*)>& paint) {
    const std::string path = (dir.path() / name).string();
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, w, h, alpha ? 32 : 24, alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
    if (s == nullptr) return {};
    const int bytes = alpha ? 4 : 3;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) paint(x, y, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * bytes);
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok ? path : std::string();
}

// A white picture written to a temporary folder.
std::string WhitePng(const TempFolder& dir) {
    return SavedPng(dir, "white.png", 8, 8, true, [](int, int, Uint8* p) { p[0] = p[1] = p[2] = p[3] = 255; });
}

TEST_F(SdlRendererTest, TurnedBarsLandOffTheirUnturnedRectangles) {
    TempFolder dir;
    std::string png = WhitePng(dir);
    ASSERT_FALSE(png.empty());
    sdl_ = std::make_unique<SdlRenderer>(renderer_);
    DrawList list;
    list.clear = {0, 0, 0, 1};
    DrawCommand fill;  // a thin bar turned upright about its centre
    fill.kind = DrawCommand::Kind::Fill;
    fill.rect = {30, 43, 100, 4};
    fill.color = {1, 0, 0, 1};
    fill.angle = 90;
    fill.pivot = {80, 45};
    list.commands.push_back(fill);
    DrawCommand image;  // a thin picture turned about its left end, hanging down from it
    image.kind = DrawCommand::Kind::Image;
    image.image = png;
    image.rect = {10, 10, 60, 4};
    image.color = {0, 1, 0, 1};
    image.angle = 90;
    image.pivot = {10, 12};
    list.commands.push_back(image);
    sdl_->Render(list);

    SDL_Surface* s = sdl_->ReadPixels();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Pixel(s, 80, 20).r, 255);  // above the unturned bar
    EXPECT_EQ(Pixel(s, 80, 70).r, 255);
    EXPECT_EQ(Pixel(s, 40, 45).r, 0);  // inside the unturned bar, now empty
    EXPECT_EQ(Pixel(s, 10, 50).g, 255);
    EXPECT_EQ(Pixel(s, 50, 12).g, 0);
    SDL_FreeSurface(s);
}

// Pictures meeting at a fractional edge (the pieces of a sliced sprite shown at a scale) leave no
// gap column between them.
TEST_F(SdlRendererTest, PicturesMeetingAtAFractionalEdgeLeaveNoGap) {
    TempFolder dir;
    std::string png = WhitePng(dir);
    ASSERT_FALSE(png.empty());
    sdl_ = std::make_unique<SdlRenderer>(renderer_);
    DrawList list;
    list.clear = {0, 0, 0, 1};
    DrawCommand left;
    left.kind = DrawCommand::Kind::Image;
    left.image = png;
    left.rect = {10.6f, 10.6f, 20.6f, 20.6f};
    left.color = {1, 1, 1, 1};
    DrawCommand right = left;
    right.rect = {31.2f, 10.6f, 20.6f, 20.6f};
    DrawCommand below = left;
    below.rect = {10.6f, 31.2f, 20.6f, 20.6f};
    list.commands = {left, right, below};
    sdl_->Render(list);

    SDL_Surface* s = sdl_->ReadPixels();
    ASSERT_NE(s, nullptr);
    for (int x = 12; x < 50; ++x) EXPECT_EQ(Pixel(s, x, 20).r, 255) << "column " << x;
    for (int y = 12; y < 50; ++y) EXPECT_EQ(Pixel(s, 20, y).r, 255) << "row " << y;
    SDL_FreeSurface(s);
}

TEST_F(SdlRendererTest, HalfRadialFillDrawsOnlyTheSweptHalf) {
    TempFolder dir;
    std::string png = WhitePng(dir);
    ASSERT_FALSE(png.empty());
    sdl_ = std::make_unique<SdlRenderer>(renderer_);
    // A picture and, for missing art, a plain area: swept clockwise from the top by half a turn.
    for (DrawCommand::Kind kind : {DrawCommand::Kind::Image, DrawCommand::Kind::Fill}) {
        SCOPED_TRACE(kind == DrawCommand::Kind::Image ? "image" : "fill");
        DrawList list;
        list.clear = {0, 0, 0, 1};
        DrawCommand c;
        c.kind = kind;
        c.image = kind == DrawCommand::Kind::Image ? png : std::string();
        c.rect = {40, 5, 80, 80};
        c.color = {1, 1, 0, 1};
        c.radial = RadialFill{RadialFill::Method::Radial360, 2, true, 0.5f};
        list.commands.push_back(c);
        sdl_->Render(list);
        SDL_Surface* s = sdl_->ReadPixels();
        ASSERT_NE(s, nullptr);
        SDL_Color filled = Pixel(s, 100, 45);
        EXPECT_EQ(filled.r, 255);
        EXPECT_EQ(filled.g, 255);
        EXPECT_EQ(Pixel(s, 110, 10).r, 255);  // the top-right corner is swept
        EXPECT_EQ(Pixel(s, 60, 45).r, 0);     // the left half is not
        EXPECT_EQ(Pixel(s, 50, 80).r, 0);
        EXPECT_EQ(Pixel(s, 130, 45).r, 0);  // nor anything outside the rectangle
        SDL_FreeSurface(s);
    }
}

TEST(FontLocatorTest, FindsTheCjkFamily) {
    EXPECT_TRUE(FontLocator::HasFamily(FontLocator::kDefaultFamily));
    EXPECT_FALSE(FontLocator::HasFamily("No Such Family 1234"));
}

// A render texture that went through blurs is drawn from its own pixels, blurred: across a black
// and white edge it fades through many greys; without its effects it changes at once; a later blit
// is seen at the next frame.
TEST_F(SdlRendererTest, PicturesAreDrawnThroughTheirEffects) {
    sdl_ = std::make_unique<SdlRenderer>(renderer_);
    auto picture = std::make_shared<RenderTexture>(32, 18);
    DrawList& inner = picture->contents();
    inner.width = 32;
    inner.height = 18;
    inner.clear = {0, 0, 0, 1};
    DrawCommand white;
    white.kind = DrawCommand::Kind::Fill;
    white.rect = {16, 0, 16, 18};
    white.color = {1, 1, 1, 1};
    inner.commands.push_back(white);
    DrawList list;
    list.width = 160;
    list.height = 90;
    list.clear = {1, 0, 0, 1};
    DrawCommand shown;
    shown.kind = DrawCommand::Kind::Picture;
    shown.picture = picture;
    shown.rect = {0, 0, 160, 90};
    shown.color = {1, 1, 1, 1};
    list.commands.push_back(shown);
    auto greys = [&] {
        sdl_->Render(list);
        SDL_Surface* s = sdl_->ReadPixels();
        EXPECT_NE(s, nullptr);
        if (s == nullptr) return std::set<int>{};
        std::set<int> seen;
        for (int x = 0; x < 160; ++x) seen.insert(Pixel(s, x, 45).g);
        EXPECT_EQ(Pixel(s, 2, 45).r, Pixel(s, 2, 45).g);  // the picture covers the red
        SDL_FreeSurface(s);
        return seen;
    };
    const std::set<int> sharp = greys();
    EXPECT_TRUE(sharp.count(0) && sharp.count(255));
    EXPECT_LE(sharp.size(), 20u);  // the bilinear step between two texels only
    auto blur = std::make_shared<Shader>("blur", Shader::Effect::Blur, 1);
    auto other = std::make_shared<RenderTexture>(32, 18);
    for (int i = 0; i < 3; ++i) {
        other->BlitFrom(*picture, blur);
        picture->BlitFrom(*other, blur);
    }
    ASSERT_EQ(picture->passes().size(), 6u);
    const std::set<int> blurred = greys();
    EXPECT_GE(blurred.size(), 40u);
}

// A 20x12 picture whose every pixel differs; translucent unless `opaque`, but for its first `opaqueColumns`.
std::string PatternPng(const TempFolder& dir, const std::string& name, bool opaque, int opaqueColumns = 0) {
    return SavedPng(dir, name, 20, 12, true, [=](int x, int y, Uint8* p) {
        p[0] = static_cast<Uint8>(x * 12);
        p[1] = static_cast<Uint8>(y * 20);
        p[2] = static_cast<Uint8>((x * 7 + y * 13) % 256);
        p[3] = opaque || x < opaqueColumns ? 255 : static_cast<Uint8>(60 + (x * 9 + y * 5) % 196);
    });
}

// A 20x12 picture of three bytes a pixel (no alpha), every pixel different.
std::string RgbPng(const TempFolder& dir, const std::string& name) {
    return SavedPng(dir, name, 20, 12, false, [](int x, int y, Uint8* p) {
        p[0] = static_cast<Uint8>(x * 11 + 3);
        p[1] = static_cast<Uint8>(y * 19 + 5);
        p[2] = static_cast<Uint8>((x * 5 + y * 17) % 256);
    });
}

// SDL itself drawing one tinted copy of the picture at `path` (its part `source`, all of it when
// empty), mirrored by `flip`: what the renderer's own pixels are compared with.
bool SdlCopy(SDL_Renderer* renderer, const std::string& path, DrawRect source, DrawRect rect, Color color,
             int flip) {
    SDL_Texture* tex = IMG_LoadTexture(renderer, path.c_str());
    if (tex == nullptr) return false;
    SDL_SetTextureColorMod(tex, static_cast<Uint8>(std::lround(color.r * 255)),
                           static_cast<Uint8>(std::lround(color.g * 255)), static_cast<Uint8>(std::lround(color.b * 255)));
    SDL_SetTextureAlphaMod(tex, static_cast<Uint8>(std::lround(color.a * 255)));
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    const SDL_Rect src{static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(source.w),
                       static_cast<int>(source.h)};
    const SDL_FRect dst{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderCopyExF(renderer, tex, source.w > 0 ? &src : nullptr, &dst, 0.0, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
    SDL_DestroyTexture(tex);
    return true;
}

// SDL itself drawing the clear colour and the translucent fill the mirrored and kept-copy cases
// lay under their picture (0.1, 0.2, 0.3 and 0.9, 0.1, 0.1 at 0.6 over 160 x 90).
void SdlUnder(SDL_Renderer* renderer) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 26, 51, 77, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawColor(renderer, 230, 26, 26, 153);
    SDL_FRect all{0, 0, 160, 90};
    SDL_RenderFillRectF(renderer, &all);
}

// The target's pixels as bytes.
std::vector<Uint8> Pixels(SdlRenderer& r) {
    SDL_Surface* s = r.ReadPixels();
    if (s == nullptr) return {};
    std::vector<Uint8> out(static_cast<const Uint8*>(s->pixels),
                           static_cast<const Uint8*>(s->pixels) + static_cast<size_t>(s->pitch) * s->h);
    SDL_FreeSurface(s);
    return out;
}

}  // namespace

// The software renderer keeps copies of mirrored and edge-crossing scaled pictures, copies opaque ones
// without blending and skips what an opaque picture covers: the pixels stay those of SDL drawing each
// command itself, on the first frame and on later ones.
TEST_F(SdlRendererTest, KeptCopiesDrawWhatEachCopyOfSdlDraws) {
    TempFolder dir;
    const std::string translucent = PatternPng(dir, "translucent.png", false);
    const std::string opaque = PatternPng(dir, "opaque.png", true);
    const std::string rgb = RgbPng(dir, "rgb.png");
    ASSERT_FALSE(translucent.empty());
    ASSERT_FALSE(opaque.empty());
    ASSERT_FALSE(rgb.empty());
    struct Case {
        const char* what;
        std::string image;
        DrawRect source;
        DrawRect rect;
        bool flipX;
        bool flipY;
        Color color;
    };
    const std::vector<Case> cases = {
        {"mirrored", translucent, {}, {30, 20, 20, 12}, true, false, {1, 1, 1, 1}},
        {"mirrored both ways, tinted", translucent, {}, {30, 20, 20, 12}, true, true, {0.5f, 1, 0.25f, 0.8f}},
        {"part mirrored and scaled", translucent, {4, 2, 10, 8}, {10, 10, 35, 21}, false, true, {1, 1, 1, 1}},
        {"scaled past the edges", translucent, {}, {-17, -9, 190, 110}, false, false, {1, 0.75f, 1, 0.9f}},
        {"scaled far past the edges", translucent, {}, {-301, -207, 733, 437}, false, false, {1, 1, 1, 1}},
        {"part scaled far past an edge", translucent, {3, 1, 13, 9}, {-40, 20, 611, 397}, false, false, {1, 1, 1, 1}},
        {"opaque scaled past an edge", opaque, {}, {100, 40, 80, 48}, false, false, {1, 1, 1, 1}},
        {"opaque at its size", opaque, {}, {5, 50, 20, 12}, false, false, {0.5f, 0.5f, 1, 1}},
        {"opaque covering all", opaque, {}, {-4, -3, 170, 98}, true, false, {1, 1, 1, 1}},
        {"three bytes a pixel at its size", rgb, {}, {70, 30, 20, 12}, false, false, {1, 1, 1, 0.7f}},
        {"three bytes a pixel past the edges", rgb, {2, 1, 15, 10}, {-30, -20, 221, 143}, false, false, {1, 1, 1, 1}},
        {"three bytes a pixel mirrored", rgb, {}, {40, 30, 20, 12}, true, false, {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawList list;
        list.width = 160;
        list.height = 90;
        list.clear = {0.1f, 0.2f, 0.3f, 1.0f};
        DrawCommand under;
        under.kind = DrawCommand::Kind::Fill;
        under.rect = {0, 0, 160, 90};
        under.color = {0.9f, 0.1f, 0.1f, 0.6f};
        list.commands.push_back(under);
        DrawCommand d;
        d.kind = DrawCommand::Kind::Image;
        d.image = c.image;
        d.source = c.source;
        d.rect = c.rect;
        d.flipX = c.flipX;
        d.flipY = c.flipY;
        d.color = c.color;
        list.commands.push_back(d);

        // SDL drawing the same commands one call each.
        SdlUnder(renderer_);
        const int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
        ASSERT_TRUE(SdlCopy(renderer_, c.image, c.source, c.rect, c.color, flip));
        sdl_ = std::make_unique<SdlRenderer>(renderer_);
        const std::vector<Uint8> expected = Pixels(*sdl_);
        ASSERT_FALSE(expected.empty());

        for (int frame = 1; frame <= 2; ++frame) {
            sdl_->Render(list);
            EXPECT_TRUE(Pixels(*sdl_) == expected) << "frame " << frame;
        }
        sdl_.reset();
    }
}

namespace {

DrawCommand ImageAt(const std::string& image, DrawRect rect, Color color = {1, 1, 1, 1}) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Image;
    c.image = image;
    c.rect = rect;
    c.color = color;
    return c;
}

DrawCommand FillAt(DrawRect rect, Color color) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Fill;
    c.rect = rect;
    c.color = color;
    return c;
}

// Draws `frames` in turn with `tracked`, each compared byte for byte with the same frame drawn whole by
// `whole` on the same window; `redrawn` checks the pixels each later frame drew again.
void ExpectFramesAsDrawnWhole(SDL_Renderer* renderer, SdlRenderer& tracked, SdlRenderer& whole, const std::vector<DrawList>& frames,
                              const std::function<void(long long)>& redrawn) {
    for (size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(i);
        tracked.Render(frames[i]);
        const std::vector<Uint8> got = Pixels(tracked);
        if (i > 0) redrawn(tracked.pixelsRedrawn());
        // Drawn whole, every command, on a target of the window's format.
        whole.Invalidate();
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        SDL_Texture* target = SDL_CreateTexture(renderer, SDL_GetWindowPixelFormat(SDL_RenderGetWindow(renderer)), SDL_TEXTUREACCESS_TARGET, w, h);
        ASSERT_NE(target, nullptr);
        SDL_SetRenderTarget(renderer, target);
        whole.Render(frames[i]);
        const std::vector<Uint8> expected = Pixels(whole);
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_DestroyTexture(target);
        ASSERT_FALSE(got.empty());
        EXPECT_TRUE(got == expected);
        // The window keeps the tracked frame: the next one draws on from its pixels.
    }
}

}  // namespace

// Frames drawn again only where they changed give the pixels of drawing each frame whole, byte for
// byte, and the tracked renderer really draws less than the whole target when little changed.
TEST_F(SdlRendererTest, FramesDrawnWhereTheyChangedMatchWholeFrames) {
    TempFolder dir;
    const std::string sprite = PatternPng(dir, "sprite.png", false);
    const std::string solid = PatternPng(dir, "solid.png", true);
    ASSERT_FALSE(sprite.empty());
    ASSERT_FALSE(solid.empty());
    const std::string font = FontLocator::Find();
    auto picture = std::make_shared<RenderTexture>(32, 18);
    picture->contents().clear = {0.2f, 0.6f, 0.3f, 1};
    picture->contents().commands.push_back(FillAt({8, 4, 10, 6}, {1, 1, 0, 1}));

    // A scene: a translucent backdrop filling part of the screen, a big scaled sprite, the frame's
    // own commands on top.
    auto frame = [&](std::vector<DrawCommand> top, Color clear = {0.1f, 0.2f, 0.3f, 1}) {
        DrawList l;
        l.width = 160;
        l.height = 90;
        l.clear = clear;
        l.commands.push_back(FillAt({0, 0, 160, 60}, {0.9f, 0.4f, 0.1f, 0.5f}));
        l.commands.push_back(ImageAt(sprite, {7, 5, 113, 67}));
        for (DrawCommand& c : top) l.commands.push_back(std::move(c));
        return l;
    };
    auto text = [&](const std::string& s, float x) {
        DrawCommand c;
        c.kind = DrawCommand::Kind::Text;
        c.text = s;
        c.fontSize = 14;
        c.rect = {x, 60, 80, 16};
        c.color = {1, 1, 1, 0.9f};
        return c;
    };
    auto turned = [&](float angle, float x) {
        DrawCommand c = ImageAt(sprite, {x, 30, 30, 9});
        c.angle = angle;
        c.pivot = Vector2(x + 15, 34);
        return c;
    };
    auto clipped = [&](DrawRect clip) {
        DrawCommand c = ImageAt(sprite, {20, 15, 61, 37}, {1, 0.8f, 0.9f, 0.85f});
        c.clipped = true;
        c.clip = clip;
        return c;
    };
    auto line = [&](float y) {
        DrawCommand c;
        c.kind = DrawCommand::Kind::Line;
        c.rect = {5, y, 140, 23};
        c.width = 2;
        c.color = {0, 1, 1, 1};
        return c;
    };
    auto pictureAt = [&](float x) {
        DrawCommand c;
        c.kind = DrawCommand::Kind::Picture;
        c.picture = picture;
        c.rect = {x, 40, 64, 36};
        c.color = {1, 1, 1, 1};
        return c;
    };
    const DrawCommand small = ImageAt(sprite, {50, 20, 20, 12});
    DrawCommand mirrored = ImageAt(sprite, {52, 22, 33, 19});
    mirrored.flipX = true;

    struct Case {
        const char* what;
        std::vector<DrawList> frames;
        bool partial;  // the later frames are drawn in part
    };
    const std::vector<Case> cases = {
        {"moving sprite",
         {frame({ImageAt(sprite, {10, 10, 20, 12})}), frame({ImageAt(sprite, {30, 15, 20, 12})}),
          frame({ImageAt(sprite, {31, 15, 20, 12})})},
         true},
        {"moving scaled sprite over a scaled one",
         {frame({ImageAt(sprite, {11, 13, 27, 17})}), frame({ImageAt(sprite, {14, 14, 27, 17})}),
          frame({ImageAt(sprite, {18, 16, 31, 19})})},
         true},
        {"order swapped",
         {frame({small, ImageAt(solid, {55, 24, 30, 17})}), frame({ImageAt(solid, {55, 24, 30, 17}), small})},
         true},
        {"clip changed", {frame({clipped({25, 20, 30, 20})}), frame({clipped({31, 18, 27, 29})})}, true},
        {"text changed", {frame({text("12:00", 40)}), frame({text("12:01", 40)}), frame({text("12:01 OK", 40)})},
         true},
        {"removed", {frame({small, mirrored}), frame({mirrored}), frame({})}, true},
        {"tint changed",
         {frame({ImageAt(sprite, {30, 10, 41, 25})}), frame({ImageAt(sprite, {30, 10, 41, 25}, {1, 0.5f, 0.5f, 0.7f})})},
         true},
        {"turned sprite swinging", {frame({turned(10, 40)}), frame({turned(17, 41)}), frame({turned(-25, 43)})}, true},
        {"line moving", {frame({line(10)}), frame({line(12)})}, true},
        {"picture moving", {frame({pictureAt(20), small}), frame({pictureAt(23), small})}, true},
        {"sprite moving over a still line",
         {frame({line(10), ImageAt(sprite, {40, 12, 20, 12})}), frame({line(10), ImageAt(sprite, {44, 13, 20, 12})})},
         true},
        {"sprite moving over a still picture",
         {frame({pictureAt(20), ImageAt(sprite, {40, 50, 20, 12})}),
          frame({pictureAt(20), ImageAt(sprite, {43, 52, 20, 12})})},
         true},
        {"full-screen change", {frame({small}), frame({small}, {0.5f, 0.2f, 0.3f, 1})}, false},
        {"backdrop changed", {frame({small}), [&] {
                                  DrawList l = frame({small});
                                  l.commands[0].color = {0.2f, 0.4f, 0.9f, 0.5f};
                                  return l;
                              }()},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SdlRenderer tracked(renderer_, font);
        SdlRenderer whole(renderer_, font);
        ExpectFramesAsDrawnWhole(renderer_, tracked, whole, c.frames, [&c](long long redrawn) {
            if (c.partial)
                EXPECT_LT(redrawn, 160 * 90);
            else
                EXPECT_EQ(redrawn, 160 * 90);
        });
        // The same list again draws nothing.
        tracked.Render(c.frames.back());
        EXPECT_EQ(tracked.pixelsRedrawn(), 0);
    }
}

// What moves under a cover of opaque pixels (a fill, an opaque picture, the opaque part of a picture)
// is not drawn again, and the frames still match frames drawn whole; what shows through or beside a
// cover is drawn again.
TEST_F(SdlRendererTest, WhatMovesUnderAnOpaqueCoverIsNotDrawnAgain) {
    TempFolder dir;
    const std::string sprite = PatternPng(dir, "sprite.png", false);
    const std::string solid = PatternPng(dir, "solid.png", true);
    const std::string half = PatternPng(dir, "half.png", false, 12);
    ASSERT_FALSE(sprite.empty());
    ASSERT_FALSE(solid.empty());
    ASSERT_FALSE(half.empty());
    auto frame = [&](DrawRect moving, const DrawCommand& cover) {
        DrawList l;
        l.clear = {0.1f, 0.2f, 0.3f, 1};
        l.commands.push_back(FillAt({0, 0, 160, 60}, {0.9f, 0.4f, 0.1f, 0.5f}));
        l.commands.push_back(ImageAt(sprite, moving, {1, 0.9f, 0.8f, 0.9f}));
        l.commands.push_back(cover);
        return l;
    };
    const std::vector<DrawRect> moves = {{40, 20, 20, 12}, {44, 23, 20, 12}, {47, 25, 25, 15}};
    const DrawRect over{30, 10, 90, 60};
    auto part = [&](float x) {
        DrawCommand c = ImageAt(half, over);
        c.source = {x, 0, 8, 12};
        return c;
    };
    DrawCommand clippedShort = ImageAt(solid, over);
    clippedShort.clipped = true;
    clippedShort.clip = {30, 10, 25, 60};
    DrawCommand clippedAround = ImageAt(solid, over);
    clippedAround.clipped = true;
    clippedAround.clip = {35, 15, 60, 40};
    DrawCommand tinted = ImageAt(solid, over, {0.5f, 0.7f, 1, 1});

    struct Case {
        const char* what;
        std::vector<DrawList> frames;
        bool hidden;  // the later frames draw nothing again
    };
    auto under = [&](const DrawCommand& cover) {
        std::vector<DrawList> frames;
        for (const DrawRect& r : moves) frames.push_back(frame(r, cover));
        return frames;
    };
    const std::vector<Case> cases = {
        {"opaque fill", under(FillAt(over, {0.2f, 0.3f, 0.4f, 1})), true},
        {"opaque picture, scaled", under(ImageAt(solid, over)), true},
        {"opaque picture, tinted", under(tinted), true},
        {"opaque part of a picture", under(part(0)), true},
        {"opaque picture, clipped around the sprite", under(clippedAround), true},
        {"translucent fill", under(FillAt(over, {0.2f, 0.3f, 0.4f, 0.95f})), false},
        {"faded picture", under(ImageAt(solid, over, {1, 1, 1, 0.95f})), false},
        {"part with translucent pixels", under(part(6)), false},
        {"picture clipped short of the sprite", under(clippedShort), false},
        {"sprite moving out from under", {frame(moves[0], FillAt({30, 10, 40, 40}, {0.2f, 0.3f, 0.4f, 1})),
                                          frame({60, 20, 20, 12}, FillAt({30, 10, 40, 40}, {0.2f, 0.3f, 0.4f, 1}))},
         false},
        {"cover moving off the sprite", {frame(moves[0], FillAt(over, {0.2f, 0.3f, 0.4f, 1})),
                                         frame(moves[0], FillAt({50, 10, 90, 60}, {0.2f, 0.3f, 0.4f, 1}))},
         false},
    };
    const std::string font = FontLocator::Find();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SdlRenderer tracked(renderer_, font);
        SdlRenderer whole(renderer_, font);
        ExpectFramesAsDrawnWhole(renderer_, tracked, whole, c.frames, [&c](long long redrawn) {
            if (c.hidden)
                EXPECT_EQ(redrawn, 0);
            else
                EXPECT_GT(redrawn, 0);
        });
        // Drawn whole again, the hidden sprite is still left out: the backdrop and the cover are drawn.
        if (c.hidden) {
            tracked.Invalidate();
            tracked.Render(c.frames.back());
            EXPECT_EQ(tracked.pixelsRedrawn(), 160 * 90);
            EXPECT_EQ(tracked.commandsRedrawn(), 2);
        }
    }
}

// Inside a damaged area, what a later opaque command covers there is not drawn again: a sprite moving
// over an opaque panel redraws the panel and itself, not the backdrop under the panel; one crossing
// the panel's edge redraws the backdrop beside the panel, and the frames stay those drawn whole.
TEST_F(SdlRendererTest, WhatAnOpaqueCoverHidesInADamagedAreaIsNotDrawnAgain) {
    TempFolder dir;
    const std::string sprite = PatternPng(dir, "sprite.png", false);
    const std::string solid = PatternPng(dir, "solid.png", true);
    ASSERT_FALSE(sprite.empty());
    ASSERT_FALSE(solid.empty());
    auto frame = [&](DrawRect moving) {
        DrawList l;
        l.clear = {0.1f, 0.2f, 0.3f, 1};
        l.commands.push_back(FillAt({0, 0, 160, 60}, {0.9f, 0.4f, 0.1f, 0.5f}));
        l.commands.push_back(ImageAt(sprite, {0, 0, 160, 90}, {1, 1, 1, 0.8f}));
        l.commands.push_back(ImageAt(solid, {30, 10, 90, 60}));
        l.commands.push_back(ImageAt(sprite, moving));
        return l;
    };
    struct Case {
        const char* what;
        std::vector<DrawRect> moves;
        int redrawn;  // commands each later frame draws again
    };
    const std::vector<Case> cases = {
        {"over the panel", {{40, 20, 20, 12}, {44, 23, 20, 12}, {50, 30, 30, 18}}, 2},
        {"across the panel's left edge", {{20, 20, 20, 12}, {24, 22, 20, 12}}, 4},
        // The backdrop fill ends inside the panel: there, only the picture under it shows.
        {"across the panel's lower edge", {{50, 62, 20, 12}, {54, 64, 20, 12}, {58, 60, 24, 14}}, 3},
        {"across the panel's corner", {{110, 62, 20, 12}, {114, 65, 20, 12}}, 4},
    };
    const std::string font = FontLocator::Find();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<DrawList> frames;
        for (const DrawRect& r : c.moves) frames.push_back(frame(r));
        SdlRenderer tracked(renderer_, font);
        SdlRenderer whole(renderer_, font);
        ExpectFramesAsDrawnWhole(renderer_, tracked, whole, frames, [&](long long redrawn) {
            EXPECT_GT(redrawn, 0);
            EXPECT_EQ(tracked.commandsRedrawn(), c.redrawn);
        });
    }
}

// A window that changes size loses its pixels: the next frame is drawn whole, as a fresh one.
TEST_F(SdlRendererTest, AResizedWindowIsDrawnWhole) {
    TempFolder dir;
    const std::string sprite = PatternPng(dir, "sprite.png", false);
    ASSERT_FALSE(sprite.empty());
    SdlRenderer tracked(renderer_);
    DrawList l;
    l.clear = {0.1f, 0.2f, 0.3f, 1};
    l.commands.push_back(FillAt({0, 0, 300, 60}, {0.9f, 0.4f, 0.1f, 0.5f}));
    l.commands.push_back(ImageAt(sprite, {7, 5, 113, 67}));
    tracked.Render(l);
    SDL_SetWindowSize(window_, 200, 120);
    l.commands.push_back(ImageAt(sprite, {150, 90, 20, 12}));
    tracked.Render(l);
    int w = 0, h = 0;
    ASSERT_EQ(SDL_GetRendererOutputSize(renderer_, &w, &h), 0);
    ASSERT_EQ(w, 200);
    EXPECT_EQ(tracked.pixelsRedrawn(), 200LL * 120);
    const std::vector<Uint8> got = Pixels(tracked);
    SdlRenderer whole(renderer_);
    whole.Render(l);
    EXPECT_TRUE(got == Pixels(whole));
}


// What stood still for a few frames is kept as a backplate and copied where the frame changes: the
// frames stay those drawn whole while it is made, used, changed under and let go, and with it a
// sprite moving over the still part draws only itself again.
TEST_F(SdlRendererTest, ABackplateOfWhatStoodStillKeepsFramesAsDrawnWhole) {
    TempFolder dir;
    const std::string sprite = PatternPng(dir, "sprite.png", false);
    ASSERT_FALSE(sprite.empty());
    const std::string font = FontLocator::Find();
    enum class Event { None, Resize, Close, Invalidate };
    // Two translucent layers, a row of small sprites and a big scaled sprite stand still (2.5 window
    // areas between them); a sprite moves at `moving`, drawn after them, or before the big sprite when
    // `under`.
    auto frame = [&](float moving, bool under = false, Color tint = {1, 1, 1, 1}, bool inserted = false) {
        DrawList l;
        l.clear = {0.1f, 0.2f, 0.3f, 1};
        l.commands.push_back(FillAt({0, 0, 300, 200}, {0.9f, 0.4f, 0.1f, 0.5f}));
        l.commands.push_back(FillAt({0, 0, 300, 200}, {0.2f, 0.5f, 0.8f, 0.4f}));
        for (int i = 0; i < 6; ++i) l.commands.push_back(ImageAt(sprite, {5.0f + 25.0f * static_cast<float>(i), 77, 20, 12}));
        if (inserted) l.commands.push_back(FillAt({30, 20, 60, 40}, {0.3f, 0.9f, 0.2f, 0.6f}));
        const DrawCommand mover = ImageAt(sprite, {moving, moving < 100 ? 20.0f : 2.0f, 20, 12});
        if (under) l.commands.push_back(mover);
        l.commands.push_back(ImageAt(sprite, {7, 5, 100, 67}, tint));
        if (!under) l.commands.push_back(mover);
        return l;
    };
    struct Case {
        const char* what;
        std::vector<DrawList> frames;
        // Something that happens before the frame at `at`.
        Event event;
        size_t at;
        // Whether a backplate is held after the last frame, and how many were made.
        bool holds;
        int made;
    };
    std::vector<DrawList> still;
    for (int i = 0; i < 6; ++i) still.push_back(frame(40.0f + static_cast<float>(i)));
    auto then = [&still](std::vector<DrawList> more) {
        std::vector<DrawList> frames = still;
        for (DrawList& l : more) frames.push_back(std::move(l));
        return frames;
    };
    // A change, then frames enough for the changed part to stand still again.
    std::vector<DrawList> changed, inserted;
    for (int i = 0; i < 6; ++i) {
        changed.push_back(frame(47.0f + static_cast<float>(i), false, {1, 0.6f, 0.7f, 0.9f}));
        inserted.push_back(frame(47.0f + static_cast<float>(i), false, {1, 1, 1, 1}, true));
    }
    const std::vector<Case> cases = {
        {"a sprite moving over what stands still", then({frame(47), frame(49)}), Event::None, 0, true, 1},
        {"a still command changes after the plate was made", then(changed), Event::None, 0, true, 1},
        {"a command inserted among the still ones", then(inserted), Event::None, 0, true, 1},
        {"a sprite moving under a still one",
         {frame(130, true), frame(131, true), frame(132, true), frame(133, true), frame(134, true),
          frame(60, true), frame(62, true), frame(135, true), frame(136, true), frame(137, true), frame(138, true),
          frame(139, true)},
         Event::None, 0, true, 1},
        {"the window resized", then({frame(47), frame(48)}), Event::Resize, 6, false, 1},
        {"the screen closed", then({frame(47), frame(48)}), Event::Close, 6, false, 1},
        {"the frame lost", then({frame(47), frame(48)}), Event::Invalidate, 6, false, 1},
        {"the screen closed and the next one stood still", then({frame(47), frame(48), frame(49), frame(50), frame(51)}),
         Event::Close, 6, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SDL_SetWindowSize(window_, 160, 90);
        SdlRenderer tracked(renderer_, font);
        SdlRenderer whole(renderer_, font);
        for (size_t i = 0; i < c.frames.size(); ++i) {
            SCOPED_TRACE(i);
            if (i == c.at && c.event == Event::Resize) SDL_SetWindowSize(window_, 200, 120);
            if (i == c.at && c.event == Event::Close) tracked.ScreenClosed();
            if (i == c.at && c.event == Event::Invalidate) tracked.Invalidate();
            const bool held = tracked.HoldsBackplate();
            ExpectFramesAsDrawnWhole(renderer_, tracked, whole, {c.frames[i]}, [](long long) {});
            // Once one is in use, the sprite moving over the still part is all that is drawn again.
            if (held && tracked.HoldsBackplate() && c.event == Event::None && i + 1 == c.frames.size()) {
                EXPECT_EQ(tracked.commandsRedrawn(), 1);
            }
            if (c.event != Event::None && i == c.at) {
                EXPECT_FALSE(tracked.HoldsBackplate());
            }
        }
        EXPECT_EQ(tracked.HoldsBackplate(), c.holds);
        EXPECT_EQ(tracked.backplatesMade(), c.made);
    }
    SDL_SetWindowSize(window_, 160, 90);
}

// Little that stands still, or few commands, are not worth a backplate: none is made.
TEST_F(SdlRendererTest, NoBackplateIsMadeForACheapStillPart) {
    TempFolder dir;
    const std::string sprite = PatternPng(dir, "sprite.png", false);
    ASSERT_FALSE(sprite.empty());
    struct Case {
        const char* what;
        std::vector<DrawCommand> still;
    };
    std::vector<DrawCommand> small;
    for (int i = 0; i < 12; ++i) small.push_back(ImageAt(sprite, {5.0f + 12.0f * static_cast<float>(i), 5, 10, 6}));
    const std::vector<Case> cases = {
        {"a backdrop and a sprite", {FillAt({0, 0, 160, 90}, {0.9f, 0.4f, 0.1f, 0.5f}), ImageAt(sprite, {50, 20, 40, 24})}},
        {"three large layers", {FillAt({0, 0, 160, 90}, {0.9f, 0.4f, 0.1f, 0.5f}), FillAt({0, 0, 160, 90}, {0.2f, 0.5f, 0.8f, 0.4f}),
                                ImageAt(sprite, {0, 0, 160, 90})}},
        {"many small sprites", small},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SdlRenderer tracked(renderer_, FontLocator::Find());
        for (int i = 0; i < 8; ++i) {
            DrawList l;
            l.clear = {0.1f, 0.2f, 0.3f, 1};
            l.commands = c.still;
            l.commands.push_back(ImageAt(sprite, {10.0f + static_cast<float>(i), 60, 20, 12}));
            tracked.Render(l);
        }
        EXPECT_FALSE(tracked.HoldsBackplate());
        EXPECT_EQ(tracked.backplatesMade(), 0);
    }
}

// While something changes over most of the window (a fade over the still part, a screen opening), no
// backplate is made; once it stands still again, one is. A change over a small part never holds one off.
TEST_F(SdlRendererTest, NoBackplateIsMadeWhileMostOfTheWindowChanges) {
    TempFolder dir;
    const std::string sprite = PatternPng(dir, "sprite.png", false);
    ASSERT_FALSE(sprite.empty());
    // Still: two translucent layers, a row of small sprites and a big scaled one (2.5 window areas).
    auto frame = [&](float fade, DrawRect over) {
        DrawList l;
        l.clear = {0.1f, 0.2f, 0.3f, 1};
        l.commands.push_back(FillAt({0, 0, 160, 90}, {0.9f, 0.4f, 0.1f, 0.5f}));
        l.commands.push_back(FillAt({0, 0, 160, 90}, {0.2f, 0.5f, 0.8f, 0.4f}));
        for (int i = 0; i < 6; ++i) l.commands.push_back(ImageAt(sprite, {5.0f + 25.0f * static_cast<float>(i), 77, 20, 12}));
        l.commands.push_back(ImageAt(sprite, {7, 5, 100, 67}));
        if (fade > 0.0f) l.commands.push_back(FillAt(over, {0.05f, 0.05f, 0.1f, fade}));
        return l;
    };
    struct Case {
        const char* what;
        DrawRect over;
        // Whether a backplate is made while the layer over the still part fades.
        bool madeWhileFading;
    };
    const std::vector<Case> cases = {
        {"a fade over the whole window", {0, 0, 160, 90}, false},
        {"a fade over most of it", {0, 0, 130, 70}, false},
        {"a fade over a corner", {0, 0, 40, 30}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SdlRenderer tracked(renderer_, FontLocator::Find());
        for (int i = 0; i < 8; ++i) tracked.Render(frame(0.9f - 0.1f * static_cast<float>(i), c.over));
        EXPECT_EQ(tracked.HoldsBackplate(), c.madeWhileFading);
        EXPECT_EQ(tracked.backplatesMade(), c.madeWhileFading ? 1 : 0);
        // The fade is over: what stands still gets its plate.
        for (int i = 0; i < 5; ++i) tracked.Render(frame(0.0f, c.over));
        EXPECT_TRUE(tracked.HoldsBackplate());
        EXPECT_EQ(tracked.backplatesMade(), 1);
    }
}

// Snapped to whole pixels, a list draws what it drew before, byte for byte; two lists a fraction of
// a pixel apart that land on the same pixels then compare equal, and ones that do not stay apart.
TEST_F(SdlRendererTest, ListsSnappedToPixelsDrawTheSameAndMatchWhenNothingMoved) {
    TempFolder dir;
    const std::string sprite = PatternPng(dir, "sprite.png", false);
    const std::string solid = PatternPng(dir, "solid.png", true);
    ASSERT_FALSE(sprite.empty());
    ASSERT_FALSE(solid.empty());
    struct Case {
        const char* what;
        DrawCommand command;
        bool snapped;
    };
    DrawCommand mirrored = ImageAt(sprite, {30.3f, 20.6f, 40.2f, 24.7f});
    mirrored.flipX = true;
    // Far larger than the target, it is drawn by SDL's own mirroring copy, pivot and all.
    DrawCommand bigMirrored = ImageAt(sprite, {-150.7f, -100.2f, 420.3f, 250.3f});
    bigMirrored.flipY = true;
    bigMirrored.pivot = {37.3f, 12.9f};
    mirrored.pivot = {55.1f, 30.7f};
    DrawCommand part = ImageAt(sprite, {12.2f, 8.2f, 50.1f, 31.1f}, {0.8f, 0.5f, 1, 0.7f});
    part.source = {4, 2, 10, 6};
    DrawCommand turned = ImageAt(sprite, {40.3f, 30.2f, 20, 12});
    turned.angle = 30;
    turned.pivot = {50, 36};
    DrawCommand swept = ImageAt(sprite, {20.3f, 10.4f, 40, 24});
    swept.radial = RadialFill{RadialFill::Method::Radial360, 2, true, 0.5f};
    const std::vector<Case> cases = {
        {"at its size", ImageAt(sprite, {10.3f, 7.6f, 20, 12}), true},
        {"scaled", ImageAt(sprite, {5.2f, 3.5f, 61.1f, 37.2f}), true},
        {"opaque past the edge", ImageAt(solid, {-20.6f, -9.3f, 230.4f, 120.2f}), true},
        {"tinted part", part, true},
        {"mirrored", mirrored, true},
        {"mirrored, larger than the target", bigMirrored, true},
        {"turned", turned, false},
        {"swept", swept, false},
        {"unreadable", ImageAt((dir.path() / "none.png").string(), {10.3f, 7.6f, 20, 12}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawList list;
        list.clear = {0.1f, 0.2f, 0.3f, 1};
        list.commands.push_back(FillAt({0, 0, 160, 90}, {0.9f, 0.4f, 0.1f, 0.5f}));
        list.commands.push_back(c.command);
        SdlRenderer exact(renderer_);
        exact.Render(list);
        const std::vector<Uint8> want = Pixels(exact);

        SdlRenderer snapping(renderer_);
        snapping.Render(list);  // the pictures it snaps are those it has loaded
        DrawList snapped = list;
        snapping.SnapToPixels(snapped);
        EXPECT_EQ(snapped.commands[1].rect == list.commands[1].rect, !c.snapped);
        SdlRenderer drawn(renderer_);
        drawn.Render(snapped);
        EXPECT_TRUE(Pixels(drawn) == want);

        // A tenth of a pixel further, it lands on the same pixels; half a pixel further, it does not.
        DrawList nudged = list;
        nudged.commands[1].rect.x += 0.1f;
        snapping.SnapToPixels(nudged);
        EXPECT_EQ(nudged == snapped, c.snapped);
        DrawList moved = list;
        moved.commands[1].rect.x += 0.5f;
        snapping.SnapToPixels(moved);
        EXPECT_FALSE(moved == snapped);
    }
}


// More scaled pictures crossing the edge than the kept copies have room for: those past the room are
// sampled where they are drawn, and every frame still gives SDL's own pixels, command by command.
namespace {

// Draws `list` whole `frames` times: each time the bytes `expected`, with `held` textures held.
void ExpectDrawnWholeHolding(SdlRenderer& r, const DrawList& list, const std::vector<Uint8>& expected, int frames,
                             size_t held) {
    for (int frame = 1; frame <= frames; ++frame) {
        r.Render(list);
        EXPECT_TRUE(Pixels(r) == expected) << "frame " << frame;
        EXPECT_EQ(r.TexturesHeld(), held) << "frame " << frame;
        r.Invalidate();
    }
}

}  // namespace

// Mirrored pictures (the battle's fighters face the other way) are drawn turned round from the
// picture itself, at their size or scaled, on the target or past its edges: SDL's bytes, no copy kept.
TEST_F(SdlRendererTest, MirroredPicturesDrawWhatSdlDrawsWithoutAKeptCopy) {
    TempFolder dir;
    const std::string translucent = PatternPng(dir, "translucent.png", false);
    ASSERT_FALSE(translucent.empty());
    struct Case {
        const char* what;
        DrawRect source;
        DrawRect rect;
        int flip;
        Color color;
    };
    const std::vector<Case> cases = {
        {"at its size", {}, {30, 20, 20, 12}, SDL_FLIP_HORIZONTAL, {1, 1, 1, 1}},
        {"at its size upside down, tinted", {}, {30, 20, 20, 12}, SDL_FLIP_VERTICAL, {0.5f, 1, 0.25f, 0.8f}},
        {"at its size past the left edge", {}, {-7, 40, 20, 12}, SDL_FLIP_HORIZONTAL, {1, 1, 1, 1}},
        {"a part at its size", {4, 2, 10, 8}, {100, 50, 10, 8}, SDL_FLIP_HORIZONTAL, {1, 1, 1, 0.7f}},
        {"scaled as a fighter is", {}, {40, 30, 26, 16}, SDL_FLIP_HORIZONTAL, {1, 1, 1, 1}},
        {"scaled both ways, tinted", {}, {12, 8, 47, 29}, SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL, {1, 0.5f, 1, 0.9f}},
        {"scaled past the right and bottom edges", {}, {130, 70, 53, 31}, SDL_FLIP_HORIZONTAL, {1, 1, 1, 1}},
        {"scaled past the top edge, upside down", {}, {60, -9, 41, 27}, SDL_FLIP_VERTICAL, {1, 1, 1, 1}},
        {"a part scaled", {4, 2, 10, 8}, {10, 10, 35, 21}, SDL_FLIP_HORIZONTAL, {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawList list;
        list.width = 160;
        list.height = 90;
        list.clear = {0.1f, 0.2f, 0.3f, 1.0f};
        list.commands.push_back(FillAt({0, 0, 160, 90}, {0.9f, 0.1f, 0.1f, 0.6f}));
        DrawCommand d = ImageAt(translucent, c.rect, c.color);
        d.source = c.source;
        d.flipX = (c.flip & SDL_FLIP_HORIZONTAL) != 0;
        d.flipY = (c.flip & SDL_FLIP_VERTICAL) != 0;
        list.commands.push_back(d);

        SdlUnder(renderer_);
        ASSERT_TRUE(SdlCopy(renderer_, translucent, c.source, c.rect, c.color, c.flip));
        sdl_ = std::make_unique<SdlRenderer>(renderer_);
        const std::vector<Uint8> expected = Pixels(*sdl_);
        ASSERT_FALSE(expected.empty());
        // The picture alone.
        ExpectDrawnWholeHolding(*sdl_, list, expected, 2, 1);
        sdl_.reset();
    }
}

TEST_F(SdlRendererTest, EdgeCrossingCopiesAreSampledAndDrawWhatSdlDraws) {
    TempFolder dir;
    const std::string translucent = PatternPng(dir, "translucent.png", false);
    const std::string opaque = PatternPng(dir, "opaque.png", true);
    ASSERT_FALSE(translucent.empty());
    ASSERT_FALSE(opaque.empty());
    struct Copy {
        std::string image;
        DrawRect rect;
        Color color;
    };
    const std::vector<Copy> copies = {
        {opaque, {-31, -17, 223, 131}, {1, 1, 1, 1}},
        {translucent, {-45, -12, 251, 117}, {1, 0.75f, 1, 0.9f}},
        {translucent, {-7, -29, 187, 149}, {0.5f, 1, 1, 0.6f}},
        {translucent, {-60, 10, 301, 97}, {1, 1, 0.4f, 0.8f}},
        {opaque, {20, -40, 211, 171}, {1, 1, 1, 0.5f}},
    };
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 26, 51, 77, 255);
    SDL_RenderClear(renderer_);
    DrawList list;
    list.clear = {0.1f, 0.2f, 0.3f, 1.0f};
    for (const Copy& c : copies) {
        list.commands.push_back(ImageAt(c.image, c.rect, c.color));
        ASSERT_TRUE(SdlCopy(renderer_, c.image, {}, c.rect, c.color, 0));
    }
    sdl_ = std::make_unique<SdlRenderer>(renderer_);
    const std::vector<Uint8> expected = Pixels(*sdl_);
    ASSERT_FALSE(expected.empty());
    // The two pictures only: copies crossing the edge are sampled where they are drawn, none kept.
    ExpectDrawnWholeHolding(*sdl_, list, expected, 3, 2);
}

namespace {

// A 30x10 page: white on its first 10 columns, one orange on the next 10, one translucent blue on the
// last 10, every pixel opaque but those.
std::string OneColourPartsPng(const TempFolder& dir) {
    return SavedPng(dir, "parts.png", 30, 10, true, [](int x, int, Uint8* p) {
        const Uint8 colours[3][4] = {{255, 255, 255, 255}, {201, 117, 38, 255}, {40, 90, 230, 140}};
        for (int k = 0; k < 4; ++k) p[k] = colours[x / 10][k];
    });
}

}  // namespace

// A part of one colour (a window-wide shade made of a stretched white sprite) gives SDL's pixels of
// copying it, tinted, at every alpha, stretched, past the edges, clipped, mirrored, on the window and
// on a picture target, over a background of many colours.
TEST_F(SdlRendererTest, OneColourPartsDrawWhatSdlDrawsOfThem) {
    TempFolder dir;
    const std::string parts = OneColourPartsPng(dir);
    const std::string backdrop = PatternPng(dir, "backdrop.png", true);
    ASSERT_FALSE(parts.empty());
    ASSERT_FALSE(backdrop.empty());
    struct Case {
        const char* what;
        DrawRect source;
        DrawRect rect;
        Color tint;
        bool flipX;
        bool clipped;
    };
    const std::vector<Case> cases = {
        {"white stretched far past every edge, dark", {2, 2, 6, 6}, {-300, -420, 1000, 1000}, {0.06f, 0.06f, 0.09f, 1}, false, false},
        {"white stretched inside, untinted", {0, 0, 10, 10}, {13, 7, 101, 57}, {1, 1, 1, 1}, false, false},
        {"orange at its size, tinted", {10, 0, 10, 10}, {40, 30, 10, 10}, {0.8f, 0.35f, 1, 1}, false, false},
        {"orange stretched past an edge, mirrored", {11, 1, 8, 8}, {-20, 50, 90, 61}, {1, 1, 0.5f, 1}, true, false},
        {"white stretched, clipped", {0, 0, 10, 10}, {0, 0, 160, 90}, {0.3f, 0.9f, 0.6f, 1}, false, true},
        {"translucent blue stretched, tinted", {20, 0, 10, 10}, {5, 5, 150, 80}, {1, 0.9f, 1, 1}, false, false},
        {"white and orange together", {5, 0, 10, 10}, {10, 10, 120, 70}, {1, 1, 1, 1}, false, false},
    };
    const float alphas[] = {1.0f, 0.492f, 0.45f, 0.6f, 0.1f, 0.004f};
    SDL_Texture* picture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, 160, 90);
    ASSERT_NE(picture, nullptr) << SDL_GetError();
    for (SDL_Texture* target : {static_cast<SDL_Texture*>(nullptr), picture}) {
        for (const Case& c : cases) {
            for (float alpha : alphas) {
                SCOPED_TRACE(std::string(c.what) + (target ? ", on a picture" : ", on the window") + ", alpha " +
                             std::to_string(alpha));
                const Color tint{c.tint.r, c.tint.g, c.tint.b, alpha};
                const DrawRect clip{31, 17, 77, 45};
                DrawList list;
                list.clear = {0.1f, 0.2f, 0.3f, 1.0f};
                list.commands.push_back(ImageAt(backdrop, {0, 0, 160, 90}));
                DrawCommand shade = ImageAt(parts, c.rect, tint);
                shade.source = c.source;
                shade.flipX = c.flipX;
                shade.clipped = c.clipped;
                shade.clip = clip;
                list.commands.push_back(shade);

                SDL_SetRenderTarget(renderer_, target);
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer_, 26, 51, 77, 255);
                SDL_RenderSetClipRect(renderer_, nullptr);
                SDL_RenderClear(renderer_);
                ASSERT_TRUE(SdlCopy(renderer_, backdrop, {}, {0, 0, 160, 90}, {1, 1, 1, 1}, 0));
                const SDL_Rect scissor{31, 17, 77, 45};
                if (c.clipped) SDL_RenderSetClipRect(renderer_, &scissor);
                ASSERT_TRUE(SdlCopy(renderer_, parts, c.source, c.rect, tint, c.flipX ? SDL_FLIP_HORIZONTAL : 0));
                SDL_RenderSetClipRect(renderer_, nullptr);
                sdl_ = std::make_unique<SdlRenderer>(renderer_);
                const std::vector<Uint8> expected = Pixels(*sdl_);
                ASSERT_FALSE(expected.empty());
                sdl_->Render(list);
                EXPECT_TRUE(Pixels(*sdl_) == expected);
                sdl_.reset();
            }
        }
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_DestroyTexture(picture);
}


// A picture a closed screen drew is let go a second and a half of renders later; one still drawn stays.
// A screen's backdrop is often an opaque part of a page that has see-through parts elsewhere: once
// such a part covers the whole window, what lies under it (the shelter under the battle) is neither
// loaded nor kept, and the frame is what the cover alone draws.
TEST_F(SdlRendererTest, AnOpaquePartCoveringTheWindowKeepsWhatIsUnderItFromLoading) {
    TempFolder dir;
    // Its first 10 columns opaque, the rest see-through.
    const std::string page = PatternPng(dir, "page.png", false, 10);
    const std::string under = PatternPng(dir, "under.png", false);
    ASSERT_FALSE(page.empty());
    ASSERT_FALSE(under.empty());
    struct Case {
        const char* what;
        DrawRect source;
        DrawRect rect;
        float alpha;
        bool hides;
    };
    const std::vector<Case> cases = {
        {"its opaque part over the window", {0, 0, 10, 12}, {-5, -3, 170, 96}, 1, true},
        {"its opaque part just over the window", {0, 0, 10, 12}, {0, 0, 160, 90}, 1, true},
        {"a part with see-through pixels", {5, 0, 10, 12}, {-5, -3, 170, 96}, 1, false},
        {"its opaque part short of the right edge", {0, 0, 10, 12}, {-5, -3, 150, 96}, 1, false},
        {"its opaque part drawn faded", {0, 0, 10, 12}, {-5, -3, 170, 96}, 0.9f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawList list;
        list.clear = {0.1f, 0.2f, 0.3f, 1.0f};
        list.commands.push_back(ImageAt(under, {30, 20, 20, 12}));
        DrawCommand cover = ImageAt(page, c.rect, {1, 1, 1, c.alpha});
        cover.source = c.source;
        list.commands.push_back(cover);
        SdlRenderer r(renderer_);
        r.Render(list);
        EXPECT_EQ(r.imagesLoaded(), c.hides ? 1 : 2);
        EXPECT_EQ(r.TexturesHeld(), c.hides ? 1u : 2u);
        if (!c.hides) continue;
        const std::vector<Uint8> got = Pixels(r);
        DrawList alone = list;
        alone.commands.erase(alone.commands.begin());
        SdlRenderer fresh(renderer_);
        fresh.Render(alone);
        ASSERT_FALSE(got.empty());
        EXPECT_TRUE(got == Pixels(fresh));
    }
}

TEST_F(SdlRendererTest, PicturesNoLongerDrawnAreLetGoSoon) {
    TempFolder dir;
    const std::string kept = PatternPng(dir, "kept.png", false);
    const std::string gone = PatternPng(dir, "gone.png", true);
    ASSERT_FALSE(kept.empty());
    ASSERT_FALSE(gone.empty());
    SdlRenderer r(renderer_);
    DrawList both;
    both.clear = {0.1f, 0.2f, 0.3f, 1.0f};
    both.commands.push_back(ImageAt(kept, {10, 10, 20, 12}));
    both.commands.push_back(ImageAt(gone, {40, 10, 20, 12}));
    r.Render(both);
    EXPECT_EQ(r.TexturesHeld(), 2u);
    DrawList one = both;
    one.commands.pop_back();
    for (int frame = 0; frame < 60; ++frame) {
        one.commands[0].rect.x = 10.0f + static_cast<float>(frame % 2);  // a frame that changes
        r.Render(one);
    }
    EXPECT_EQ(r.TexturesHeld(), 1u) << "the picture not drawn for 60 renders is still held";
    EXPECT_EQ(r.Image(kept) != nullptr, true);
    // Drawn again, the picture let go is loaded afresh and draws as it did.
    r.Render(both);
    EXPECT_EQ(r.TexturesHeld(), 2u);
    const std::vector<Uint8> again = Pixels(r);
    SdlRenderer fresh(renderer_);
    fresh.Render(both);
    ASSERT_FALSE(again.empty());
    EXPECT_TRUE(again == Pixels(fresh));
}

// After a screen closes, the next render first lets go of what its list does not draw: the closed
// screen's pictures and texts. What the next screen draws stays, and what it shares is not loaded again.
TEST_F(SdlRendererTest, AClosedScreensPicturesGoAtTheNextRenderWhatShowsStays) {
    TempFolder dir;
    const std::string old = PatternPng(dir, "old.png", false);
    const std::string shared = PatternPng(dir, "shared.png", true);
    const std::string next = PatternPng(dir, "next.png", false);
    ASSERT_FALSE(old.empty() || shared.empty() || next.empty());
    // A frame draws some of the pictures, or nothing at all (its list equals the one shown).
    enum Frame { kNone, kBlank, kShared, kNext, kBoth };
    struct Case {
        const char* what;
        bool closed;
        std::vector<Frame> frames;
        bool oldHeld, sharedHeld, nextHeld, oldTextHeld;
        int loads;  // pictures loaded after the close
    };
    const Case cases[] = {
        {"the next screen shows at once", true, {kBoth, kBoth, kBoth}, false, true, true, false, 1},
        {"the screen under it stays as it was", true, {kShared, kShared, kShared}, false, true, false, false, 0},
        {"a screen shown a frame late loads what it shares again", true, {kBlank, kBoth, kBoth}, false, true, true,
         false, 2},
        {"nothing drawn since the close keeps everything", true, {kNone, kNone, kNone, kNone}, true, true, false,
         true, 0},
        {"nothing drawn, then the next screen", true, {kNone, kNone, kNext, kNext}, false, false, true, false, 1},
        {"no screen closed: an unused picture idles first", false, {kNext, kNext, kNext, kNext}, true, true, true,
         true, 1},
    };
    auto text = [](const std::string& words, float y) {
        DrawCommand c;
        c.kind = DrawCommand::Kind::Text;
        c.text = words;
        c.fontSize = 12;
        c.rect = {4, y, 150, 12};
        c.color = {1, 1, 1, 1};
        return c;
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        SdlRenderer r(renderer_);
        DrawList before;
        before.clear = {0.1f, 0.2f, 0.3f, 1.0f};
        before.commands.push_back(ImageAt(shared, {10, 10, 20, 12}));
        before.commands.push_back(ImageAt(old, {40, 10, 20, 12}));
        before.commands.push_back(text("Old", 40));
        for (int frame = 0; frame < 3; ++frame) {
            before.commands[0].rect.x = 10.0f + static_cast<float>(frame % 2);
            r.Render(before);
        }
        const int loaded = r.imagesLoaded();
        if (k.closed) r.ScreenClosed();
        for (size_t i = 0; i < k.frames.size(); ++i) {
            if (k.frames[i] == kNone) continue;
            DrawList list;
            list.clear = before.clear;
            // Each frame moves a little, so that each is drawn.
            const float dx = static_cast<float>(i % 2);
            if (k.frames[i] == kShared || k.frames[i] == kBoth)
                list.commands.push_back(ImageAt(shared, {10 + dx, 10, 20, 12}));
            if (k.frames[i] == kNext || k.frames[i] == kBoth)
                list.commands.push_back(ImageAt(next, {70 + dx, 10, 20, 12}));
            if (k.frames[i] == kBlank) list.commands.push_back(FillAt({dx, 0, 10, 10}, {1, 0, 0, 1}));
            r.Render(list);
        }
        EXPECT_EQ(r.Holds(old), k.oldHeld);
        EXPECT_EQ(r.Holds(shared), k.sharedHeld);
        EXPECT_EQ(r.Holds(next), k.nextHeld);
        EXPECT_EQ(r.imagesLoaded() - loaded, k.loads) << "a picture the next screen shares was loaded again";
        const size_t images = (k.oldHeld ? 1u : 0u) + (k.sharedHeld ? 1u : 0u) + (k.nextHeld ? 1u : 0u);
        EXPECT_EQ(r.TexturesHeld(), images + (k.oldTextHeld ? 1u : 0u)) << "the closed screen's text";
    }
}

namespace {

// A 640x480 opaque picture (past the size kept indexed) of `colours` colours or more, every 4x3 cell
// of it one colour: three bytes a pixel, or four with full alpha.
std::string BackdropPng(const TempFolder& dir, const std::string& name, bool rgb, bool manyColours) {
    return SavedPng(dir, name, 640, 480, !rgb, [=](int x, int y, Uint8* p) {
        // 160 x 160 cells of 4x3 pixels: 25600 colours; every pixel its own past 65536.
        const int cx = manyColours ? x : x / 4, cy = manyColours ? y : y / 3;
        p[0] = static_cast<Uint8>(cx * 37 + cy);
        p[1] = static_cast<Uint8>(cy * 53 + (cx >> 3));
        p[2] = static_cast<Uint8>((cx ^ cy) * 29 + ((cx + cy) >> 8));
        if (!rgb) p[3] = 255;
    });
}

}  // namespace

// Large opaque pictures of few colours are held as an index per pixel: drawn scaled, at their size,
// in part, clipped, tinted, mirrored or turned, and on frames drawn again only where they changed,
// they give the pixels of SDL drawing the picture's own texture.
TEST_F(SdlRendererTest, IndexedPicturesDrawWhatSdlDrawsOfTheirTexture) {
    TempFolder dir;
    const std::string rgb = BackdropPng(dir, "rgb.png", true, false);
    const std::string rgba = BackdropPng(dir, "rgba.png", false, false);
    const std::string many = BackdropPng(dir, "many.png", true, true);
    ASSERT_FALSE(rgb.empty());
    ASSERT_FALSE(rgba.empty());
    ASSERT_FALSE(many.empty());
    struct Case {
        const char* what;
        std::string image;
        bool indexed;
        DrawRect source;
        DrawRect rect;
        bool clipped;
        DrawRect clip;
        bool flipX;
        float angle;
        Color color;
    };
    const std::vector<Case> cases = {
        {"scaled up past every edge", rgb, true, {}, {-331, -207, 768, 576}, false, {}, false, 0, {1, 1, 1, 1}},
        {"scaled down inside", rgb, true, {}, {13, 7, 131, 77}, false, {}, false, 0, {1, 1, 1, 1}},
        {"at its size", rgb, true, {}, {-300, -200, 640, 480}, false, {}, false, 0, {1, 1, 1, 1}},
        {"a part scaled", rgba, true, {101, 57, 53, 41}, {-9, 4, 171, 83}, false, {}, false, 0, {1, 1, 1, 1}},
        {"a part at its size", rgba, true, {211, 97, 120, 70}, {20, 10, 120, 70}, false, {}, false, 0, {1, 1, 1, 1}},
        {"clipped at its size", rgb, true, {}, {-250, -170, 640, 480}, true, {17, 11, 93, 51}, false, 0, {1, 1, 1, 1}},
        {"tinted and translucent", rgba, true, {}, {-52, -41, 272, 204}, false, {}, false, 0, {0.5f, 1, 0.25f, 0.7f}},
        {"mirrored", rgb, true, {}, {-20, -10, 200, 150}, false, {}, true, 0, {1, 1, 1, 1}},
        {"turned", rgba, true, {30, 20, 60, 40}, {40, 25, 60, 40}, false, {}, false, 30, {1, 1, 1, 1}},
        {"too many colours", many, false, {}, {-331, -207, 768, 576}, false, {}, false, 0, {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawList list;
        list.clear = {0.1f, 0.2f, 0.3f, 1.0f};
        list.commands.push_back(FillAt({0, 0, 160, 90}, {0.9f, 0.1f, 0.1f, 0.6f}));
        DrawCommand d = ImageAt(c.image, c.rect, c.color);
        d.source = c.source;
        d.clipped = c.clipped;
        d.clip = c.clip;
        d.flipX = c.flipX;
        d.angle = c.angle;
        d.pivot = Vector2(c.rect.x + c.rect.w / 2, c.rect.y + c.rect.h / 2);
        list.commands.push_back(d);
        // A small fill that moves on the next frame, so that only around it is drawn again.
        list.commands.push_back(FillAt({60, 30, 9, 7}, {0.2f, 0.9f, 0.3f, 0.8f}));
        DrawList moved = list;
        moved.commands.back().rect = {71, 44, 9, 7};

        auto sdlDraws = [&](const DrawList& l) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, 26, 51, 77, 255);
            SDL_RenderClear(renderer_);
            SDL_SetRenderDrawColor(renderer_, 230, 26, 26, 153);
            const SDL_FRect all{0, 0, 160, 90};
            SDL_RenderFillRectF(renderer_, &all);
            if (c.clipped) {
                const SDL_Rect clip{static_cast<int>(c.clip.x), static_cast<int>(c.clip.y), static_cast<int>(c.clip.w),
                                    static_cast<int>(c.clip.h)};
                SDL_RenderSetClipRect(renderer_, &clip);
            }
            SDL_Texture* tex = IMG_LoadTexture(renderer_, c.image.c_str());
            if (tex == nullptr) return false;
            SDL_SetTextureColorMod(tex, static_cast<Uint8>(std::lround(c.color.r * 255)),
                                   static_cast<Uint8>(std::lround(c.color.g * 255)),
                                   static_cast<Uint8>(std::lround(c.color.b * 255)));
            SDL_SetTextureAlphaMod(tex, static_cast<Uint8>(std::lround(c.color.a * 255)));
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            const SDL_Rect src{static_cast<int>(c.source.x), static_cast<int>(c.source.y),
                               static_cast<int>(c.source.w), static_cast<int>(c.source.h)};
            const SDL_FRect dst{c.rect.x, c.rect.y, c.rect.w, c.rect.h};
            SDL_RenderCopyExF(renderer_, tex, c.source.w > 0 ? &src : nullptr, &dst, c.angle, nullptr,
                              c.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
            SDL_DestroyTexture(tex);
            SDL_RenderSetClipRect(renderer_, nullptr);
            const DrawCommand& f = l.commands.back();
            SDL_SetRenderDrawColor(renderer_, 51, 230, 77, 204);
            const SDL_FRect small{f.rect.x, f.rect.y, f.rect.w, f.rect.h};
            SDL_RenderFillRectF(renderer_, &small);
            return true;
        };
        ASSERT_TRUE(sdlDraws(list));
        sdl_ = std::make_unique<SdlRenderer>(renderer_);
        const std::vector<Uint8> first = Pixels(*sdl_);
        ASSERT_TRUE(sdlDraws(moved));
        const std::vector<Uint8> second = Pixels(*sdl_);
        ASSERT_FALSE(first.empty());

        sdl_->Invalidate();
        sdl_->Render(list);
        EXPECT_TRUE(Pixels(*sdl_) == first) << "first frame";
        EXPECT_EQ(sdl_->HoldsIndexed(c.image), c.indexed);
        sdl_->Render(moved);
        EXPECT_TRUE(Pixels(*sdl_) == second) << "drawn again where it changed";
        EXPECT_LT(sdl_->pixelsRedrawn(), 160 * 90);
        // Moved by less than a pixel where it lands on the same pixels: snapped, nothing to draw.
        DrawList nudged = moved;
        nudged.commands[1].rect.x += 0.3f;
        nudged.commands[1].rect.y -= 0.2f;
        if (c.angle == 0) {
            DrawList snapped = moved;
            sdl_->SnapToPixels(snapped);
            sdl_->Render(snapped);
            sdl_->SnapToPixels(nudged);
            sdl_->Render(nudged);
            EXPECT_EQ(sdl_->pixelsRedrawn(), 0) << "nudged";
            EXPECT_TRUE(Pixels(*sdl_) == second) << "nudged";
        }
        sdl_.reset();
    }
}

// A picture of w x h pixels, with alpha that changes across it when it has an alpha channel.
std::string PatternPng(const TempFolder& dir, const std::string& name, int w, int h, bool alpha) {
    return SavedPng(dir, name, w, h, alpha, [=](int x, int y, Uint8* p) {
        p[0] = static_cast<Uint8>(x * 3 + y);
        p[1] = static_cast<Uint8>(y * 5 + (x >> 2));
        p[2] = static_cast<Uint8>((x ^ y) * 7);
        if (alpha) p[3] = static_cast<Uint8>(x * 7 + y * 3);
    });
}

// Pictures are converted into their texture a band of rows at a time, large ones with alpha into a
// texture made before they were decoded: from their first rows to their last, and in part scaled and
// tinted, they give the pixels of SDL drawing the same file.
TEST_F(SdlRendererTest, PicturesConvertedInBandsDrawWhatSdlDrawsOfTheirFile) {
    TempFolder dir;
    struct Picture {
        const char* what;
        int w;
        int h;
        bool alpha;
    };
    const std::vector<Picture> pictures = {
        {"large with alpha, odd width", 333, 201, true},
        {"large with alpha, one band and a row", 517, 65, true},
        {"small with alpha", 41, 29, true},
        {"without alpha", 333, 201, false},
    };
    struct Draw {
        const char* what;
        DrawRect source;
        bool atItsSize;  // placed so that the window shows the given fraction of its overhang
        float fx;
        float fy;
        DrawRect rect;
        Color color;
    };
    const std::vector<Draw> draws = {
        {"its first rows at its size", {}, true, 0.0f, 0.0f, {}, {1, 1, 1, 1}},
        {"its middle rows at its size", {}, true, 0.5f, 0.5f, {}, {1, 1, 1, 1}},
        {"its last rows at its size", {}, true, 1.0f, 1.0f, {}, {1, 1, 1, 1}},
        {"a part scaled, tinted", {7, 5, 30, 20}, false, 0, 0, {10, 6, 131, 77}, {0.6f, 1, 0.8f, 0.7f}},
    };
    for (const Picture& p : pictures) {
        const std::string path = PatternPng(dir, std::to_string(p.w) + (p.alpha ? "a.png" : ".png"), p.w, p.h, p.alpha);
        ASSERT_FALSE(path.empty());
        for (const Draw& d : draws) {
            SCOPED_TRACE(std::string(p.what) + ", " + d.what);
            const DrawRect rect = d.atItsSize ? DrawRect{std::floor((160.0f - p.w) * d.fx), std::floor((90.0f - p.h) * d.fy),
                                                         static_cast<float>(p.w), static_cast<float>(p.h)}
                                              : d.rect;
            SDL_SetRenderDrawColor(renderer_, 26, 51, 77, 255);
            SDL_RenderClear(renderer_);
            SDL_Texture* tex = IMG_LoadTexture(renderer_, path.c_str());
            ASSERT_NE(tex, nullptr);
            SDL_SetTextureColorMod(tex, static_cast<Uint8>(std::lround(d.color.r * 255)),
                                   static_cast<Uint8>(std::lround(d.color.g * 255)),
                                   static_cast<Uint8>(std::lround(d.color.b * 255)));
            SDL_SetTextureAlphaMod(tex, static_cast<Uint8>(std::lround(d.color.a * 255)));
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            const SDL_Rect src{static_cast<int>(d.source.x), static_cast<int>(d.source.y), static_cast<int>(d.source.w),
                               static_cast<int>(d.source.h)};
            const SDL_FRect dst{rect.x, rect.y, rect.w, rect.h};
            SDL_RenderCopyF(renderer_, tex, d.source.w > 0 ? &src : nullptr, &dst);
            SDL_DestroyTexture(tex);
            sdl_ = std::make_unique<SdlRenderer>(renderer_);
            const std::vector<Uint8> expected = Pixels(*sdl_);
            ASSERT_FALSE(expected.empty());

            DrawList list;
            list.clear = {0.1f, 0.2f, 0.3f, 1.0f};
            DrawCommand c = ImageAt(path, rect, d.color);
            c.source = d.source;
            list.commands.push_back(c);
            sdl_->Invalidate();
            sdl_->Render(list);
            EXPECT_FALSE(sdl_->HoldsIndexed(path));
            EXPECT_TRUE(Pixels(*sdl_) == expected);
            sdl_.reset();
        }
    }
}

// One face serves every size: texts drawn one after another at sizes that go up and back down give
// the pixels of a renderer that opened its face at that size for that text alone.
TEST_F(SdlRendererTest, TextsAtEachSizeFromOneFaceMatchAFaceOpenedAtThatSize) {
    const std::string font = FontLocator::Find();
    ASSERT_FALSE(font.empty());
    struct Step {
        const char* text;
        int size;
    };
    const std::vector<Step> steps = {
        {"避难所 Ab", 18}, {"守住 Cd", 32}, {"最后 Ef", 18}, {"的家 Gh", 24}, {"末日 Ij", 12}, {"之下 Kl", 32},
    };
    auto listOf = [](const Step& step) { return WhiteText(step.text, step.size, {4, 20, 150, 50}); };
    SdlRenderer shared(renderer_, font);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.text);
        std::vector<Uint8> expected;
        {
            SdlRenderer fresh(renderer_, font);
            fresh.Render(listOf(step));
            expected = Pixels(fresh);
        }
        ASSERT_FALSE(expected.empty());
        shared.Invalidate();
        shared.Render(listOf(step));
        EXPECT_TRUE(Pixels(shared) == expected) << "size " << step.size;
    }
}

}  // namespace engine

namespace engine {

// Texts are blended onto the window by the renderer's own loops: the bytes are those of SDL copying
// the same printed text itself (untinted, tinted, nearly clear, at a fraction of a pixel, across each
// edge), on the first frame and on a later one that draws nothing again.
TEST_F(SdlRendererTest, TextsOnTheWindowAreTheBytesOfSdlsOwnCopy) {
    const std::string font = FontLocator::Find();
    ASSERT_FALSE(font.empty());
    struct Case {
        const char* what;
        DrawRect rect;
        Color color;
    };
    const std::vector<Case> cases = {
        {"white", {10, 20, 150, 30}, {1, 1, 1, 1}},
        {"tinted, half clear", {10, 20, 150, 30}, {1, 0.8f, 0.1f, 0.5f}},
        {"nearly clear", {10, 20, 150, 30}, {0.3f, 1, 1, 0.02f}},
        {"at a fraction of a pixel", {10.6f, 20.4f, 150, 30}, {1, 1, 1, 1}},
        {"across the left and top edges", {-13.3f, -9, 150, 30}, {0.5f, 0.5f, 1, 0.9f}},
        {"across the right and bottom edges", {118, 76, 150, 30}, {1, 1, 1, 1}},
    };
    const std::string text = "避难所 Shelter 42";
    const int size = 22;
    TTF_Font* face = TTF_OpenFont(font.c_str(), size);
    ASSERT_NE(face, nullptr);
    TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
    SDL_Surface* printed = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
    TTF_CloseFont(face);
    ASSERT_NE(printed, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawList list;
        list.width = 160;
        list.height = 90;
        list.clear = {0.1f, 0.2f, 0.3f, 1.0f};
        list.commands.push_back(FillAt({0, 0, 160, 90}, {0.9f, 0.1f, 0.1f, 0.6f}));
        DrawCommand t;
        t.kind = DrawCommand::Kind::Text;
        t.text = text;
        t.fontSize = size;
        t.rect = c.rect;
        t.color = c.color;
        list.commands.push_back(t);

        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, 26, 51, 77, 255);
        SDL_RenderClear(renderer_);
        SDL_SetRenderDrawColor(renderer_, 230, 26, 26, 153);
        const SDL_FRect all{0, 0, 160, 90};
        SDL_RenderFillRectF(renderer_, &all);
        SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, printed);
        ASSERT_NE(tex, nullptr);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(tex, static_cast<Uint8>(std::lround(c.color.r * 255)),
                               static_cast<Uint8>(std::lround(c.color.g * 255)),
                               static_cast<Uint8>(std::lround(c.color.b * 255)));
        SDL_SetTextureAlphaMod(tex, static_cast<Uint8>(std::lround(c.color.a * 255)));
        const SDL_FRect dst{c.rect.x, std::round(c.rect.y + (c.rect.h - static_cast<float>(printed->h)) * 0.5f),
                            static_cast<float>(printed->w), static_cast<float>(printed->h)};
        SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
        SDL_DestroyTexture(tex);
        sdl_ = std::make_unique<SdlRenderer>(renderer_, font);
        const std::vector<Uint8> expected = Pixels(*sdl_);
        ASSERT_FALSE(expected.empty());
        for (int frame = 1; frame <= 2; ++frame) {
            sdl_->Render(list);
            EXPECT_TRUE(Pixels(*sdl_) == expected) << "frame " << frame;
        }
        sdl_.reset();
    }
    SDL_FreeSurface(printed);
}

}  // namespace engine
