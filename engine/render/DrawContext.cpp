#include "engine/render/DrawContext.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

DrawContext::DrawContext(DrawList& list, CameraProjection projection, int width, int height)
    : list_(list), projection_(projection), width_(width), height_(height) {
    projection_.screenSize = Vector2(static_cast<float>(width), static_cast<float>(height));
}

Vector2 DrawContext::ToPixels(Vector3 world) const {
    Vector2 s = projection_.WorldToScreenPoint(world);
    return Vector2(s.x, static_cast<float>(height_) - s.y);
}

DrawRect DrawContext::ToPixels(const Transform& t, const Rect& local) const {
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
    std::string path = go.name();
    for (Transform* p = go.transform()->parent(); p != nullptr; p = p->parent()) {
        path = p->gameObject()->name() + "/" + path;
    }
    return path;
}

void DrawContext::Emit(const GameObject& owner, DrawCommand command, Key key, const DrawRect* clip) {
    command.object = PathOf(owner);
    if (clip) {
        command.clipped = true;
        command.clip = *clip;
    }
    items_.push_back(Item{std::move(command), key, items_.size()});
}

void DrawContext::Finish() {
    const auto before = [](const Item& a, const Item& b) {
        if (a.key.sortingOrder != b.key.sortingOrder) return a.key.sortingOrder < b.key.sortingOrder;
        if (a.key.panelDepth != b.key.panelDepth) return a.key.panelDepth < b.key.panelDepth;
        if (a.key.renderQueue != b.key.renderQueue) return a.key.renderQueue < b.key.renderQueue;
        if (a.key.widgetDepth != b.key.widgetDepth) return a.key.widgetDepth < b.key.widgetDepth;
        return a.seq < b.seq;
    };
    // A list already in order is not sorted again.
    if (!std::is_sorted(items_.begin(), items_.end(), before))
        std::stable_sort(items_.begin(), items_.end(), before);
    list_.commands.reserve(list_.commands.size() + items_.size());
    for (Item& item : items_) list_.commands.push_back(std::move(item.command));
    items_.clear();
}

}  // namespace engine
