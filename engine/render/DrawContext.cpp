/*
 * Turns what one camera's renderers draw into a sorted run of commands inside a shared list. Add
 * and AddCopy write commands from the starting place on and note an order key for each at the same
 * index; Finish then works out the order from the keys alone and moves the commands once. Key
 * storage is shared between contexts by nesting level, so contexts have to be closed in the
 * reverse order of their opening. The placing methods map local rectangles through the transform
 * and the camera to pixels with y down.
 */
#include "engine/render/DrawContext.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

// The order keys of the commands a context adds, kept from one frame to the next. Contexts nest (a
// camera drawn into its texture while another draws), so there is one per level.
struct DrawContext::Scratch {
    // Key i belongs to the command at start_ + i, so both have to be added together.
    std::vector<Key> keys;
    std::vector<std::uint32_t> order;
    // The last few lists of keys sorted at this level (one per camera drawn here) with their order:
    // a frame that adds the same keys again takes the order it had.
    struct Sorted {
        std::vector<Key> keys;
        std::vector<std::uint32_t> order;
    };
    std::vector<Sorted> sorted;
    std::size_t nextSorted = 0;
};

namespace {
constexpr std::size_t kSortedKept = 4;
}  // namespace

namespace {
// Held by pointer so that a Scratch stays where it is when a nested context makes the outer vector
// grow; open contexts keep raw pointers to theirs. The vector itself is never destroyed.
std::vector<std::unique_ptr<DrawContext::Scratch>>& Scratches() {
    static auto* all = new std::vector<std::unique_ptr<DrawContext::Scratch>>();
    return *all;
}
// Number of contexts open now, and so the level the next one takes. It is a plain counter, so
// contexts have to be opened and closed on one thread.
std::size_t g_open = 0;
}  // namespace

DrawContext::DrawContext(DrawList& list, CameraProjection projection, int width, int height)
    : DrawContext(list, list.commands.size(), projection, width, height) {}

DrawContext::DrawContext(DrawList& list, std::size_t at, CameraProjection projection, int width, int height)
    : list_(list), projection_(projection), width_(width), height_(height),
      start_(std::min(at, list.commands.size())) {
    // The projection is made to answer in pixels of this target, whatever screen size it came
    // with.
    projection_.screenSize = Vector2(static_cast<float>(width), static_cast<float>(height));
    auto& all = Scratches();
    if (all.size() <= g_open) all.push_back(std::make_unique<Scratch>());
    // The outermost context takes level 0 and one opened inside it level 1. Only the keys are
    // cleared; the remembered orders stay for the next frame.
    scratch_ = all[g_open++].get();
    scratch_->keys.clear();
}

DrawContext::~DrawContext() {
    --g_open;
}

Vector2 DrawContext::ToPixels(Vector3 world) const {
    Vector2 s = projection_.WorldToScreenPoint(world);
    // The projection counts y from the bottom: in a target 720 high, 100 from the bottom becomes
    // 620 from the top.
    return Vector2(s.x, static_cast<float>(height_) - s.y);
}

DrawRect DrawContext::ToPixels(const Transform& t, const Rect& local) const {
    // All four corners are needed because under a rotation any of them can be the outermost; a 10
    // by 10 square turned by 45 degrees gets a box about 14.1 wide.
    Vector2 a = ToPixels(t.TransformPoint(Vector3(local.xMin(), local.yMin(), 0)));
    Vector2 b = ToPixels(t.TransformPoint(Vector3(local.xMax(), local.yMax(), 0)));
    Vector2 c = ToPixels(t.TransformPoint(Vector3(local.xMin(), local.yMax(), 0)));
    Vector2 d = ToPixels(t.TransformPoint(Vector3(local.xMax(), local.yMin(), 0)));
    float x0 = std::min({a.x, b.x, c.x, d.x});
    float x1 = std::max({a.x, b.x, c.x, d.x});
    float y0 = std::min({a.y, b.y, c.y, d.y});
    float y1 = std::max({a.y, b.y, c.y, d.y});
    return DrawRect{x0, y0, x1 - x0, y1 - y0};
}

namespace {
// Turns `p` about `c` by `deg` degrees clockwise on a y-down screen.
Vector2 TurnAbout(Vector2 p, Vector2 c, float deg) {
    const double r = static_cast<double>(deg) * std::numbers::pi / 180.0;
    const double cs = std::cos(r), sn = std::sin(r);
    const double dx = p.x - c.x, dy = p.y - c.y;
    return Vector2(static_cast<float>(c.x + dx * cs - dy * sn), static_cast<float>(c.y + dx * sn + dy * cs));
}
bool Turned(float deg) {
    // Whole turns such as 360 or -720 count as unturned, which spares the trigonometry and its
    // rounding.
    return std::fmod(deg, 360.0f) != 0.0f;
}
}  // namespace

Vector2 DrawContext::Placement::Unturn(Vector2 px) const {
    return Turned(angle) ? TurnAbout(px, pivot, -angle) : px;
}

Vector2 DrawContext::Placement::Turn(Vector2 px) const {
    return Turned(angle) ? TurnAbout(px, pivot, angle) : px;
}

bool DrawContext::Placement::Contains(Vector2 px) const {
    Vector2 p = Unturn(px);
    return rect.Contains(p.x, p.y);
}

DrawContext::Placement DrawContext::Place(const Transform& t, const Rect& local) const {
    Placement out;
    // World rotation is counter-clockwise with y up, while the screen angle is clockwise, hence
    // the sign.
    out.angle = -t.eulerZ();
    out.pivot = ToPixels(t.TransformPoint(Vector3(0, 0, 0)));
    if (!Turned(out.angle)) {
        out.rect = ToPixels(t, local);
        return out;
    }
    Vector2 corners[4] = {
        ToPixels(t.TransformPoint(Vector3(local.xMin(), local.yMin(), 0))),
        ToPixels(t.TransformPoint(Vector3(local.xMax(), local.yMax(), 0))),
        ToPixels(t.TransformPoint(Vector3(local.xMin(), local.yMax(), 0))),
        ToPixels(t.TransformPoint(Vector3(local.xMax(), local.yMin(), 0))),
    };
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (int i = 0; i < 4; ++i) {
        // Turning the corners back leaves an upright rectangle; the minimum and maximum still sort
        // out corners swapped by a negative scale.
        Vector2 p = out.Unturn(corners[i]);
        x0 = i == 0 ? p.x : std::min(x0, p.x);
        x1 = i == 0 ? p.x : std::max(x1, p.x);
        y0 = i == 0 ? p.y : std::min(y0, p.y);
        y1 = i == 0 ? p.y : std::max(y1, p.y);
    }
    out.rect = DrawRect{x0, y0, x1 - x0, y1 - y0};
    return out;
}

std::string DrawContext::PathOf(const GameObject& go) {
    return go.path();
}

// The reset also lets go of a picture held by the old command, so nothing of the earlier frame
// shows through.
DrawCommand& DrawContext::Reuse(DrawList& list, std::size_t at) {
    if (at >= list.commands.size()) return list.commands.emplace_back();
    DrawCommand& c = list.commands[at];
    // Moved out and back so that the strings keep what they hold allocated.
    std::string object = std::move(c.object), sprite = std::move(c.sprite), image = std::move(c.image),
                text = std::move(c.text);
    c = DrawCommand{};
    object.clear();
    sprite.clear();
    image.clear();
    text.clear();
    c.object = std::move(object);
    c.sprite = std::move(sprite);
    c.image = std::move(image);
    c.text = std::move(text);
    return c;
}

// The returned reference should be used before the next Add, which may grow the list and move its
// commands.
DrawCommand& DrawContext::Add(const GameObject& owner, Key key, const DrawRect* clip) {
    DrawCommand& c = Reuse(list_, start_ + count_);
    ++count_;
    scratch_->keys.push_back(key);
    Own(c, owner, clip);
    return c;
}

DrawCommand& DrawContext::AddCopy(const GameObject& owner, const DrawCommand& from, Key key,
                                  const DrawRect* clip) {
    DrawCommand& c = Reuse(list_, start_ + count_);
    ++count_;
    scratch_->keys.push_back(key);
    // The assignment replaces the whole command, so owner and clip have to be set after it. With a
    // null clip the copied one stays in force.
    c = from;
    Own(c, owner, clip);
    return c;
}

void DrawContext::Own(DrawCommand& c, const GameObject& owner, const DrawRect* clip) {
    c.object.assign(owner.path());
    if (clip) {
        c.clipped = true;
        c.clip = *clip;
    }
}

std::size_t DrawContext::Finish() {
    const std::vector<Key>& keys = scratch_->keys;
    // Render queue is compared before widget depth: within one panel, queue 2000 at depth 9 comes
    // before queue 3000 at depth 0. The index decides last, which keeps equal keys in adding
    // order.
    const auto before = [&keys](std::uint32_t a, std::uint32_t b) {
        const Key& ka = keys[a];
        const Key& kb = keys[b];
        if (ka.sortingOrder != kb.sortingOrder) return ka.sortingOrder < kb.sortingOrder;
        if (ka.panelDepth != kb.panelDepth) return ka.panelDepth < kb.panelDepth;
        if (ka.renderQueue != kb.renderQueue) return ka.renderQueue < kb.renderQueue;
        if (ka.widgetDepth != kb.widgetDepth) return ka.widgetDepth < kb.widgetDepth;
        return a < b;
    };
    std::vector<std::uint32_t>& order = scratch_->order;
    order.resize(count_);
    for (std::size_t i = 0; i < count_; ++i) order[i] = static_cast<std::uint32_t>(i);
    // A list already in order is not sorted again, nor one whose keys were sorted before.
    if (!std::is_sorted(order.begin(), order.end(), before)) {
        std::vector<Scratch::Sorted>& sorted = scratch_->sorted;
        // The whole key lists are compared, so a match gives exactly the order that sorting would.
        const auto same = std::find_if(sorted.begin(), sorted.end(),
                                       [&keys](const Scratch::Sorted& s) { return s.keys == keys; });
        if (same != sorted.end()) {
            order = same->order;
        } else {
            // Keys and indices together order the commands wholly, so the sort has one outcome.
            std::sort(order.begin(), order.end(), before);
            if (sorted.size() < kSortedKept) sorted.emplace_back();
            // While the store grows this picks the entry just added; once it holds four, the
            // counter wraps and the oldest is overwritten.
            Scratch::Sorted& kept = sorted[scratch_->nextSorted++ % sorted.size()];
            kept.keys = keys;
            kept.order = order;
        }
        // Commands moved round each cycle of the order: place j takes the command at order[j].
        DrawCommand* at = list_.commands.data() + start_;
        // With order {2, 0, 1}, command 0 is held aside, place 0 takes command 2, place 2 takes
        // command 1, and place 1 gets the held one. Finished places are marked order[j] = j, so
        // each cycle runs once. This uses up the order, which is why the copy to keep is taken
        // before.
        for (std::uint32_t i = 0; i < count_; ++i) {
            if (order[i] == i) continue;
            DrawCommand held = std::move(at[i]);
            std::uint32_t j = i;
            for (;;) {
                const std::uint32_t k = order[j];
                order[j] = j;
                if (k == i) {
                    at[j] = std::move(held);
                    break;
                }
                at[j] = std::move(at[k]);
                j = k;
            }
        }
    }
    const std::size_t end = start_ + count_;
    // The context starts over: a later Add would write from start_ again, over the sorted
    // commands.
    count_ = 0;
    scratch_->keys.clear();
    return end;
}

}  // namespace engine
