#include "engine/render/DrawContext.h"

#include <algorithm>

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
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.key.sortingOrder != b.key.sortingOrder) return a.key.sortingOrder < b.key.sortingOrder;
        if (a.key.panelDepth != b.key.panelDepth) return a.key.panelDepth < b.key.panelDepth;
        if (a.key.widgetDepth != b.key.widgetDepth) return a.key.widgetDepth < b.key.widgetDepth;
        return a.seq < b.seq;
    });
    for (Item& item : items_) list_.commands.push_back(std::move(item.command));
    items_.clear();
}

}  // namespace engine
