#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/DrawDamage.h"
#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;
struct SDL_FRect;
struct SDL_Vertex;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class IndexedPicture;
class RenderTexture;

// Draws a DrawList with an SDL_Renderer: images through SDL_image, text through SDL_ttf.
// Textures and fonts are cached per renderer. Needs SDL video, SDL_image and SDL_ttf initialised.
class SdlRenderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer, std::string fontPath = {});
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears to the list's colour and draws every command in order (does not present). On the software
    // renderer's window the last frame stays: only where it differs from the list is drawn again.
    void Render(const DrawList& list);
    // The window lost the last frame: the next render draws all of it.
    void Invalidate();
    // On the software renderer, moves each flat picture onto the whole pixels it is drawn on, so that
    // two lists drawing the same pixels compare equal (a backdrop panning by a fraction of a pixel).
    // What the list draws stays the same, byte for byte.
    void SnapToPixels(DrawList& list);
    // A screen closed: the next render first lets go of the pictures, their copies and the texts that
    // its list does not draw.
    void ScreenClosed() { closed_ = true; }
    // Whether the image at `path` is held now.
    bool Holds(const std::string& path) const { return images_.count(path) != 0; }
    // Whether it is held as an index per pixel into its palette rather than as a texture.
    bool HoldsIndexed(const std::string& path) const;
    // Pictures loaded so far: a count that moves when a render loads one.
    int imagesLoaded() const { return imagesLoaded_; }
    // Pixels the last render drew again (the whole target when it drew everything).
    long long pixelsRedrawn() const { return pixelsRedrawn_; }
    // Commands the last tracked render drew again, once per box they were drawn in.
    int commandsRedrawn() const { return commandsRedrawn_; }
    // Whether a backplate is kept now, and how many commands it holds.
    bool HoldsBackplate() const { return plate_ != nullptr; }
    size_t backplateCommands() const { return plateItems_.size(); }
    // Backplates made so far: a count that moves when a render makes one.
    int backplatesMade() const { return platesMade_; }

    // The current target's pixels as a new RGBA surface (caller frees), or nullptr.
    SDL_Surface* ReadPixels() const;
    // Writes the current target to a PNG file; false (logged) on failure.
    bool SavePng(const std::string& path) const;

    const std::string& FontPath() const { return fontPath_; }
    // Pixels `text` prints wide at `size`; 0 without a font.
    int PrintedWidth(const std::string& text, int size);
    // Texture of an image file, loaded once; nullptr (logged once) when it cannot be read, and for a
    // picture kept indexed.
    SDL_Texture* Image(const std::string& path);
    // Whether it draws on the CPU (SDL's software renderer).
    bool software() const { return software_; }
    // Textures held now: images, prepared copies, texts and pictures.
    size_t TexturesHeld() const;

private:
    // The first command of the list that can show: the last one covering the whole target with
    // opaque pixels, or 0.
    size_t FirstSeen(const DrawList& list);
    // Draws the list's commands from `first` on, the target cleared first.
    void DrawAll(const DrawList& list, size_t first);
    // Which items DrawIn draws: all of them, those the backplate holds (to make it), or the others over
    // the backplate's pixels.
    enum class Layer { Every, Plate, OverPlate };
    // Draws again inside `box` only: cleared (or the backplate copied in), then every item of `layer`
    // that reaches into it; `onPlate` tells, per item, whether the backplate holds it.
    void DrawIn(const DrawList& list, const std::vector<DrawDamage::Item>& items, const PixelBox& box,
                Layer layer = Layer::Every, const std::vector<char>* onPlate = nullptr);
    // Marks the items still for a few renders that nothing moving lies under; the target areas they
    // cover between them (0 when they are too few to pay for a plate). `changing` becomes the share of
    // the target's cells that items changed within those renders reach into.
    double StillItems(const std::vector<DrawDamage::Item>& items, const std::vector<int>& ages,
                      std::vector<char>& onPlate, double& changing);
    // A backplate the size of `screen`, not drawn yet; false (logged) when none can be made.
    bool MakePlate(const PixelBox& screen);
    // Draws the marked items into the backplate where they differ from what it holds (all of it when
    // `fresh`), and the rest over it there; the pixels drawn.
    long long UpdatePlate(const DrawList& list, const std::vector<DrawDamage::Item>& items,
                          const std::vector<char>& onPlate, const PixelBox& screen, bool fresh);
    void DropPlate();
    void DrawOne(const DrawCommand& c);
    // The commands from `first` on that show, with the pixels each may touch.
    std::vector<DrawDamage::Item> ItemsOf(const DrawList& list, size_t first);
    // The pixels `c` may touch; `whole` when SDL would draw it differently in part.
    PixelBox BoxOf(const DrawCommand& c, bool& whole);
    // Pixels `c` surely covers with opaque ones, whatever lies under them (empty when none are sure).
    PixelBox CoverOf(const DrawCommand& c);
    void DrawFill(const DrawCommand& c);
    void DrawImage(const DrawCommand& c);
    struct ImageEntry;
    void DrawImageWith(const DrawCommand& c, const ImageEntry* image);
    // An image kept indexed: sampled through the band scratch where it is drawn flat, else through a
    // texture of it made for the draw.
    void DrawIndexed(const DrawCommand& c, const ImageEntry& image);
    void DrawText(const DrawCommand& c);
    void DrawLine(const DrawCommand& c);
    void DrawPicture(const DrawCommand& c);
    // The render texture's pixels with its effects applied, made once per version of it.
    SDL_Texture* Picture(const std::shared_ptr<const RenderTexture>& rt);
    void DropGonePictures();
    // Turned rectangles and radial fills as triangles; `tex` may be null (plain colour).
    void DrawGeometry(const DrawCommand& c, SDL_Texture* tex);
    // On the software renderer, a copy of the image's part at the size and facing it is drawn with,
    // made as the renderer's own per-draw scratch copy would be, and kept while it is drawn. It holds
    // at least `window` of that copy (all of it when mirrored); `window` becomes the part it holds.
    SDL_Texture* Prepared(SDL_Texture* tex, const SDL_Rect& src, int w, int h, int flip, SDL_Rect& window);
    // On the software renderer, the part of a streaming image stretched to `full` on the target, sampled
    // here for the pixels inside the clip only and blitted plainly, mirrored by `flip` as SDL's flipped
    // copy is; false when it cannot be.
    bool DrawSampled(SDL_Texture* tex, const SDL_Rect& src, const SDL_Rect& full, const DrawCommand& c, bool opaque,
                     int flip = 0);
    // Draws the pixels inside the clip of a picture stretched to `full` on the target, a band of rows at a
    // time through a scratch of `format` (a plain copy in the window's format straight onto the window):
    // `sample(window, to, pitch)` writes the window of the stretched picture. False when nothing could be
    // drawn.
    bool DrawInBands(std::uint32_t format, const SDL_Rect& full, const DrawCommand& c, bool opaque,
                     const std::function<bool(const SDL_Rect&, std::uint8_t*, int)>& sample);
    // The window's surface when the software renderer draws straight onto it, unscaled and whole (its
    // pixels are the target's, with what SDL queued drawn); else nullptr.
    SDL_Surface* WindowSurface();
    // On the software renderer's window, the unscaled copy of `src` of a streaming picture with alpha to
    // `dst`, blended with the texture's tint by PixelBlend: the bytes SDL's blit writes, without its
    // per-copy set-up. False when SDL must draw it (another format, blend, target or scale).
    bool BlendOnWindow(SDL_Texture* tex, const SDL_Rect& src, const SDL_FRect& dst);
    // Whether a mirrored copy of the part `src` drawn at w x h stays in the picture's own format: its
    // bytes are then the picture's own, turned round.
    static bool MirroredAsIs(unsigned format, int texW, int texH, const SDL_Rect& src, int w, int h);
    // The window of the part stretched to w x h, sampled as SDL's nearest stretch does.
    SDL_Texture* StretchedWindow(SDL_Texture* tex, unsigned format, const SDL_Rect& src, int w, int h,
                                 const SDL_Rect& window);
    // On the software renderer, a texture of the picture that can be read without a copy (locked), in the
    // format SDL would give it; nullptr when SDL would convert it. `ready` (taken) is used when it fits.
    // The decoded pixels go back to the system as they are converted: `spent` says that `surface` can
    // no longer be read.
    SDL_Texture* StreamingTexture(SDL_Surface* surface, SDL_Texture* ready, bool& spent);
    // On the software renderer, the texture a large picture with alpha at `path` will be converted into,
    // made before it is decoded and holding no memory yet, so that the two are never both whole;
    // nullptr for any other picture.
    SDL_Texture* ReadyTexture(const std::string& path);
    // The 32-bit format of that texture, or SDL_PIXELFORMAT_UNKNOWN when SDL would convert it.
    std::uint32_t StreamingFormat(SDL_Surface* surface) const;
    // The same for pixels of `pixelFormat` without palette or colour key.
    std::uint32_t StreamingFormatFor(std::uint32_t pixelFormat) const;
    // The picture kept as an index per pixel in that format, when it is large, opaque, drawn with
    // nearest sampling and has few enough colours; else nullptr.
    std::shared_ptr<const IndexedPicture> Indexed(SDL_Surface* surface) const;
    // Drops prepared copies and images not drawn for a while.
    void DropIdle();
    // Drops prepared copies last drawn at `preparedRender` or before, and images (with their copies)
    // last drawn at `imageRender` or before.
    void DropNotDrawnSince(int preparedRender, int imageRender);
    // Lets go of what `list` does not draw, after a screen closed.
    void LetClosedScreenGo(const DrawList& list);
    TTF_Font* Font(int size);
    SDL_Texture* TextTexture(const std::string& text, int size, int& w, int& h);

    struct TextEntry {
        SDL_Texture* texture = nullptr;
        int lastDrawn = 0;
        int w = 0;
        int h = 0;
    };

    struct PictureEntry {
        std::weak_ptr<const RenderTexture> owner;
        int version = -1;
        SDL_Texture* texture = nullptr;
    };

    // A part of a picture as read once: whether every pixel is opaque, and whether all are one.
    struct PartLook {
        bool opaque = false;
        bool uniform = false;
        // That one pixel's colour (red, green, blue, alpha).
        std::array<std::uint8_t, 4> colour{};
    };

    struct ImageEntry {
        SDL_Texture* texture = nullptr;
        int lastDrawn = 0;
        // Every pixel fully covering: an untinted copy at its own size needs no blending.
        bool opaque = false;
        // Held instead of the texture: a large opaque picture of few colours.
        std::shared_ptr<const IndexedPicture> indexed;
        // What was found of parts (x, y, w, h), looked at once each.
        std::map<std::array<int, 4>, PartLook> parts;
    };

    struct ScratchEntry {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };

    struct PreparedKey {
        SDL_Texture* source = nullptr;
        int x = 0, y = 0, sw = 0, sh = 0;
        int w = 0, h = 0;
        int flip = 0;
        auto operator<=>(const PreparedKey&) const = default;
    };

    struct PreparedEntry {
        SDL_Texture* texture = nullptr;
        int lastDrawn = 0;
        // The part of the drawn-size copy it holds.
        int x = 0, y = 0, w = 0, h = 0;
    };

    // Whether the command's part of `image` has no see-through pixel (false when it was not loaded).
    bool DrawsOpaque(const DrawCommand& c, ImageEntry& image);
    // The image's part `src` as read once (nothing found when it cannot be read).
    const PartLook& LookOf(ImageEntry& image, const SDL_Rect& src);
    // On the software renderer, a flat copy of one opaque colour drawn as the fill SDL's copy of it
    // comes to, byte for byte; false when the copy is not of that kind.
    bool DrawUniform(const DrawCommand& c, ImageEntry& image);
    // Blends one colour over `rect` of the window within the clip, writing the window's pixels as
    // SDL's blended fill does; false when the target is not a window of 32-bit RGB pixels.
    bool BlendOnWindow(const SDL_Rect& rect, const std::array<std::uint8_t, 4>& colour);
    // The image's entry, loaded once (a null texture, logged once, when it cannot be read).
    ImageEntry& ImageFor(const std::string& path);
    // The image's entry if it was loaded, or null; never loads.
    ImageEntry* Loaded(const std::string& path);

    SDL_Renderer* renderer_;
    bool software_ = false;
    // Top-level renders so far: the clock idle textures are measured by.
    int renders_ = 0;
    int imagesLoaded_ = 0;
    // A screen closed since the last render.
    bool closed_ = false;
    // Whether a scaled copy crossing the edge may be kept: it is, or the kept ones leave room.
    bool MayKeep(const PreparedKey& key, int tw, int th) const;
    std::map<PreparedKey, PreparedEntry> prepared_;
    // Streaming textures sampled copies are written to, by format; they grow to the largest copy.
    std::map<unsigned, ScratchEntry> scratch_;
    // The frame on the window: its list and where each command landed.
    DrawList last_;
    std::vector<DrawDamage::Item> lastItems_;
    bool lastValid_ = false;
    int lastW_ = 0, lastH_ = 0;
    long long pixelsRedrawn_ = 0;
    int commandsRedrawn_ = 0;
    // Renders each of the last items has stood unchanged for.
    std::vector<int> lastAges_;
    // The backplate: the window's pixels with only the still items drawn, those items (pointing into
    // the kept list) and the clear colour under them.
    SDL_Texture* plate_ = nullptr;
    std::uint32_t plateFormat_ = 0;
    int plateW_ = 0, plateH_ = 0;
    Color plateClear_;
    std::vector<DrawDamage::Item> plateItems_;
    // Which of the last items it held.
    std::vector<char> lastOnPlate_;
    // Scratch of StillItems: the cells something moving reaches into.
    std::vector<char> plateCells_;
    // And the cells items changed within those renders reach into themselves.
    std::vector<char> changingCells_;
    int platesMade_ = 0;
    // Making one failed (logged): none is tried again.
    bool plateFailed_ = false;
    // Scratch of DrawIn: the covers reaching into its box, by item.
    std::vector<std::pair<size_t, PixelBox>> boxCovers_;
    // Scratch of DrawGeometry, kept between calls.
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::map<const RenderTexture*, PictureEntry> pictures_;
    int nesting_ = 0;
    std::string fontPath_;
    std::map<std::string, ImageEntry> images_;
    // The entries Loaded found last, with their keys in the map; cleared when an image goes.
    std::array<std::pair<const std::string*, ImageEntry*>, 8> recent_{};
    size_t nextRecent_ = 0;
    // The font face, at the size it was last set to.
    TTF_Font* font_ = nullptr;
    int fontSize_ = 0;
    bool fontFailed_ = false;
    std::map<std::pair<std::string, int>, TextEntry> texts_;
};

}  // namespace engine
