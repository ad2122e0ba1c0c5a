#include "engine/backend/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "engine/backend/sdl/FontLocator.h"
#include "engine/backend/sdl/FreedMemory.h"
#include "engine/backend/sdl/IndexedPicture.h"
#include "engine/backend/sdl/PngHeader.h"
#include "engine/backend/sdl/NearestSampler.h"
#include "engine/backend/sdl/PixelBlend.h"
#include "engine/backend/sdl/ShadeRows.h"
#include "engine/core/Log.h"
#include "engine/render/BoxBlur.h"
#include "engine/render/RadialFillShape.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

namespace engine {

namespace {

Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_FRect ToFRect(const DrawRect& r) {
    return SDL_FRect{r.x, r.y, r.w, r.h};
}

// Edges on whole pixels, so that pieces meeting at a fractional edge (a sliced sprite shown at a
// scale) share it instead of leaving a gap where each was rounded on its own.
SDL_FRect ToPixelRect(const DrawRect& r) {
    const float x0 = std::round(r.x), y0 = std::round(r.y);
    return SDL_FRect{x0, y0, std::round(r.x + r.w) - x0, std::round(r.y + r.h) - y0};
}

// The part of `rect` on a w x h target within the renderer's clip; false when none of it is.
bool OnTarget(SDL_Renderer* renderer, const SDL_Rect& rect, int w, int h, SDL_Rect& area) {
    const SDL_Rect all{0, 0, w, h};
    if (SDL_IntersectRect(&rect, &all, &area) == SDL_FALSE) return false;
    if (SDL_RenderIsClipEnabled(renderer) == SDL_TRUE) {
        SDL_Rect clip{};
        SDL_RenderGetClipRect(renderer, &clip);
        const SDL_Rect within = area;
        if (SDL_IntersectRect(&within, &clip, &area) == SDL_FALSE) return false;
    }
    return true;
}

constexpr size_t kMaxCachedTexts = 1024;
// Renders after which a prepared copy, or an image, that was not drawn is let go.
constexpr int kPreparedIdleRenders = 30;
constexpr int kImageIdleRenders = 45;
// The largest prepared copy, in areas of the target.
constexpr long kPreparedMaxTargets = 4;
// Kept copies of scaled pictures crossing the target's edge, in target areas: beyond it, another such
// picture is sampled afresh where it is drawn (the same pixels, more work, no memory held). None are
// kept: a panning backdrop's copy held more than a sampled frame costs.
constexpr double kKeptEdgeCopyTargets = 0.0;
// A kept part of a panning copy reaches this fraction of the target past what is seen on each side.
constexpr int kPreparedMargin = 16;
// Opaque commands that may hide whole commands under them, looked at per frame: the largest ones, and
// only those covering at least this many pixels.
constexpr size_t kMaxCovers = 16;
constexpr long long kMinCoverArea = 32 * 32;
// Rows a scaled picture is sampled in at a time, through a scratch this high.
constexpr int kSampleBandRows = 32;
// Opaque pictures of at least this many pixels are kept indexed when their colours allow it: the
// backdrops. Smaller ones, and pictures with alpha (atlas pages), stay textures.
constexpr long kIndexedMinPixels = 512L * 512L;
// Pictures whose texture is made before they are decoded (bytes of the texture).
constexpr long kReadyTextureMinBytes = 256L * 1024L;
// Rows of a decoded picture converted into its texture at a time.
constexpr int kConvertBandRows = 64;
// Renders a command stands unchanged before a backplate may hold it.
constexpr int kStillRenders = 3;
// A backplate is kept only when the commands it holds cover at least this many target areas between
// them: below that, drawing them where the frame changed costs about as much as copying the plate.
constexpr double kPlateMinTargets = 1.5;
// A kept one goes when they cover less than this.
constexpr double kPlateKeepTargets = 1.0;
// Nor is one kept for fewer commands than this: copying the plate costs about what drawing a few
// large ones does (a battle's backdrop).
constexpr size_t kPlateMinCommands = 8;
// Side of the cells in which moving commands are looked for under still ones, in pixels.
constexpr int kPlateCell = 32;
// No backplate is made while commands that changed reach into more than this share of the window's
// cells (a fade or a screen opening over the still part): it would go again as the change ends, and
// it would be held beside both screens' pictures at once.
constexpr double kPlateMaxChanging = 0.5;

// Left edge of a text run printed `w` pixels wide, on whole pixels so that it stays sharp.
float TextLeft(const DrawCommand& c, int w) {
    return c.rect.x + std::round((c.rect.w - static_cast<float>(w)) * c.textAlign);
}

bool IsTurned(const DrawCommand& c) {
    return std::fmod(c.angle, 360.0f) != 0.0f;
}

// A point of the unturned rectangle, turned about the command's pivot as it lands on screen.
SDL_FPoint Turn(const DrawCommand& c, float x, float y) {
    if (!IsTurned(c)) return SDL_FPoint{x, y};
    const double r = static_cast<double>(c.angle) * 3.14159265358979323846 / 180.0;
    const double cs = std::cos(r), sn = std::sin(r);
    const double dx = x - c.pivot.x, dy = y - c.pivot.y;
    return SDL_FPoint{static_cast<float>(c.pivot.x + dx * cs - dy * sn),
                      static_cast<float>(c.pivot.y + dx * sn + dy * cs)};
}

// The pivot relative to a destination rectangle, as SDL_RenderCopyEx wants it.
SDL_FPoint Center(const DrawCommand& c, float x, float y) {
    return SDL_FPoint{c.pivot.x - x, c.pivot.y - y};
}

// Whether every pixel has full alpha (a surface without an alpha channel always has).
bool Opaque(SDL_Surface* surface) {
    const SDL_PixelFormat* f = surface->format;
    if (f->Amask == 0) return f->palette == nullptr;
    if (f->BytesPerPixel != 4 || SDL_LockSurface(surface) != 0) return false;
    bool opaque = true;
    for (int y = 0; y < surface->h && opaque; ++y) {
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                            static_cast<ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] & f->Amask) != f->Amask) {
                opaque = false;
                break;
            }
        }
    }
    SDL_UnlockSurface(surface);
    return opaque;
}

// Nearest sampling as SDL's stretch does it: the `window` of the sw x sh pixels at `from` stretched
// to w x h, written to `to`.
void SampleNearest(const Uint8* from, int fromPitch, int sw, int sh, int w, int h, const SDL_Rect& window, Uint8* to,
                   int toPitch) {
    SampleNearestPixels(from, fromPitch, sw, sh, w, h, window.x, window.y, window.w, window.h, to, toPitch);
}

// `box` less what the covers of items after item `at` hide: empty when one covers all of it, and
// when `trim`, without the rows or columns one covers across the whole width or height.
PixelBox Uncovered(PixelBox box, const std::vector<std::pair<size_t, PixelBox>>& covers, size_t at, bool trim) {
    for (int pass = 0; pass < 2 && !box.empty(); ++pass) {
        for (const auto& [i, c] : covers) {
            if (i <= at) continue;
            if (c.Contains(box)) return PixelBox{};
            if (!trim) continue;
            if (c.x0 <= box.x0 && c.x1 >= box.x1) {
                if (c.y0 <= box.y0 && c.y1 > box.y0)
                    box.y0 = c.y1;
                else if (c.y1 >= box.y1 && c.y0 < box.y1)
                    box.y1 = c.y0;
            } else if (c.y0 <= box.y0 && c.y1 >= box.y1) {
                if (c.x0 <= box.x0 && c.x1 > box.x0)
                    box.x0 = c.x1;
                else if (c.x1 >= box.x1 && c.x0 < box.x1)
                    box.x1 = c.x0;
            }
            if (box.empty()) return PixelBox{};
        }
    }
    return box;
}

// The scissor of a clipped command, as the renderer sets it.
SDL_Rect ClipOf(const DrawCommand& c) {
    return SDL_Rect{static_cast<int>(std::floor(c.clip.x)), static_cast<int>(std::floor(c.clip.y)),
                    static_cast<int>(std::ceil(c.clip.w)), static_cast<int>(std::ceil(c.clip.h))};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer), fontPath_(std::move(fontPath)) {
    if (fontPath_.empty()) fontPath_ = FontLocator::Find();
    if (fontPath_.empty()) Log::Warning("SdlRenderer: no font found; text will not be drawn");
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlRenderer::~SdlRenderer() {
    for (auto& [key, entry] : prepared_) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    }
    for (auto& [path, entry] : images_) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    }
    for (auto& [key, entry] : texts_) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    }
    if (font_) TTF_CloseFont(font_);
    for (auto& [key, entry] : pictures_) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    }
    for (auto& [format, entry] : scratch_) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    }
    if (plate_) SDL_DestroyTexture(plate_);
}

void SdlRenderer::Invalidate() {
    lastValid_ = false;
    DropPlate();
}

bool SdlRenderer::HoldsIndexed(const std::string& path) const {
    const auto it = images_.find(path);
    return it != images_.end() && it->second.indexed != nullptr;
}

size_t SdlRenderer::TexturesHeld() const {
    size_t n = prepared_.size() + pictures_.size();
    for (const auto& [path, entry] : images_) n += entry.texture || entry.indexed ? 1 : 0;
    for (const auto& [key, entry] : texts_) n += entry.texture ? 1 : 0;
    return n;
}

void SdlRenderer::Render(const DrawList& list) {
    if (nesting_ == 0) {
        ++renders_;
        if (closed_) {
            // The next screen's still part is kept once it has stood still itself.
            DropPlate();
            std::fill(lastAges_.begin(), lastAges_.end(), 0);
            LetClosedScreenGo(list);
        }
        DropGonePictures();
        DropIdle();
    }
    // What lies under an opaque command covering the whole target is never seen: it is not drawn.
    const size_t firstSeen = FirstSeen(list);
    int tw = 0, th = 0;
    SDL_GetRendererOutputSize(renderer_, &tw, &th);
    // SDL's software renderer draws straight into the window's surface, which keeps its pixels from
    // one present to the next until the window changes size.
    const bool tracked = software_ && nesting_ == 0 && SDL_GetRenderTarget(renderer_) == nullptr;
    if (!tracked) {
        if (nesting_ == 0) {
            lastValid_ = false;
            DropPlate();
        }
        DrawAll(list, firstSeen);
        return;
    }
    std::vector<DrawDamage::Item> items = ItemsOf(list, firstSeen);
    const PixelBox screen{0, 0, tw, th};
    DrawDamage::Result damage;
    damage.all = true;
    std::vector<int> ages(items.size(), 0);
    std::vector<size_t> paired;
    if (lastValid_ && tw == lastW_ && th == lastH_ && list.clear == last_.clear) {
        damage = DrawDamage::Between(lastItems_, items, screen, 8, 0.6, &paired);
        for (size_t i = 0; i < items.size(); ++i) {
            if (paired[i] != DrawDamage::kUnpaired) ages[i] = std::min(lastAges_[paired[i]], kStillRenders) + 1;
        }
    }
    // What stood still is copied from the backplate, kept up to date where it changed.
    if (plate_ && (tw != plateW_ || th != plateH_ || !(list.clear == plateClear_))) DropPlate();
    std::vector<char> onPlate;
    double changing = 0.0;
    const double still = plateFailed_ ? 0.0 : StillItems(items, ages, onPlate, changing);
    if (plate_ && still < kPlateKeepTargets) DropPlate();
    commandsRedrawn_ = 0;
    pixelsRedrawn_ = 0;
    if (plate_) {
        // Held as it was when every item on it is one that was on it last time, in the same order.
        size_t held = 0;
        bool same = !paired.empty() && lastOnPlate_.size() == lastItems_.size();
        for (size_t i = 0; i < items.size() && same; ++i) {
            if (!onPlate[i]) continue;
            ++held;
            same = paired[i] != DrawDamage::kUnpaired && lastOnPlate_[paired[i]] != 0;
        }
        if (same && held == plateItems_.size()) {
            plateItems_.clear();
            for (size_t i = 0; i < items.size(); ++i) {
                if (onPlate[i]) plateItems_.push_back(items[i]);
            }
        } else {
            pixelsRedrawn_ = UpdatePlate(list, items, onPlate, screen, false);
        }
    } else if (still >= kPlateMinTargets && changing <= kPlateMaxChanging && MakePlate(screen)) {
        // Made now: the whole window is drawn with it.
        pixelsRedrawn_ = UpdatePlate(list, items, onPlate, screen, true);
        damage = DrawDamage::Result{};
    }
    const Layer layer = plate_ ? Layer::OverPlate : Layer::Every;
    if (damage.all) {
        // As one box the size of the window: what opaque commands cover is left out there too.
        DrawIn(list, items, screen, layer, &onPlate);
        pixelsRedrawn_ = screen.area();
    } else {
        for (const PixelBox& box : damage.boxes) {
            DrawIn(list, items, box, layer, &onPlate);
            pixelsRedrawn_ += box.area();
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    lastAges_ = std::move(ages);
    if (plate_)
        lastOnPlate_ = std::move(onPlate);
    else
        lastOnPlate_.clear();
    // The items point into the kept copy of the list from now on.
    last_ = list;
    for (DrawDamage::Item& item : items)
        item.command = &last_.commands[static_cast<size_t>(item.command - list.commands.data())];
    for (DrawDamage::Item& item : plateItems_)
        item.command = &last_.commands[static_cast<size_t>(item.command - list.commands.data())];
    lastItems_ = std::move(items);
    lastValid_ = true;
    lastW_ = tw;
    lastH_ = th;
}

void SdlRenderer::SnapToPixels(DrawList& list) {
    if (!software_) return;
    // A flat picture is placed by its whole-pixel rectangle alone (see DrawImage), and its pivot turns
    // nothing; turned and swept ones are drawn from their exact corners, and a picture that cannot be
    // read is a plain fill. Only pictures already loaded are looked at: looking must not keep an unseen
    // one alive.
    for (DrawCommand& c : list.commands) {
        if (c.kind != DrawCommand::Kind::Image || c.angle != 0.0f || c.radial.active()) continue;
        const ImageEntry* image = Loaded(c.image);
        if (image == nullptr || (image->texture == nullptr && !image->indexed)) continue;
        const SDL_FRect r = ToPixelRect(c.rect);
        c.rect = DrawRect{r.x, r.y, r.w, r.h};
        c.pivot = Vector2(r.x, r.y);
    }
}

void SdlRenderer::DrawAll(const DrawList& list, size_t first) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, ToByte(list.clear.r), ToByte(list.clear.g), ToByte(list.clear.b),
                           ToByte(list.clear.a));
    SDL_RenderClear(renderer_);
    for (size_t i = first; i < list.commands.size(); ++i) {
        const DrawCommand& c = list.commands[i];
        if (c.color.a <= 0.0f) continue;
        if (c.clipped) {
            const SDL_Rect clip = ClipOf(c);
            SDL_RenderSetClipRect(renderer_, &clip);
        } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        DrawOne(c);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::DrawIn(const DrawList& list, const std::vector<DrawDamage::Item>& items, const PixelBox& box,
                         Layer layer, const std::vector<char>* onPlate) {
    const SDL_Rect area{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
    SDL_RenderSetClipRect(renderer_, &area);
    if (layer == Layer::OverPlate) {
        // The still part of the frame, as one opaque copy.
        SDL_RenderCopy(renderer_, plate_, &area, &area);
    } else {
        // A plain fill of the clear colour: the pixels a full clear leaves.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, ToByte(list.clear.r), ToByte(list.clear.g), ToByte(list.clear.b),
                               ToByte(list.clear.a));
        SDL_RenderFillRect(renderer_, &area);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    auto drawn = [&](size_t i) {
        return layer == Layer::Every || (((*onPlate)[i] != 0) == (layer == Layer::Plate));
    };
    // Within the box, what a later opaque command covers is not drawn.
    std::vector<std::pair<size_t, PixelBox>>& covers = boxCovers_;
    covers.clear();
    for (size_t i = 0; i < items.size(); ++i) {
        const PixelBox cover = items[i].cover.Intersect(box);
        if (!cover.empty() && drawn(i)) covers.emplace_back(i, cover);
    }
    for (size_t i = 0; i < items.size(); ++i) {
        const DrawDamage::Item& item = items[i];
        if (!item.box.Overlaps(box) || !drawn(i)) continue;
        const PixelBox drawn = Uncovered(item.box.Intersect(box), covers, i, !item.whole);
        if (drawn.empty()) continue;
        const DrawCommand& c = *item.command;
        PixelBox within = item.whole ? box : drawn;
        if (c.clipped) {
            const SDL_Rect clip = ClipOf(c);
            within = within.Intersect(PixelBox{clip.x, clip.y, clip.x + clip.w, clip.y + clip.h});
        }
        if (within.empty()) continue;
        const SDL_Rect r{within.x0, within.y0, within.x1 - within.x0, within.y1 - within.y0};
        SDL_RenderSetClipRect(renderer_, &r);
        DrawOne(c);
        ++commandsRedrawn_;
    }
}

double SdlRenderer::StillItems(const std::vector<DrawDamage::Item>& items, const std::vector<int>& ages,
                               std::vector<char>& onPlate, double& changing) {
    onPlate.assign(items.size(), 0);
    changing = 0.0;
    int tw = 0, th = 0;
    SDL_GetRendererOutputSize(renderer_, &tw, &th);
    if (tw <= 0 || th <= 0) return 0.0;
    // Cells of the target something that is not still reaches into: a still item over one of them
    // stays off the plate (and so reaches into them itself).
    const int cols = (tw + kPlateCell - 1) / kPlateCell, rows = (th + kPlateCell - 1) / kPlateCell;
    plateCells_.assign(static_cast<size_t>(cols) * static_cast<size_t>(rows), 0);
    changingCells_.assign(plateCells_.size(), 0);
    auto cellsOf = [&](std::vector<char>& cells, const PixelBox& box, auto&& each) {
        const int cx1 = std::min(cols, (box.x1 + kPlateCell - 1) / kPlateCell);
        const int cy1 = std::min(rows, (box.y1 + kPlateCell - 1) / kPlateCell);
        for (int cy = std::max(0, box.y0 / kPlateCell); cy < cy1; ++cy) {
            for (int cx = std::max(0, box.x0 / kPlateCell); cx < cx1; ++cx) {
                if (each(cells[static_cast<size_t>(cy) * static_cast<size_t>(cols) + static_cast<size_t>(cx)]))
                    return true;
            }
        }
        return false;
    };
    size_t changedCells = 0;
    long long area = 0;
    size_t held = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const PixelBox& box = items[i].box;
        if (box.empty()) continue;
        if (ages[i] < kStillRenders) {
            cellsOf(changingCells_, box, [&changedCells](char& cell) {
                changedCells += cell == 0 ? 1 : 0;
                cell = 1;
                return false;
            });
        }
        const bool still = ages[i] >= kStillRenders && !cellsOf(plateCells_, box, [](char cell) { return cell != 0; });
        if (still) {
            onPlate[i] = 1;
            area += box.area();
            ++held;
        } else {
            cellsOf(plateCells_, box, [](char& cell) {
                cell = 1;
                return false;
            });
        }
    }
    changing = static_cast<double>(changedCells) / static_cast<double>(plateCells_.size());
    if (held < kPlateMinCommands) return 0.0;
    return static_cast<double>(area) / (static_cast<double>(tw) * static_cast<double>(th));
}

bool SdlRenderer::MakePlate(const PixelBox& screen) {
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    plateFormat_ = window ? SDL_GetWindowPixelFormat(window) : static_cast<Uint32>(SDL_PIXELFORMAT_UNKNOWN);
    if (plateFormat_ != SDL_PIXELFORMAT_UNKNOWN)
        plate_ = SDL_CreateTexture(renderer_, plateFormat_, SDL_TEXTUREACCESS_STREAMING, screen.x1, screen.y1);
    if (plate_ == nullptr) {
        Log::Warning(std::string("SdlRenderer: no backplate: ") + SDL_GetError());
        plateFailed_ = true;
        return false;
    }
    SDL_SetTextureBlendMode(plate_, SDL_BLENDMODE_NONE);
    ++platesMade_;
    plateW_ = screen.x1;
    plateH_ = screen.y1;
    plateItems_.clear();
    return true;
}

long long SdlRenderer::UpdatePlate(const DrawList& list, const std::vector<DrawDamage::Item>& items,
                                   const std::vector<char>& onPlate, const PixelBox& screen, bool fresh) {
    std::vector<DrawDamage::Item> held;
    for (size_t i = 0; i < items.size(); ++i) {
        if (onPlate[i]) held.push_back(items[i]);
    }
    // Where what the plate holds changed, it is drawn again on the window alone, kept, and the rest
    // drawn over it.
    std::vector<PixelBox> boxes{screen};
    if (!fresh) {
        DrawDamage::Result damage = DrawDamage::Between(plateItems_, held, screen);
        if (!damage.all) boxes = std::move(damage.boxes);
    }
    long long pixels = 0;
    for (const PixelBox& box : boxes) {
        DrawIn(list, items, box, Layer::Plate, &onPlate);
        SDL_RenderSetClipRect(renderer_, nullptr);
        const SDL_Rect area{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
        void* to = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(plate_, &area, &to, &pitch) != 0 ||
            SDL_RenderReadPixels(renderer_, &area, plateFormat_, to, pitch) != 0) {
            Log::Warning(std::string("SdlRenderer: cannot keep a backplate: ") + SDL_GetError());
            DropPlate();
            plateFailed_ = true;
            DrawIn(list, items, screen);
            return screen.area();
        }
        SDL_UnlockTexture(plate_);
        DrawIn(list, items, box, Layer::OverPlate, &onPlate);
        pixels += box.area();
    }
    plateItems_ = std::move(held);
    plateClear_ = list.clear;
    return pixels;
}

void SdlRenderer::DropPlate() {
    if (plate_) SDL_DestroyTexture(plate_);
    plate_ = nullptr;
    plateItems_.clear();
    plateItems_.shrink_to_fit();
}

void SdlRenderer::DrawOne(const DrawCommand& c) {
    switch (c.kind) {
        case DrawCommand::Kind::Fill:
            DrawFill(c);
            break;
        case DrawCommand::Kind::Image:
            DrawImage(c);
            break;
        case DrawCommand::Kind::Text:
            DrawText(c);
            break;
        case DrawCommand::Kind::Line:
            DrawLine(c);
            break;
        case DrawCommand::Kind::Picture:
            DrawPicture(c);
            break;
    }
}

std::vector<DrawDamage::Item> SdlRenderer::ItemsOf(const DrawList& list, size_t first) {
    int tw = 0, th = 0;
    SDL_GetRendererOutputSize(renderer_, &tw, &th);
    std::vector<DrawDamage::Item> items;
    items.reserve(list.commands.size() - std::min(first, list.commands.size()));
    for (size_t i = first; i < list.commands.size(); ++i) {
        const DrawCommand& c = list.commands[i];
        if (c.color.a <= 0.0f) continue;
        DrawDamage::Item item;
        item.command = &c;
        item.stamp = c.picture ? c.picture->version() : 0;
        item.box = BoxOf(c, item.whole);
        if (c.clipped) {
            const SDL_Rect clip = ClipOf(c);
            item.box = item.box.Intersect(PixelBox{clip.x, clip.y, clip.x + clip.w, clip.y + clip.h});
        }
        item.box = item.box.Intersect(PixelBox{0, 0, tw, th});
        if (item.box.area() >= kMinCoverArea) item.cover = CoverOf(c).Intersect(item.box);
        items.push_back(item);
    }
    // What an opaque command later in the list covers whole never shows: it is left out, so that what
    // moves under a panel neither damages the frame nor is drawn again. The largest covers are enough.
    std::vector<PixelBox> covers;
    std::vector<bool> hidden(items.size(), false);
    for (size_t i = items.size(); i-- > 0;) {
        const PixelBox& box = items[i].box;
        if (!box.empty() && std::any_of(covers.begin(), covers.end(), [&box](const PixelBox& c) { return c.Contains(box); })) {
            hidden[i] = true;
            continue;
        }
        const PixelBox& cover = items[i].cover;
        if (cover.area() < kMinCoverArea) continue;
        if (covers.size() < kMaxCovers) {
            covers.push_back(cover);
            continue;
        }
        auto smallest = std::min_element(covers.begin(), covers.end(),
                                         [](const PixelBox& a, const PixelBox& b) { return a.area() < b.area(); });
        if (smallest->area() < cover.area()) *smallest = cover;
    }
    if (std::find(hidden.begin(), hidden.end(), true) != hidden.end()) {
        size_t kept = 0;
        for (size_t i = 0; i < items.size(); ++i) {
            if (!hidden[i]) items[kept++] = items[i];
        }
        items.resize(kept);
    }
    return items;
}

bool SdlRenderer::DrawsOpaque(const DrawCommand& c, ImageEntry& image) {
    if (image.texture == nullptr && !image.indexed) return false;
    if (image.opaque) return true;
    SDL_Rect src{static_cast<int>(c.source.x), static_cast<int>(c.source.y), static_cast<int>(c.source.w),
                 static_cast<int>(c.source.h)};
    if (c.source.w <= 0.0f || c.source.h <= 0.0f) {
        src.x = src.y = 0;
        if (image.indexed) {
            src.w = image.indexed->width();
            src.h = image.indexed->height();
        } else {
            SDL_QueryTexture(image.texture, nullptr, nullptr, &src.w, &src.h);
        }
    }
    return LookOf(image, src).opaque;
}

PixelBox SdlRenderer::CoverOf(const DrawCommand& c) {
    if (IsTurned(c) || c.radial.active() || ToByte(c.color.a) != 255) return PixelBox{};
    PixelBox box;
    if (c.kind == DrawCommand::Kind::Fill) {
        box = PixelBox{static_cast<int>(std::ceil(c.rect.x)), static_cast<int>(std::ceil(c.rect.y)),
                       static_cast<int>(std::floor(c.rect.x + c.rect.w)), static_cast<int>(std::floor(c.rect.y + c.rect.h))};
    } else if (c.kind == DrawCommand::Kind::Image && !c.flipX && !c.flipY && !c.image.empty()) {
        ImageEntry& image = ImageFor(c.image);
        if (!DrawsOpaque(c, image)) return PixelBox{};
        const SDL_FRect r = ToPixelRect(c.rect);
        box = PixelBox{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.x + r.w),
                       static_cast<int>(r.y + r.h)};
    } else {
        return PixelBox{};
    }
    // A pixel in from each edge, for SDL's rounding.
    box = PixelBox{box.x0 + 1, box.y0 + 1, box.x1 - 1, box.y1 - 1};
    if (c.clipped) {
        const SDL_Rect clip = ClipOf(c);
        box = box.Intersect(PixelBox{clip.x, clip.y, clip.x + clip.w, clip.y + clip.h});
    }
    return box;
}

const SdlRenderer::PartLook& SdlRenderer::LookOf(ImageEntry& image, const SDL_Rect& src) {
    const std::array<int, 4> key{src.x, src.y, src.w, src.h};
    if (auto it = image.parts.find(key); it != image.parts.end()) return it->second;
    PartLook look;
    Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
    int access = SDL_TEXTUREACCESS_STATIC, texW = 0, texH = 0;
    SDL_QueryTexture(image.texture, &format, &access, &texW, &texH);
    SDL_PixelFormat* f = SDL_ISPIXELFORMAT_ALPHA(format) && SDL_BYTESPERPIXEL(format) == 4 ? SDL_AllocFormat(format) : nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    const bool inside = src.x >= 0 && src.y >= 0 && src.w > 0 && src.h > 0 && src.x + src.w <= texW && src.y + src.h <= texH;
    if (f != nullptr && inside && access == SDL_TEXTUREACCESS_STREAMING &&
        SDL_LockTexture(image.texture, &src, &pixels, &pitch) == 0) {
        const Uint32 alpha = f->Amask;
        const Uint32 first = *static_cast<const Uint32*>(pixels);
        look.opaque = true;
        look.uniform = true;
        // Read until both are known; a picture opaque as a whole is opaque in every part.
        bool readAlpha = !image.opaque;
        for (int y = 0; y < src.h && (readAlpha || look.uniform); ++y) {
            const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels) + static_cast<ptrdiff_t>(y) * pitch);
            for (int x = 0; x < src.w && (readAlpha || look.uniform); ++x) {
                if (readAlpha && (row[x] & alpha) != alpha) look.opaque = readAlpha = false;
                if (row[x] != first) look.uniform = false;
            }
        }
        SDL_UnlockTexture(image.texture);
        if (look.uniform) SDL_GetRGBA(first, f, &look.colour[0], &look.colour[1], &look.colour[2], &look.colour[3]);
    }
    if (f != nullptr) SDL_FreeFormat(f);
    return image.parts.emplace(key, look).first->second;
}

bool SdlRenderer::DrawUniform(const DrawCommand& c, ImageEntry& image) {
    if (!software_ || image.texture == nullptr || IsTurned(c) || c.radial.active()) return false;
    SDL_Rect src{static_cast<int>(c.source.x), static_cast<int>(c.source.y), static_cast<int>(c.source.w),
                 static_cast<int>(c.source.h)};
    if (c.source.w <= 0.0f || c.source.h <= 0.0f) {
        src.x = src.y = 0;
        SDL_QueryTexture(image.texture, nullptr, nullptr, &src.w, &src.h);
    }
    const SDL_FRect dst = ToPixelRect(c.rect);
    const SDL_Rect to{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w), static_cast<int>(dst.h)};
    if (to.w <= 0 || to.h <= 0) return false;
    // Nearest sampling of one colour is that colour; a smoothed stretch is left to SDL.
    SDL_ScaleMode scaling = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(image.texture, &scaling);
    if ((to.w != src.w || to.h != src.h) && scaling != SDL_ScaleModeNearest) return false;
    const PartLook& look = LookOf(image, src);
    if (!look.uniform || !look.opaque) return false;
    // SDL's copy tints each channel as c * tint / 255 and blends with the tint's alpha as a fill of that
    // colour does.
    const auto tinted = [](Uint8 channel, float tint) {
        return static_cast<Uint8>((static_cast<unsigned>(channel) * ToByte(tint)) / 255u);
    };
    const std::array<Uint8, 4> colour{tinted(look.colour[0], c.color.r), tinted(look.colour[1], c.color.g),
                                      tinted(look.colour[2], c.color.b), ToByte(c.color.a)};
    if (colour[3] != 255 && BlendOnWindow(to, colour)) return true;
    SDL_SetRenderDrawBlendMode(renderer_, colour[3] == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, colour[0], colour[1], colour[2], colour[3]);
    SDL_RenderFillRect(renderer_, &to);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
}

bool SdlRenderer::BlendOnWindow(const SDL_Rect& rect, const std::array<std::uint8_t, 4>& colour) {
    if (nesting_ != 0) return false;
    SDL_Surface* surface = WindowSurface();
    if (surface == nullptr || surface->format->format != SDL_PIXELFORMAT_RGB888) return false;
    SDL_Rect area{};
    if (!OnTarget(renderer_, rect, surface->w, surface->h, area)) return true;
    ShadeRows(static_cast<Uint8*>(surface->pixels) + static_cast<ptrdiff_t>(area.y) * surface->pitch + area.x * 4,
              surface->pitch, area.w, area.h, colour);
    return true;
}

PixelBox SdlRenderer::BoxOf(const DrawCommand& c, bool& whole) {
    whole = false;
    // Around a rectangle, or around its turned corners; `margin` pixels for SDL's rounding.
    auto around = [&c](float x, float y, float w, float h, int margin) {
        float x0 = x, y0 = y, x1 = x + w, y1 = y + h;
        if (IsTurned(c)) {
            const SDL_FPoint p[4] = {Turn(c, x, y), Turn(c, x + w, y), Turn(c, x, y + h), Turn(c, x + w, y + h)};
            x0 = x1 = p[0].x;
            y0 = y1 = p[0].y;
            for (const SDL_FPoint& q : p) {
                x0 = std::min(x0, q.x);
                x1 = std::max(x1, q.x);
                y0 = std::min(y0, q.y);
                y1 = std::max(y1, q.y);
            }
        }
        return PixelBox{static_cast<int>(std::floor(x0)) - margin, static_cast<int>(std::floor(y0)) - margin,
                        static_cast<int>(std::ceil(x1)) + margin, static_cast<int>(std::ceil(y1)) + margin};
    };
    switch (c.kind) {
        case DrawCommand::Kind::Fill:
            return around(c.rect.x, c.rect.y, c.rect.w, c.rect.h, 2);
        case DrawCommand::Kind::Image: {
            const ImageEntry* image = c.image.empty() ? nullptr : &ImageFor(c.image);
            SDL_Texture* tex = image != nullptr ? image->texture : nullptr;
            if (tex && !IsTurned(c) && !c.radial.active()) {
                // SDL's own scaled copy samples again from where a clip cuts it; a kept copy does not.
                int texW = 0, texH = 0;
                SDL_QueryTexture(tex, nullptr, nullptr, &texW, &texH);
                const SDL_FRect dst = ToPixelRect(c.rect);
                const bool part = c.source.w > 0.0f && c.source.h > 0.0f;
                const int sw = part ? static_cast<int>(c.source.w) : texW;
                const int sh = part ? static_cast<int>(c.source.h) : texH;
                SDL_ScaleMode scaling = SDL_ScaleModeLinear;
                SDL_GetTextureScaleMode(tex, &scaling);
                const bool scaled = static_cast<int>(dst.w) != sw || static_cast<int>(dst.h) != sh;
                const bool mirrored = c.flipX || c.flipY;
                whole = scaled && !mirrored && scaling != SDL_ScaleModeNearest;
            }
            return around(c.rect.x, c.rect.y, c.rect.w, c.rect.h, IsTurned(c) ? 3 : 2);
        }
        case DrawCommand::Kind::Text: {
            if (c.text.empty() || c.fontSize <= 0) return PixelBox{};
            int w = 0, h = 0;
            if (!TextTexture(c.text, c.fontSize, w, h)) return PixelBox{};
            const float top = std::round(c.rect.y + (c.rect.h - static_cast<float>(h)) * 0.5f);
            // A turned underline is a sloping line, drawn differently in part.
            whole = c.underline && IsTurned(c);
            return around(TextLeft(c, w), top, static_cast<float>(w), static_cast<float>(h), IsTurned(c) ? 3 : 2);
        }
        case DrawCommand::Kind::Line: {
            whole = true;
            const int reach = static_cast<int>(std::ceil(std::max(1.0f, c.width) * 0.5f)) + 2;
            const float x0 = std::min(c.rect.x, c.rect.x + c.rect.w), y0 = std::min(c.rect.y, c.rect.y + c.rect.h);
            return around(x0, y0, std::fabs(c.rect.w), std::fabs(c.rect.h), reach);
        }
        case DrawCommand::Kind::Picture:
            // An unturned picture goes through SDL's scaled copy.
            whole = !IsTurned(c);
            return around(c.rect.x, c.rect.y, c.rect.w, c.rect.h, IsTurned(c) ? 3 : 2);
    }
    return PixelBox{};
}

size_t SdlRenderer::FirstSeen(const DrawList& list) {
    int tw = 0, th = 0;
    if (SDL_GetRendererOutputSize(renderer_, &tw, &th) != 0) return 0;
    for (size_t i = list.commands.size(); i-- > 0;) {
        const DrawCommand& c = list.commands[i];
        if ((c.kind != DrawCommand::Kind::Fill && c.kind != DrawCommand::Kind::Image) || IsTurned(c) ||
            c.radial.active() || ToByte(c.color.a) != 255)
            continue;
        if (c.clipped && (c.clip.x > 0.0f || c.clip.y > 0.0f || c.clip.x + c.clip.w < static_cast<float>(tw) ||
                          c.clip.y + c.clip.h < static_cast<float>(th)))
            continue;
        const SDL_FRect r = c.kind == DrawCommand::Kind::Image ? ToPixelRect(c.rect) : ToFRect(c.rect);
        if (r.x > 0.0f || r.y > 0.0f || r.x + r.w < static_cast<float>(tw) || r.y + r.h < static_cast<float>(th))
            continue;
        // An opaque part of a page that is not opaque as a whole covers as well (a screen's backdrop).
        if (c.kind == DrawCommand::Kind::Image && (c.image.empty() || !DrawsOpaque(c, ImageFor(c.image)))) continue;
        return i;
    }
    return 0;
}

void SdlRenderer::DrawFill(const DrawCommand& c) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, ToByte(c.color.r), ToByte(c.color.g), ToByte(c.color.b),
                           ToByte(c.color.a));
    if (IsTurned(c) || c.radial.active()) {
        DrawGeometry(c, nullptr);
        return;
    }
    SDL_FRect r = ToFRect(c.rect);
    SDL_RenderFillRectF(renderer_, &r);
}

void SdlRenderer::DrawGeometry(const DrawCommand& c, SDL_Texture* tex) {
    // Points as fractions of the rectangle (y down) in fan order.
    static const std::vector<Vector2> kWhole = {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)};
    std::vector<Vector2> swept;
    if (c.radial.active()) {
        swept = RadialFillShape::Fan(c.radial);
        if (swept.size() < 3) return;
    }
    const std::vector<Vector2>& fan = c.radial.active() ? swept : kWhole;
    float u0 = 0, v0 = 0, uw = 1, vh = 1;
    if (tex) {
        int tw = 0, th = 0;
        SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
        if (tw > 0 && th > 0 && c.source.w > 0.0f && c.source.h > 0.0f) {
            u0 = c.source.x / static_cast<float>(tw);
            v0 = c.source.y / static_cast<float>(th);
            uw = c.source.w / static_cast<float>(tw);
            vh = c.source.h / static_cast<float>(th);
        }
        // The tint rides on the vertices.
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    }
    SDL_Color tint{ToByte(c.color.r), ToByte(c.color.g), ToByte(c.color.b), ToByte(c.color.a)};
    std::vector<SDL_Vertex>& verts = vertices_;
    verts.clear();
    for (Vector2 f : fan) {
        SDL_Vertex v;
        v.position = Turn(c, c.rect.x + f.x * c.rect.w, c.rect.y + f.y * c.rect.h);
        v.color = tint;
        float fu = c.flipX ? 1.0f - f.x : f.x;
        float fv = c.flipY ? 1.0f - f.y : f.y;
        v.tex_coord = SDL_FPoint{u0 + fu * uw, v0 + fv * vh};
        verts.push_back(v);
    }
    std::vector<int>& indices = indices_;
    indices.clear();
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        indices.push_back(0);
        indices.push_back(static_cast<int>(i));
        indices.push_back(static_cast<int>(i + 1));
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (SDL_RenderGeometry(renderer_, tex, verts.data(), static_cast<int>(verts.size()), indices.data(),
                           static_cast<int>(indices.size())) != 0) {
        Log::Warning(std::string("SdlRenderer: cannot draw geometry: ") + SDL_GetError());
    }
}

void SdlRenderer::DrawImage(const DrawCommand& c) {
    ImageEntry* image = c.image.empty() ? nullptr : &ImageFor(c.image);
    if (image != nullptr && image->indexed) {
        DrawIndexed(c, *image);
        return;
    }
    if (image != nullptr && DrawUniform(c, *image)) return;
    DrawImageWith(c, image);
}

void SdlRenderer::DrawImageWith(const DrawCommand& c, const ImageEntry* image) {
    SDL_Texture* tex = image != nullptr ? image->texture : nullptr;
    if (!tex) {
        // A missing picture still shows its tinted area, so layouts stay readable.
        DrawFill(c);
        return;
    }
    if (c.radial.active()) {
        DrawGeometry(c, tex);
        return;
    }
    SDL_FRect dst = IsTurned(c) ? ToFRect(c.rect) : ToPixelRect(c.rect);
    SDL_Rect src{static_cast<int>(c.source.x), static_cast<int>(c.source.y), static_cast<int>(c.source.w),
                 static_cast<int>(c.source.h)};
    const bool part = c.source.w > 0.0f && c.source.h > 0.0f;
    int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
    if (software_ && !IsTurned(c)) {
        // The software renderer makes and clears a scratch copy for every mirrored copy, and for every
        // scaled one that reaches past the target's edge: keep that copy instead, and blit it plainly.
        // Scaled copies on the target are sampled here, and kept ones at their drawn size, so that a
        // clip never shifts their sampling as it does SDL's.
        if (!part) {
            src.x = src.y = 0;
            SDL_QueryTexture(tex, nullptr, nullptr, &src.w, &src.h);
        }
        const int w = static_cast<int>(dst.w);
        const int h = static_cast<int>(dst.h);
        int tw = 0, th = 0;
        SDL_GetRendererOutputSize(renderer_, &tw, &th);
        const bool scaled = w != src.w || h != src.h;
        const bool pastEdge = dst.x < 0.0f || dst.y < 0.0f || static_cast<int>(dst.x) + w > tw ||
                              static_cast<int>(dst.y) + h > th;
        SDL_ScaleMode scaling = SDL_ScaleModeLinear;
        SDL_GetTextureScaleMode(tex, &scaling);
        const SDL_Rect full{static_cast<int>(dst.x), static_cast<int>(dst.y), w, h};
        const bool sampled = !pastEdge || !MayKeep(PreparedKey{tex, src.x, src.y, src.w, src.h, w, h, flip}, tw, th);
        // Mirrored, it is sampled wherever it lies: its kept copy would be the whole picture at its drawn size.
        if (w > 0 && h > 0 && ((scaled && sampled) || flip != 0) && scaling == SDL_ScaleModeNearest &&
            DrawSampled(tex, src, full, c, image->opaque, flip))
            return;
        SDL_Texture* prepared = nullptr;
        // A nearest scaled copy on the target is kept too: SDL would sample it again from where a clip
        // cuts it, so drawing it in part would not give the pixels of drawing it whole.
        if (w > 0 && h > 0 && flip == 0 && scaled && (pastEdge || scaling == SDL_ScaleModeNearest)) {
            // Only the part on the target is kept, with a margin for a picture that pans.
            const SDL_Rect target{0, 0, tw, th};
            SDL_Rect seen{};
            if (SDL_IntersectRect(&full, &target, &seen) == SDL_FALSE) return;
            SDL_Rect window{seen.x - full.x, seen.y - full.y, seen.w, seen.h};
            prepared = Prepared(tex, src, w, h, flip, window);
            if (prepared) {
                src = SDL_Rect{seen.x - full.x - window.x, seen.y - full.y - window.y, seen.w, seen.h};
                dst = SDL_FRect{static_cast<float>(seen.x), static_cast<float>(seen.y), static_cast<float>(seen.w),
                                static_cast<float>(seen.h)};
            }
        } else if (w > 0 && h > 0 && flip != 0 &&
                   static_cast<long>(w) * h <= kPreparedMaxTargets * static_cast<long>(tw) * th) {
            // A mirrored copy far larger than the target would hold more memory than it saves time.
            SDL_Rect window{0, 0, w, h};
            prepared = Prepared(tex, src, w, h, flip, window);
            if (prepared) src = window;
        }
        if (prepared) tex = prepared;
        SDL_SetTextureColorMod(tex, ToByte(c.color.r), ToByte(c.color.g), ToByte(c.color.b));
        SDL_SetTextureAlphaMod(tex, ToByte(c.color.a));
        // An opaque picture copied at its own size at full alpha covers what is under it: a plain copy.
        const bool cover = image->opaque && ToByte(c.color.a) == 255 && (prepared != nullptr || !scaled);
        SDL_SetTextureBlendMode(tex, cover ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        if (prepared || flip == 0) {
            if (!BlendOnWindow(tex, src, dst)) SDL_RenderCopyF(renderer_, tex, &src, &dst);
            return;
        }
    }
    SDL_SetTextureColorMod(tex, ToByte(c.color.r), ToByte(c.color.g), ToByte(c.color.b));
    SDL_SetTextureAlphaMod(tex, ToByte(c.color.a));
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_FPoint center = Center(c, dst.x, dst.y);
    SDL_RenderCopyExF(renderer_, tex, part ? &src : nullptr, &dst, c.angle, &center,
                      static_cast<SDL_RendererFlip>(flip));
}

bool SdlRenderer::MirroredAsIs(unsigned format, int texW, int texH, const SDL_Rect& src, int w, int h) {
    // A mirrored copy of a whole 32-bit picture with alpha, at its size, stays in its format.
    const bool whole = src.x == 0 && src.y == 0 && src.w == texW && src.h == texH && w == texW && h == texH &&
                       SDL_BITSPERPIXEL(format) == 32 && SDL_PIXELLAYOUT(format) == SDL_PACKEDLAYOUT_8888 &&
                       SDL_ISPIXELFORMAT_ALPHA(format);
    return whole || (format == SDL_PIXELFORMAT_ARGB8888 && src.w == w && src.h == h);
}

SDL_Texture* SdlRenderer::Prepared(SDL_Texture* tex, const SDL_Rect& src, int w, int h, int flip,
                                   SDL_Rect& window) {
    const PreparedKey key{tex, src.x, src.y, src.w, src.h, w, h, flip};
    auto it = prepared_.find(key);
    if (it != prepared_.end()) {
        const PreparedEntry& e = it->second;
        if (window.x >= e.x && window.y >= e.y && window.x + window.w <= e.x + e.w &&
            window.y + window.h <= e.y + e.h) {
            it->second.lastDrawn = renders_;
            window = SDL_Rect{e.x, e.y, e.w, e.h};
            return e.texture;
        }
        SDL_DestroyTexture(it->second.texture);
        prepared_.erase(it);
    }
    if (flip == 0) {
        int tw = 0, th = 0;
        SDL_GetRendererOutputSize(renderer_, &tw, &th);
        const int x0 = std::max(0, window.x - tw / kPreparedMargin);
        const int y0 = std::max(0, window.y - th / kPreparedMargin);
        const int x1 = std::min(w, window.x + window.w + tw / kPreparedMargin);
        const int y1 = std::min(h, window.y + window.h + th / kPreparedMargin);
        window = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
    } else {
        window = SDL_Rect{0, 0, w, h};
    }
    // The part copied at its drawn size without blending or tint, as the renderer's scratch copy is:
    // in the image's own format for a scaled copy, mostly in ARGB8888 for a mirrored one, mirrored here.
    Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
    int texW = 0, texH = 0;
    SDL_QueryTexture(tex, &format, nullptr, &texW, &texH);
    if (flip != 0 && !MirroredAsIs(format, texW, texH, src, w, h)) format = SDL_PIXELFORMAT_ARGB8888;
    SDL_Texture* target =
        SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, window.w, window.h);
    if (!target) {
        Log::Warning(std::string("SdlRenderer: cannot make a prepared copy: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_Texture* out = target;
    SDL_ScaleMode scaling = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(tex, &scaling);
    const bool windowed = flip == 0 && (window.w != w || window.h != h) && SDL_BYTESPERPIXEL(format) == 4 &&
                          scaling == SDL_ScaleModeNearest;
    if (windowed) {
        // Sampled here as the renderer's nearest stretch samples the whole copy, so that its
        // full-size scratch copy is never made.
        SDL_SetRenderTarget(renderer_, previous);
        SDL_DestroyTexture(target);
        out = StretchedWindow(tex, format, src, w, h, window);
    } else {
        // Placed so that the window's part lands on the target, as it would on the screen.
        const SDL_Rect whole{-window.x, -window.y, w, h};
        SDL_RenderCopy(renderer_, tex, &src, &whole);
    }
    if (flip != 0) {
        std::vector<Uint32> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
        const bool read =
            SDL_RenderReadPixels(renderer_, nullptr, format, pixels.data(), w * 4) == 0;
        // Streaming, so that it can be blended onto the window by our own loops.
        out = read ? SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, w, h) : nullptr;
        if (out) {
            std::vector<Uint32> mirrored(pixels.size());
            for (int y = 0; y < h; ++y) {
                const int fromY = (flip & SDL_FLIP_VERTICAL) != 0 ? h - 1 - y : y;
                const Uint32* from = pixels.data() + static_cast<size_t>(fromY) * static_cast<size_t>(w);
                Uint32* to = mirrored.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
                if ((flip & SDL_FLIP_HORIZONTAL) != 0)
                    std::reverse_copy(from, from + w, to);
                else
                    std::copy(from, from + w, to);
            }
            SDL_UpdateTexture(out, nullptr, mirrored.data(), w * 4);
        } else {
            Log::Warning(std::string("SdlRenderer: cannot mirror a prepared copy: ") + SDL_GetError());
        }
    }
    SDL_SetRenderTarget(renderer_, previous);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    if (out != target && !windowed) SDL_DestroyTexture(target);
    if (!out) return nullptr;
    SDL_SetTextureBlendMode(out, SDL_BLENDMODE_BLEND);
    prepared_[key] = PreparedEntry{out, renders_, window.x, window.y, window.w, window.h};
    return out;
}

SDL_Texture* SdlRenderer::StretchedWindow(SDL_Texture* tex, Uint32 format, const SDL_Rect& src, int w, int h,
                                           const SDL_Rect& window) {
    // A streaming image is read where it lies; any other is drawn at its own size and read back.
    int access = SDL_TEXTUREACCESS_STATIC;
    SDL_QueryTexture(tex, nullptr, &access, nullptr, nullptr);
    std::vector<Uint32> copy;
    const Uint8* from = nullptr;
    int fromPitch = 0;
    void* locked = nullptr;
    if (access == SDL_TEXTUREACCESS_STREAMING && SDL_LockTexture(tex, &src, &locked, &fromPitch) == 0) {
        from = static_cast<const Uint8*>(locked);
    } else {
        SDL_Texture* whole = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, src.w, src.h);
        if (!whole) return nullptr;
        SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
        SDL_SetRenderTarget(renderer_, whole);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderCopy(renderer_, tex, &src, nullptr);
        copy.resize(static_cast<size_t>(src.w) * static_cast<size_t>(src.h));
        const bool read = SDL_RenderReadPixels(renderer_, nullptr, format, copy.data(), src.w * 4) == 0;
        SDL_SetRenderTarget(renderer_, previous);
        SDL_DestroyTexture(whole);
        if (!read) return nullptr;
        from = reinterpret_cast<const Uint8*>(copy.data());
        fromPitch = src.w * 4;
    }
    SDL_Texture* result = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, window.w, window.h);
    void* to = nullptr;
    int toPitch = 0;
    if (result && SDL_LockTexture(result, nullptr, &to, &toPitch) == 0) {
        SampleNearest(from, fromPitch, src.w, src.h, w, h, window, static_cast<Uint8*>(to), toPitch);
        SDL_UnlockTexture(result);
    } else if (result) {
        SDL_DestroyTexture(result);
        result = nullptr;
    }
    if (locked) SDL_UnlockTexture(tex);
    return result;
}

bool SdlRenderer::MayKeep(const PreparedKey& key, int tw, int th) const {
    if (prepared_.count(key) != 0) return true;
    double held = 0;
    for (const auto& [k, e] : prepared_) {
        if (k.flip == 0) held += static_cast<double>(e.w) * e.h;
    }
    return held < kKeptEdgeCopyTargets * tw * th;
}

bool SdlRenderer::DrawSampled(SDL_Texture* tex, const SDL_Rect& src, const SDL_Rect& full, const DrawCommand& c,
                              bool opaque, int flip) {
    Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
    int access = SDL_TEXTUREACCESS_STATIC;
    SDL_QueryTexture(tex, &format, &access, nullptr, nullptr);
    if (access != SDL_TEXTUREACCESS_STREAMING || SDL_BYTESPERPIXEL(format) != 4) return false;
    int texW = 0, texH = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &texW, &texH);
    // Mirrored, in the format its mirrored copy would have: its blend differs by the byte order.
    const bool swapped = flip != 0 && !MirroredAsIs(format, texW, texH, src, full.w, full.h);
    if (swapped && format != SDL_PIXELFORMAT_ABGR8888) return false;
    const Uint32 drawn = swapped ? static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888) : format;
    return DrawInBands(drawn, full, c, opaque, [&](const SDL_Rect& window, Uint8* to, int toPitch) {
        void* from = nullptr;
        int fromPitch = 0;
        if (SDL_LockTexture(tex, &src, &from, &fromPitch) != 0) return false;
        // The window is sampled where it lies before the copy is turned round, then turned round.
        SDL_Rect unturned = window;
        if ((flip & SDL_FLIP_HORIZONTAL) != 0) unturned.x = full.w - window.x - window.w;
        if ((flip & SDL_FLIP_VERTICAL) != 0) unturned.y = full.h - window.y - window.h;
        SampleNearest(static_cast<const Uint8*>(from), fromPitch, src.w, src.h, full.w, full.h, unturned, to, toPitch);
        SDL_UnlockTexture(tex);
        for (int y = 0; (flip & SDL_FLIP_HORIZONTAL) != 0 && y < window.h; ++y) {
            Uint32* row = reinterpret_cast<Uint32*>(to + static_cast<ptrdiff_t>(y) * toPitch);
            std::reverse(row, row + window.w);
        }
        // ABGR to ARGB: red and blue change places.
        for (int y = 0; swapped && y < window.h; ++y) {
            Uint32* row = reinterpret_cast<Uint32*>(to + static_cast<ptrdiff_t>(y) * toPitch);
            for (Uint32* p = row; p != row + window.w; ++p)
                *p = (*p & 0xFF00FF00u) | ((*p & 0x00FF0000u) >> 16) | ((*p & 0x000000FFu) << 16);
        }
        for (int y = 0; (flip & SDL_FLIP_VERTICAL) != 0 && y < window.h / 2; ++y) {
            Uint32* top = reinterpret_cast<Uint32*>(to + static_cast<ptrdiff_t>(y) * toPitch);
            Uint32* bottom = reinterpret_cast<Uint32*>(to + static_cast<ptrdiff_t>(window.h - 1 - y) * toPitch);
            std::swap_ranges(top, top + window.w, bottom);
        }
        return true;
    });
}

bool SdlRenderer::DrawInBands(Uint32 format, const SDL_Rect& full, const DrawCommand& c, bool opaque,
                              const std::function<bool(const SDL_Rect&, Uint8*, int)>& sample) {
    // Only what lands on the target, within the clip.
    int tw = 0, th = 0;
    SDL_GetRendererOutputSize(renderer_, &tw, &th);
    SDL_Rect seen{};
    if (!OnTarget(renderer_, full, tw, th, seen)) return true;
    const bool cover = opaque && ToByte(c.color.a) == 255;
    if (cover && ToByte(c.color.r) == 255 && ToByte(c.color.g) == 255 && ToByte(c.color.b) == 255) {
        // A plain copy in the window's own format is a copy of the bytes: sampled straight onto it.
        SDL_Surface* surface = WindowSurface();
        if (surface != nullptr && surface->format->format == format) {
            Uint8* to = static_cast<Uint8*>(surface->pixels) + static_cast<ptrdiff_t>(seen.y) * surface->pitch +
                        static_cast<ptrdiff_t>(seen.x) * 4;
            if (sample(SDL_Rect{seen.x - full.x, seen.y - full.y, seen.w, seen.h}, to, surface->pitch)) return true;
        }
    }
    // Sampled and blitted a band of rows at a time, so that the scratch stays small.
    const int bandRows = std::min(seen.h, kSampleBandRows);
    ScratchEntry& scratch = scratch_[format];
    if (scratch.w < seen.w || scratch.h < bandRows) {
        if (scratch.texture) SDL_DestroyTexture(scratch.texture);
        scratch.w = std::max(scratch.w, seen.w);
        scratch.h = std::max(scratch.h, bandRows);
        scratch.texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, scratch.w, scratch.h);
        if (!scratch.texture) {
            scratch = ScratchEntry{};
            return false;
        }
    }
    SDL_SetTextureColorMod(scratch.texture, ToByte(c.color.r), ToByte(c.color.g), ToByte(c.color.b));
    SDL_SetTextureAlphaMod(scratch.texture, ToByte(c.color.a));
    SDL_SetTextureBlendMode(scratch.texture, cover ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    for (int row = 0; row < seen.h; row += bandRows) {
        const int rows = std::min(bandRows, seen.h - row);
        void* to = nullptr;
        int toPitch = 0;
        const SDL_Rect part{0, 0, seen.w, rows};
        const bool locked = SDL_LockTexture(scratch.texture, &part, &to, &toPitch) == 0;
        const bool sampled =
            locked && sample(SDL_Rect{seen.x - full.x, seen.y - full.y + row, seen.w, rows}, static_cast<Uint8*>(to),
                             toPitch);
        if (locked) SDL_UnlockTexture(scratch.texture);
        if (!sampled) {
            // Bands already drawn stay: drawing it again whole would blend them twice.
            if (row == 0) return false;
            Log::Warning(std::string("SdlRenderer: cannot sample a picture: ") + SDL_GetError());
            return true;
        }
        const SDL_Rect band{seen.x, seen.y + row, seen.w, rows};
        const SDL_FRect onto{static_cast<float>(band.x), static_cast<float>(band.y), static_cast<float>(band.w),
                             static_cast<float>(band.h)};
        if (!BlendOnWindow(scratch.texture, part, onto)) SDL_RenderCopy(renderer_, scratch.texture, &part, &band);
    }
    return true;
}

namespace {

// The byte order of a 32-bit format with alpha (or an unused byte) on top that PixelBlend works on;
// false for any other.
bool BlendOrder(Uint32 format, bool withAlpha, PixelBlend::Order& order) {
    switch (format) {
        case SDL_PIXELFORMAT_ARGB8888:
            order = PixelBlend::Order::RedHigh;
            return true;
        case SDL_PIXELFORMAT_ABGR8888:
            order = PixelBlend::Order::RedLow;
            return true;
        case SDL_PIXELFORMAT_XRGB8888:
            order = PixelBlend::Order::RedHigh;
            return !withAlpha;
        case SDL_PIXELFORMAT_XBGR8888:
            order = PixelBlend::Order::RedLow;
            return !withAlpha;
        default:
            return false;
    }
}

}  // namespace

SDL_Surface* SdlRenderer::WindowSurface() {
    // What is queued lands first, and the renderer has taken the window's current surface.
    if (!software_ || SDL_GetRenderTarget(renderer_) != nullptr || SDL_RenderFlush(renderer_) != 0) return nullptr;
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    int outW = 0, outH = 0;
    if (window == nullptr || SDL_GetRendererOutputSize(renderer_, &outW, &outH) != 0) return nullptr;
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr || SDL_MUSTLOCK(surface) || surface->w != outW || surface->h != outH ||
        surface->format->BytesPerPixel != 4)
        return nullptr;
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer_, &viewport);
    float scaleX = 0.0f, scaleY = 0.0f;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    if (viewport.x != 0 || viewport.y != 0 || viewport.w != outW || viewport.h != outH || scaleX != 1.0f ||
        scaleY != 1.0f)
        return nullptr;
    return surface;
}

bool SdlRenderer::BlendOnWindow(SDL_Texture* tex, const SDL_Rect& src, const SDL_FRect& dst) {
    // Placed as SDL places a copy: each edge cut to a whole pixel toward zero.
    const SDL_Rect to{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w), static_cast<int>(dst.h)};
    if (to.w != src.w || to.h != src.h || src.w <= 0 || src.h <= 0) return false;
    Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
    int access = SDL_TEXTUREACCESS_STATIC, texW = 0, texH = 0;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    PixelBlend::Order fromOrder = PixelBlend::Order::RedHigh;
    if (SDL_QueryTexture(tex, &format, &access, &texW, &texH) != 0 || access != SDL_TEXTUREACCESS_STREAMING ||
        !BlendOrder(format, true, fromOrder) || SDL_GetTextureBlendMode(tex, &mode) != 0 || mode != SDL_BLENDMODE_BLEND)
        return false;
    if (src.x < 0 || src.y < 0 || src.x + src.w > texW || src.y + src.h > texH) return false;
    SDL_Surface* surface = WindowSurface();
    PixelBlend::Order toOrder = PixelBlend::Order::RedHigh;
    if (surface == nullptr || !BlendOrder(surface->format->format, false, toOrder)) return false;
    // What lands on the window, within the clip.
    SDL_Rect area{};
    if (!OnTarget(renderer_, to, surface->w, surface->h, area)) return true;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(tex, &r, &g, &b);
    SDL_GetTextureAlphaMod(tex, &a);
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(tex, &src, &pixels, &pitch) != 0) return false;
    const PixelBlend::Rows from{static_cast<Uint8*>(pixels) + static_cast<ptrdiff_t>(area.y - to.y) * pitch +
                                    static_cast<ptrdiff_t>(area.x - to.x) * 4,
                                pitch, fromOrder};
    const PixelBlend::Rows onto{static_cast<Uint8*>(surface->pixels) + static_cast<ptrdiff_t>(area.y) * surface->pitch +
                                    static_cast<ptrdiff_t>(area.x) * 4,
                                surface->pitch, toOrder};
    const PixelBlend::Tint tint{r, g, b, a};
    if (tint.none())
        PixelBlend::Blend(from, onto, area.w, area.h);
    else
        PixelBlend::BlendTinted(from, onto, area.w, area.h, tint, SDL_ISPIXELFORMAT_ALPHA(surface->format->format));
    SDL_UnlockTexture(tex);
    return true;
}

void SdlRenderer::DrawIndexed(const DrawCommand& c, const ImageEntry& image) {
    const IndexedPicture& picture = *image.indexed;
    const bool part = c.source.w > 0.0f && c.source.h > 0.0f;
    const SDL_Rect src = part ? SDL_Rect{static_cast<int>(c.source.x), static_cast<int>(c.source.y),
                                         static_cast<int>(c.source.w), static_cast<int>(c.source.h)}
                              : SDL_Rect{0, 0, picture.width(), picture.height()};
    const bool inside = src.x >= 0 && src.y >= 0 && src.w > 0 && src.h > 0 && src.x + src.w <= picture.width() &&
                        src.y + src.h <= picture.height();
    if (inside && !IsTurned(c) && !c.radial.active() && !c.flipX && !c.flipY) {
        // Scaled or not, sampled as the nearest stretch of its texture would be (at its own size that
        // is a plain copy), then blitted as the texture would be.
        const SDL_FRect dst = ToPixelRect(c.rect);
        const SDL_Rect full{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                            static_cast<int>(dst.h)};
        if (full.w <= 0 || full.h <= 0) return;
        if (DrawInBands(picture.format(), full, c, image.opaque, [&](const SDL_Rect& window, Uint8* to, int toPitch) {
                picture.Sample(src.x, src.y, src.w, src.h, full.w, full.h, window.x, window.y, window.w, window.h, to,
                               toPitch);
                return true;
            }))
            return;
    }
    // Turned, mirrored or swept: through a texture of it made for this draw only.
    ImageEntry whole = image;
    whole.indexed.reset();
    whole.texture = SDL_CreateTexture(renderer_, picture.format(), SDL_TEXTUREACCESS_STREAMING, picture.width(),
                                      picture.height());
    void* pixels = nullptr;
    int pitch = 0;
    if (whole.texture && SDL_LockTexture(whole.texture, nullptr, &pixels, &pitch) == 0) {
        picture.Expand(static_cast<Uint8*>(pixels), pitch);
        SDL_UnlockTexture(whole.texture);
    } else {
        Log::Warning(std::string("SdlRenderer: cannot make a texture of an indexed picture: ") + SDL_GetError());
        if (whole.texture) SDL_DestroyTexture(whole.texture);
        whole.texture = nullptr;
    }
    DrawImageWith(c, &whole);
    if (!whole.texture) return;
    // Copies made from it go with it: a later texture may reuse its address.
    for (auto p = prepared_.begin(); p != prepared_.end();) {
        if (p->first.source == whole.texture) {
            SDL_DestroyTexture(p->second.texture);
            p = prepared_.erase(p);
        } else {
            ++p;
        }
    }
    SDL_DestroyTexture(whole.texture);
}

void SdlRenderer::DropIdle() {
    DropNotDrawnSince(renders_ - kPreparedIdleRenders - 1, renders_ - kImageIdleRenders - 1);
}

void SdlRenderer::DropNotDrawnSince(int preparedRender, int imageRender) {
    for (auto it = prepared_.begin(); it != prepared_.end();) {
        if (it->second.lastDrawn <= preparedRender) {
            SDL_DestroyTexture(it->second.texture);
            it = prepared_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = images_.begin(); it != images_.end();) {
        // One that could not be read stays, so that it is logged once.
        if ((!it->second.texture && !it->second.indexed) || it->second.lastDrawn > imageRender) {
            ++it;
            continue;
        }
        // Its prepared copies go with it: a later texture may reuse its address.
        SDL_Texture* gone = it->second.texture;
        for (auto p = prepared_.begin(); p != prepared_.end();) {
            if (p->first.source == gone) {
                SDL_DestroyTexture(p->second.texture);
                p = prepared_.erase(p);
            } else {
                ++p;
            }
        }
        if (gone) SDL_DestroyTexture(gone);
        recent_.fill({});
        it = images_.erase(it);
    }
}

void SdlRenderer::LetClosedScreenGo(const DrawList& list) {
    closed_ = false;
    // What the list draws stays, even what it draws under a cover.
    for (const DrawCommand& c : list.commands) {
        if (c.kind == DrawCommand::Kind::Image) {
            const auto image = images_.find(c.image);
            if (image != images_.end()) image->second.lastDrawn = renders_;
        } else if (c.kind == DrawCommand::Kind::Text) {
            const auto text = texts_.find(std::make_pair(c.text, c.fontSize));
            if (text != texts_.end()) text->second.lastDrawn = renders_;
        }
    }
    // Copies of the pictures that stay are left to idle out.
    DropNotDrawnSince(std::numeric_limits<int>::min(), renders_ - 1);
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (it->second.lastDrawn < renders_) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
    // The sampling scratch grows to the widest copy drawn; the next screen grows its own.
    for (auto& [format, entry] : scratch_) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    }
    scratch_.clear();
}

void SdlRenderer::DrawText(const DrawCommand& c) {
    if (c.text.empty() || c.fontSize <= 0) return;
    int w = 0;
    int h = 0;
    SDL_Texture* tex = TextTexture(c.text, c.fontSize, w, h);
    if (!tex) return;
    SDL_SetTextureColorMod(tex, ToByte(c.color.r), ToByte(c.color.g), ToByte(c.color.b));
    SDL_SetTextureAlphaMod(tex, ToByte(c.color.a));
    // The font's line (ascent over descent) is taller than the box of one line at its size: centre
    // it on the box, which centres the ink of Chinese and of capitals.
    const float top = std::round(c.rect.y + (c.rect.h - static_cast<float>(h)) * 0.5f);
    const float left = TextLeft(c, w);
    SDL_FRect dst{left, top, static_cast<float>(w), static_cast<float>(h)};
    if (IsTurned(c)) {
        SDL_FPoint center = Center(c, dst.x, dst.y);
        SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, c.angle, &center, SDL_FLIP_NONE);
    } else if (!BlendOnWindow(tex, SDL_Rect{0, 0, w, h}, dst)) {
        SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
    }
    if (c.underline) {
        SDL_SetRenderDrawColor(renderer_, ToByte(c.color.r), ToByte(c.color.g), ToByte(c.color.b),
                               ToByte(c.color.a));
        float y = top + static_cast<float>(h) - 2.0f;
        SDL_FPoint a = Turn(c, left, y);
        SDL_FPoint b = Turn(c, left + static_cast<float>(w), y);
        SDL_RenderDrawLineF(renderer_, a.x, a.y, b.x, b.y);
    }
}

void SdlRenderer::DrawLine(const DrawCommand& c) {
    SDL_SetRenderDrawColor(renderer_, ToByte(c.color.r), ToByte(c.color.g), ToByte(c.color.b),
                           ToByte(c.color.a));
    float x0 = c.rect.x;
    float y0 = c.rect.y;
    float x1 = c.rect.x + c.rect.w;
    float y1 = c.rect.y + c.rect.h;
    int passes = std::max(1, static_cast<int>(std::lround(c.width)));
    float len = std::hypot(x1 - x0, y1 - y0);
    float nx = len > 0.0f ? -(y1 - y0) / len : 0.0f;
    float ny = len > 0.0f ? (x1 - x0) / len : 1.0f;
    for (int i = 0; i < passes; ++i) {
        float o = static_cast<float>(i) - static_cast<float>(passes - 1) * 0.5f;
        SDL_RenderDrawLineF(renderer_, x0 + nx * o, y0 + ny * o, x1 + nx * o, y1 + ny * o);
    }
}

void SdlRenderer::DrawPicture(const DrawCommand& c) {
    SDL_Texture* tex = c.picture ? Picture(c.picture) : nullptr;
    if (!tex) return;
    SDL_SetTextureColorMod(tex, ToByte(c.color.r), ToByte(c.color.g), ToByte(c.color.b));
    SDL_SetTextureAlphaMod(tex, ToByte(c.color.a));
    SDL_FRect dst = ToFRect(c.rect);
    SDL_FPoint center = Center(c, dst.x, dst.y);
    SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, c.angle, &center, SDL_FLIP_NONE);
}

SDL_Texture* SdlRenderer::Picture(const std::shared_ptr<const RenderTexture>& rt) {
    PictureEntry& entry = pictures_[rt.get()];
    if (entry.texture && entry.version == rt->version() && entry.owner.lock() == rt) return entry.texture;
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    entry = PictureEntry{rt, rt->version(), nullptr};
    const int w = rt->width();
    const int h = rt->height();
    SDL_Texture* target =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target) {
        Log::Warning(std::string("SdlRenderer: cannot make a picture target: ") + SDL_GetError());
        return nullptr;
    }
    // Draw its list into the target, read the pixels back, then run them through its effects.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
    std::vector<Uint8> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    SDL_SetRenderTarget(renderer_, target);
    ++nesting_;
    Render(rt->contents());
    --nesting_;
    const bool read =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) == 0;
    SDL_SetRenderTarget(renderer_, previous);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    SDL_DestroyTexture(target);
    if (!read) {
        Log::Warning(std::string("SdlRenderer: cannot read a picture back: ") + SDL_GetError());
        return nullptr;
    }
    for (const auto& pass : rt->passes()) {
        if (pass && pass->effect() == Shader::Effect::Blur) BoxBlur::Apply(pixels, w, h, pass->radius());
    }
    SDL_Texture* out = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!out) return nullptr;
    SDL_UpdateTexture(out, nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(out, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(
        out, rt->filterMode == RenderTexture::Filter::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    entry.texture = out;
    return out;
}

void SdlRenderer::DropGonePictures() {
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        if (it->second.owner.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = pictures_.erase(it);
        } else {
            ++it;
        }
    }
}

SDL_Texture* SdlRenderer::Image(const std::string& path) {
    return ImageFor(path).texture;
}

SdlRenderer::ImageEntry* SdlRenderer::Loaded(const std::string& path) {
    // A frame draws from a few pictures in runs: the last ones found are tried first.
    for (const auto& [key, entry] : recent_) {
        if (key != nullptr && *key == path) return entry;
    }
    auto it = images_.find(path);
    if (it == images_.end()) return nullptr;
    recent_[nextRecent_] = {&it->first, &it->second};
    nextRecent_ = (nextRecent_ + 1) % recent_.size();
    return &it->second;
}

SdlRenderer::ImageEntry& SdlRenderer::ImageFor(const std::string& path) {
    if (ImageEntry* found = Loaded(path)) {
        found->lastDrawn = renders_;
        return *found;
    }
    ImageEntry entry;
    entry.lastDrawn = renders_;
    // The decoded pixels go once the texture holds them.
    SDL_Texture* ready = ReadyTexture(path);
    if (SDL_Surface* surface = IMG_Load(path.c_str())) {
        entry.opaque = Opaque(surface);
        if (software_ && entry.opaque) entry.indexed = Indexed(surface);
        bool spent = false;
        if (software_ && !entry.indexed) entry.texture = StreamingTexture(surface, std::exchange(ready, nullptr), spent);
        if (!entry.texture && !entry.indexed && !spent) entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
    }
    if (ready) SDL_DestroyTexture(ready);
    const bool loaded = entry.texture || entry.indexed;
    if (!loaded) Log::Warning("SdlRenderer: cannot load image " + path + ": " + IMG_GetError());
    if (loaded) ++imagesLoaded_;
    return images_[path] = std::move(entry);
}

Uint32 SdlRenderer::StreamingFormat(SDL_Surface* surface) const {
    // The format SDL would pick for it: its own when the renderer takes it as it is, else the first
    // the renderer has with alpha, or without, as the picture has it.
    const SDL_PixelFormat* f = surface->format;
    if (f->palette != nullptr || SDL_HasColorKey(surface) == SDL_TRUE) return SDL_PIXELFORMAT_UNKNOWN;
    return StreamingFormatFor(f->format);
}

Uint32 SdlRenderer::StreamingFormatFor(Uint32 pixelFormat) const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || info.num_texture_formats == 0) return SDL_PIXELFORMAT_UNKNOWN;
    const Uint32* formats = info.texture_formats;
    const Uint32* end = formats + info.num_texture_formats;
    Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
    if (std::find(formats, end, pixelFormat) != end) {
        format = pixelFormat;
    } else {
        int bpp = 0;
        Uint32 r = 0, g = 0, b = 0, a = 0;
        SDL_PixelFormatEnumToMasks(pixelFormat, &bpp, &r, &g, &b, &a);
        const bool alpha = a != 0;
        const Uint32* pick = std::find_if(formats, end, [alpha](Uint32 k) {
            return !SDL_ISPIXELFORMAT_FOURCC(k) && SDL_ISPIXELFORMAT_ALPHA(k) == alpha;
        });
        format = pick != end ? *pick : formats[0];
    }
    return SDL_BYTESPERPIXEL(format) == 4 ? format : static_cast<Uint32>(SDL_PIXELFORMAT_UNKNOWN);
}

std::shared_ptr<const IndexedPicture> SdlRenderer::Indexed(SDL_Surface* surface) const {
    if (static_cast<long>(surface->w) * surface->h < kIndexedMinPixels) return nullptr;
    // Drawn only as its texture would be drawn with nearest sampling.
    const char* quality = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY);
    if (quality != nullptr && SDL_strcmp(quality, "0") != 0 && SDL_strcasecmp(quality, "nearest") != 0) return nullptr;
    const Uint32 format = StreamingFormat(surface);
    if (format == SDL_PIXELFORMAT_UNKNOWN) return nullptr;
    const SDL_PixelFormat* f = surface->format;
    if (f->format == format) return IndexedPicture::From(surface->pixels, surface->pitch, surface->w, surface->h, format);
    // Converted a row at a time, so that no second copy of the whole picture is made.
    std::vector<Uint32> row(static_cast<size_t>(surface->w));
    return IndexedPicture::From(surface->w, surface->h, format, [&](int y) -> const std::uint32_t* {
        const Uint8* from = static_cast<const Uint8*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
        if (SDL_ConvertPixels(surface->w, 1, f->format, from, surface->pitch, format, row.data(), surface->w * 4) != 0)
            return nullptr;
        return row.data();
    });
}

SDL_Texture* SdlRenderer::ReadyTexture(const std::string& path) {
    if (!software_) return nullptr;
    // Only pictures with alpha: opaque ones may be held as an index instead.
    const std::optional<PngHeader> header = PngHeader::Read(path);
    if (!header || !header->alpha || header->palette) return nullptr;
    if (static_cast<long>(header->width) * header->height * 4 < kReadyTextureMinBytes) return nullptr;
    // SDL_image decodes every such file to 8-bit RGBA.
    const Uint32 format = StreamingFormatFor(SDL_PIXELFORMAT_RGBA32);
    if (format == SDL_PIXELFORMAT_UNKNOWN) return nullptr;
    SDL_Texture* tex = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, header->width, header->height);
    if (!tex) return nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(tex, nullptr, &pixels, &pitch) != 0) {
        SDL_DestroyTexture(tex);
        return nullptr;
    }
    // SDL cleared it, which brought all of its pages in; they come back as they are written.
    FreedMemory::GiveBackSpent(pixels, static_cast<std::size_t>(header->height) * static_cast<std::size_t>(pitch));
    SDL_UnlockTexture(tex);
    return tex;
}

SDL_Texture* SdlRenderer::StreamingTexture(SDL_Surface* surface, SDL_Texture* ready, bool& spent) {
    const Uint32 format = StreamingFormat(surface);
    Uint32 readyFormat = SDL_PIXELFORMAT_UNKNOWN;
    int w = 0, h = 0;
    if (ready && (SDL_QueryTexture(ready, &readyFormat, nullptr, &w, &h) != 0 || readyFormat != format ||
                  w != surface->w || h != surface->h)) {
        SDL_DestroyTexture(ready);
        ready = nullptr;
    }
    if (format == SDL_PIXELFORMAT_UNKNOWN) return nullptr;
    const SDL_PixelFormat* f = surface->format;
    SDL_Texture* tex =
        ready ? ready : SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
    if (!tex) return nullptr;
    // Converted straight into the texture's own pixels, a band of rows at a time; the decoded rows
    // behind go back to the system, so that the picture is not held twice.
    void* pixels = nullptr;
    int pitch = 0;
    bool filled = SDL_LockTexture(tex, nullptr, &pixels, &pitch) == 0;
    spent = filled;
    const Uint8* from = static_cast<const Uint8*>(surface->pixels);
    for (int y = 0; filled && y < surface->h; y += kConvertBandRows) {
        const int rows = std::min(kConvertBandRows, surface->h - y);
        const std::size_t done = static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->pitch);
        filled = SDL_ConvertPixels(surface->w, rows, f->format, from + done, surface->pitch, format,
                                   static_cast<Uint8*>(pixels) + static_cast<std::size_t>(y) * pitch, pitch) == 0;
        FreedMemory::GiveBackSpent(from, done + static_cast<std::size_t>(rows) * static_cast<std::size_t>(surface->pitch));
    }
    if (pixels) SDL_UnlockTexture(tex);
    if (!filled) {
        SDL_DestroyTexture(tex);
        return nullptr;
    }
    if (f->Amask != 0) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    return tex;
}

TTF_Font* SdlRenderer::Font(int size) {
    // One face serves every size: texts are drawn once each into their own texture, so moving it
    // from size to size costs little, and each open face held its own tables.
    if (fontPath_.empty() || fontFailed_) return nullptr;
    if (font_ == nullptr) {
        font_ = TTF_OpenFontIndex(fontPath_.c_str(), size, 0);
        if (font_ == nullptr) {
            fontFailed_ = true;
            Log::Warning("SdlRenderer: cannot open font " + fontPath_ + ": " + TTF_GetError());
            return nullptr;
        }
        // Light hinting keeps the font's own advances, placed at fractions of a pixel: text prints as
        // wide as TextLayout lays it out, at every size.
        TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
        fontSize_ = size;
    }
    if (fontSize_ != size) {
        if (TTF_SetFontSize(font_, size) != 0) {
            Log::Warning("SdlRenderer: cannot set font size " + std::to_string(size) + ": " + TTF_GetError());
            return nullptr;
        }
        fontSize_ = size;
    }
    return font_;
}

int SdlRenderer::PrintedWidth(const std::string& text, int size) {
    TTF_Font* font = Font(size);
    int w = 0;
    if (!font || TTF_SizeUTF8(font, text.c_str(), &w, nullptr) != 0) return 0;
    return w;
}

SDL_Texture* SdlRenderer::TextTexture(const std::string& text, int size, int& w, int& h) {
    auto key = std::make_pair(text, size);
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        it->second.lastDrawn = renders_;
        w = it->second.w;
        h = it->second.h;
        return it->second.texture;
    }
    TTF_Font* font = Font(size);
    if (!font) return nullptr;
    if (texts_.size() >= kMaxCachedTexts) {
        for (auto& [k, entry] : texts_) {
            if (entry.texture) SDL_DestroyTexture(entry.texture);
        }
        texts_.clear();
    }
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    TextEntry entry;
    entry.lastDrawn = renders_;
    if (surface) {
        // On the software renderer one that can be read, for BlendOnWindow.
        bool spent = false;
        if (software_) entry.texture = StreamingTexture(surface, nullptr, spent);
        if (!entry.texture && !spent) entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        entry.w = surface->w;
        entry.h = surface->h;
        SDL_FreeSurface(surface);
        if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    }
    texts_[key] = entry;
    w = entry.w;
    h = entry.h;
    return entry.texture;
}

SDL_Surface* SdlRenderer::ReadPixels() const {
    int w = 0;
    int h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) !=
        0) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

bool SdlRenderer::SavePng(const std::string& path) const {
    SDL_Surface* surface = ReadPixels();
    if (!surface) {
        Log::Error(std::string("SdlRenderer: cannot read pixels: ") + SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::Error("SdlRenderer: cannot write " + path + ": " + IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
