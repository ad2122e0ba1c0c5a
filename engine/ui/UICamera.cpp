/*
 * Turns one pointer, the first touch or the left mouse button, into hover, select, press, drag and
 * click calls on scene objects. Each frame one camera's Update runs ProcessFrame, which asks
 * Raycast for the object under the pointer and compares it with the shared State to decide what to
 * send. Raycast walks the cameras from the top down and Collect picks the winning widget in each.
 * Events leave through Send, which offers them to an object's components; drags also go to an
 * enclosing scroll view. Handlers run in the middle of ProcessFrame, so State is written before
 * them or read again after them.
 */
#include "engine/ui/UICamera.h"

#include <algorithm>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneOrderedList.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIEventReceiver.h"
#include "engine/ui/UIInputGate.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"

namespace engine {

namespace {

// One pointer's state, shared by all UI cameras and kept between frames. `pressed` is set on the
// down frame and cleared on the up frame; `hovered` does not change while something is pressed.
struct State {
    Ref<GameObject> hovered;
    Ref<GameObject> selected;
    Ref<GameObject> pressed;
    bool dragging = false;
    // Latched after the first DragOut, so one press sends it at most once even if the pointer goes
    // back and leaves again.
    bool draggedOut = false;
    bool overUI = false;
    Vector2 pressPos;
    // The pointer position of the previous frame; drag deltas are measured from it, while the drag
    // threshold is measured from pressPos.
    Vector2 lastPos;
    float threshold = 8.0f;
};

// Created on first use and never deleted, so no Ref in it is destroyed at program exit.
State& S() {
    static State* s = new State();
    return *s;
}

// A null `go` means nothing was hit, and then key and seq carry no meaning.
struct Hit {
    GameObject* go = nullptr;
    DrawContext::Key key;
    size_t seq = 0;
};

// Compares sorting order, then panel depth, then widget depth, and the first difference decides.
// With equal sorting order, panel 5 widget 1 beats panel 4 widget 99. On a full tie the later
// widget in scene order wins.
bool Above(const Hit& a, const Hit& b) {
    if (a.key.sortingOrder != b.key.sortingOrder) return a.key.sortingOrder > b.key.sortingOrder;
    if (a.key.panelDepth != b.key.panelDepth) return a.key.panelDepth > b.key.panelDepth;
    if (a.key.widgetDepth != b.key.widgetDepth) return a.key.widgetDepth > b.key.widgetDepth;
    return a.seq > b.seq;
}

using Widgets = SceneOrderedList<UIWidget>;

// The topmost hit area under `px` among the widgets one camera draws; `seq` is the scene order.
Hit Collect(const Camera& cam, int mask, const DrawContext& ctx, Vector2 px) {
    Hit best;
    size_t seq = 0;
    for (const Widgets::Entry& entry : Widgets::Of().InOrder()) {
        UIWidget* w = entry.item;
        GameObject* go = w->gameObject();
        // Counted before any filter, so seq is the widget's place in the whole scene list, not
        // among the candidates.
        ++seq;
        if (!w->enabled() || !w->hitArea) continue;
        // The mask holds one bit per layer: layer 5 is tested with 1 << 5 = 32. The default mask
        // of -1 has every bit set and refuses no layer.
        if (!cam.DrawsLayer(go->layer()) || (mask & (1 << go->layer())) == 0 || !Widgets::Reached(*go))
            continue;
        DrawContext::Key key;
        DrawRect clip;
        bool clipped = false;
        if (!w->PanelPlacement(ctx, key, clip, clipped)) continue;
        // Parts cut away by the panel cannot be hit, so the pointer falls through to whatever lies
        // below.
        if (clipped && !clip.Contains(px.x, px.y)) continue;
        // The same turned rectangle the widget is drawn in.
        if (!ctx.Place(*w->transform(), w->localRect()).Contains(px)) continue;
        Hit h{go, key, seq};
        if (!best.go || Above(h, best)) best = h;
    }
    return best;
}

// Offers the event to the components in turn. Life is checked before each call because a handler
// may kill the object, and the remaining components then get nothing. A null or dead object is
// ignored, so callers need not test for it.
template <class F>
void Send(GameObject* go, F&& f) {
    if (!go || !go->alive()) return;
    for (Component* c : go->components()) {
        if (!go->alive()) return;
        f(c);
    }
}

void Hover(GameObject* go, bool over) {
    Send(go, [&](Component* c) {
        // UIEventReceiver does not derive from Component, so only a dynamic_cast can get from one
        // to the other. Receiver and listener are tested separately and both are served.
        if (auto* r = dynamic_cast<UIEventReceiver*>(c)) r->OnUIHover(over);
        if (auto* l = dynamic_cast<UIEventListener*>(c); l && l->onHover) l->onHover(go, over);
    });
}

void Press(GameObject* go, bool down) {
    Send(go, [&](Component* c) {
        if (auto* r = dynamic_cast<UIEventReceiver*>(c)) r->OnUIPress(down);
        if (auto* l = dynamic_cast<UIEventListener*>(c); l && l->onPress) l->onPress(go, down);
    });
}

void Select(GameObject* go, bool on) {
    Send(go, [&](Component* c) {
        if (auto* r = dynamic_cast<UIEventReceiver*>(c)) r->OnUISelect(on);
        if (auto* l = dynamic_cast<UIEventListener*>(c); l && l->onSelect) l->onSelect(go, on);
    });
}

void Click(GameObject* go) {
    Send(go, [&](Component* c) {
        if (auto* r = dynamic_cast<UIEventReceiver*>(c)) r->OnUIClick();
        if (auto* l = dynamic_cast<UIEventListener*>(c); l && l->onClick) l->onClick(go);
    });
}

// Drags also reach the scroll view the object sits in.
UIScrollView* ScrollViewAbove(GameObject* go) {
    if (!go || !go->alive()) return nullptr;
    if (go->GetComponent<UIScrollView>()) return nullptr;  // it gets the event directly
    Transform* p = go->transform()->parent();
    return p ? p->gameObject()->GetComponentInParent<UIScrollView>() : nullptr;
}

void DragStart(GameObject* go) {
    // Looked up before Send: if a handler kills the object, the same lookup afterwards would
    // return nullptr and the scroll view would miss the event.
    UIScrollView* sv = ScrollViewAbove(go);
    Send(go, [&](Component* c) {
        if (auto* r = dynamic_cast<UIEventReceiver*>(c)) r->OnUIDragStart();
        if (auto* l = dynamic_cast<UIEventListener*>(c); l && l->onDragStart) l->onDragStart(go);
    });
    if (sv) sv->OnUIDragStart();
}

void Drag(GameObject* go, Vector2 delta) {
    UIScrollView* sv = ScrollViewAbove(go);
    Send(go, [&](Component* c) {
        if (auto* r = dynamic_cast<UIEventReceiver*>(c)) r->OnUIDrag(delta);
        if (auto* l = dynamic_cast<UIEventListener*>(c); l && l->onDrag) l->onDrag(go, delta);
    });
    if (sv) sv->OnUIDrag(delta);
}

// Only listeners hear of this; receivers have no such method and the scroll view is not told.
void DragOut(GameObject* go) {
    Send(go, [&](Component* c) {
        if (auto* l = dynamic_cast<UIEventListener*>(c); l && l->onDragOut) l->onDragOut(go);
    });
}

void DragEnd(GameObject* go) {
    UIScrollView* sv = ScrollViewAbove(go);
    Send(go, [&](Component* c) {
        if (auto* r = dynamic_cast<UIEventReceiver*>(c)) r->OnUIDragEnd();
        if (auto* l = dynamic_cast<UIEventListener*>(c); l && l->onDragEnd) l->onDragEnd(go);
    });
    if (sv) sv->OnUIDragEnd();
}

// Keeps scene order and leaves out cameras without a Camera component, which is why callers use
// GetComponent<Camera>() without a null check.
std::vector<UICamera*> AllUICameras() {
    std::vector<UICamera*> found;
    for (const auto& entry : SceneOrderedList<UICamera>::Of().InOrder()) {
        UICamera* c = entry.item;
        if (c->isActiveAndEnabled() && c->GetComponent<Camera>()) found.push_back(c);
    }
    return found;
}

// Higher camera depth first: what is drawn last is hit first.
std::vector<UICamera*> CamerasTopFirst() {
    std::vector<UICamera*> cams = AllUICameras();
    // The sort must be stable so that equal depths stay in scene order: depths 1, 0, 1 give first,
    // third, second.
    std::stable_sort(cams.begin(), cams.end(), [](UICamera* a, UICamera* b) {
        return a->GetComponent<Camera>()->depth > b->GetComponent<Camera>()->depth;
    });
    return cams;
}

}  // namespace

GameObject* UICamera::hoveredObject() {
    return S().hovered.get();
}
GameObject* UICamera::selectedObject() {
    return S().selected.get();
}
void UICamera::SetSelectedObject(GameObject* go) {
    GameObject* old = S().selected.get();
    if (old == go) return;
    // Stored before any handler runs, so a handler that reads selectedObject() sees the new
    // object. The old object is told before the new one; a null `go` only clears.
    S().selected = go;
    if (old) Select(old, false);
    if (go) Select(go, true);
}
bool UICamera::isOverUI() {
    return S().overUI;
}

GameObject* UICamera::Raycast(Vector2 screen) {
    for (UICamera* uc : CamerasTopFirst()) {
        Camera* cam = uc->GetComponent<Camera>();
        Vector2 size = cam->pixelSize();
        // The context needs a list to write to; here it serves only for placement and is dropped.
        DrawList scratch;
        DrawContext ctx(scratch, cam->projection(), static_cast<int>(size.x), static_cast<int>(size.y));
        // Screen points count up from the bottom, context pixels down from the top: at height 720,
        // y 700 becomes 20.
        Vector2 px(screen.x, size.y - screen.y);
        const Hit best = Collect(*cam, uc->eventReceiverMask, ctx, px);
        // The first camera with a hit ends the search, however high the depths of widgets under
        // later cameras.
        if (best.go) return best.go;
    }
    return nullptr;
}

bool UICamera::ScreenPointOf(const UIWidget& widget, Vector2& screen) {
    const GameObject& go = *widget.gameObject();
    for (UICamera* uc : CamerasTopFirst()) {
        Camera* cam = uc->GetComponent<Camera>();
        if (!cam->DrawsLayer(go.layer())) continue;
        Vector2 size = cam->pixelSize();
        DrawList scratch;
        DrawContext ctx(scratch, cam->projection(), static_cast<int>(size.x), static_cast<int>(size.y));
        DrawContext::Key key;
        DrawRect clip;
        bool clipped = false;
        // The first camera that draws the layer decides; a refusal here does not move on to the
        // next one.
        if (!widget.PanelPlacement(ctx, key, clip, clipped)) return false;
        DrawContext::Placement placed = ctx.Place(*widget.transform(), widget.localRect());
        // `rect` is the box before turning, so its centre has to be turned to land on the drawn
        // widget.
        Vector2 px =
            placed.Turn(Vector2(placed.rect.x + placed.rect.w / 2, placed.rect.y + placed.rect.h / 2));
        if (clipped && !clip.Contains(px.x, px.y)) {
            // The middle of what the clip leaves of the widget's box.
            DrawRect box = ctx.ToPixels(*widget.transform(), widget.localRect());
            // Overlap of box and clip: a box from 0 to 100 and a clip from 60 to 200 leave 60 to
            // 100, so the point is at 80. Without overlap the result is false and `screen` is left
            // untouched.
            float x0 = std::max(box.x, clip.x);
            float y0 = std::max(box.y, clip.y);
            float x1 = std::min(box.x + box.w, clip.x + clip.w);
            float y1 = std::min(box.y + box.h, clip.y + clip.h);
            if (x1 <= x0 || y1 <= y0) return false;
            px = Vector2((x0 + x1) / 2, (y0 + y1) / 2);
        }
        screen = Vector2(px.x, size.y - px.y);
        return true;
    }
    return false;
}

void UICamera::Update() {
    // The pointer is handled once a frame, by the first event camera of the scene.
    std::vector<UICamera*> cams = AllUICameras();
    // First in scene order, not by depth. Without this test each UI camera would repeat the
    // frame's events. It also means that only this camera's dragThreshold counts.
    if (cams.empty() || cams.front() != this) return;
    S().threshold = dragThreshold;
    ProcessFrame();
}

void UICamera::ProcessFrame() {
    State& s = S();

    Vector2 pos;
    bool down = false, held = false, up = false;
    if (Input::touchCount() > 0) {
        Touch t = Input::GetTouch(0);
        pos = t.position;
        down = t.phase == TouchPhase::Began;
        // A cancelled touch counts as a release, so the pressed object still gets its
        // Press(false).
        up = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        held = !up;
    } else {
        Vector3 m = Input::mousePosition();
        pos = Vector2(m.x, m.y);
        down = Input::GetMouseButtonDown(0);
        up = Input::GetMouseButtonUp(0);
        held = Input::GetMouseButton(0);
    }
    GameObject* hit = Raycast(pos);
    // Recorded before the gate test: a widget behind a shut gate still counts as UI under the
    // pointer, but from the next line on it is treated as no hit.
    s.overUI = hit != nullptr;
    if (hit && !UIInputGate::Open(*hit)) hit = nullptr;

    // The wheel scrolls the list under the pointer.
    if (const Vector2 wheel = Input::mouseScrollDelta(); hit != nullptr && (wheel.y != 0 || wheel.x != 0)) {
        UIScrollView* list = hit->GetComponent<UIScrollView>();
        if (list == nullptr) list = ScrollViewAbove(hit);
        // Vertical movement takes precedence; sideways movement is used only without it and with
        // its sign turned, so (3, 0) scrolls by -3.
        if (list != nullptr) list->Scroll(wheel.y != 0 ? wheel.y : -wheel.x);
    }
    // Hover stands still during a press, and on the down frame it is left to the block below,
    // which sends it between select and press.
    if (!s.pressed && !down && hit != s.hovered.get()) {
        if (GameObject* old = s.hovered.get()) Hover(old, false);
        s.hovered = hit;
        if (hit) Hover(hit, true);
    }
    if (down) {
        s.pressed = hit;
        s.dragging = false;
        s.draggedOut = false;
        s.pressPos = s.lastPos = pos;
        SetSelectedObject(hit);
        if (hit) {
            if (hit != s.hovered.get()) {
                if (GameObject* old = s.hovered.get()) Hover(old, false);
                s.hovered = hit;
                Hover(hit, true);
            }
            Press(hit, true);
        }
    }
    // Skipped on the down frame. A mouse press and release within one frame still click, since the
    // down and up blocks both run.
    if (GameObject* p = s.pressed.get(); p && (held || up) && !down) {
        Vector2 move = pos - s.pressPos;
        // Total travel since the press, strictly above the threshold: with 8, a move of (8, 0) is
        // no drag, while (6, 6), about 8.5 long, is.
        if (!s.dragging && move.magnitude() > s.threshold) {
            s.dragging = true;
            DragStart(p);
        }
        // Tested again because DragStart has just run handlers. Only this frame's step is sent:
        // pressed at x 100, then 105, then 110, the drag starts at 110 with a step of 5, not 10.
        if (s.dragging && !(pos == s.lastPos) && s.pressed) {
            // Pixels to world units through the camera that owns the hit area.
            float k = 0.0f;
            // The first camera in scene order that draws the layer sets the scale; if none does, k
            // stays 0 and the drag carries a zero delta.
            for (UICamera* uc : AllUICameras()) {
                Camera* cam = uc->GetComponent<Camera>();
                if (cam->DrawsLayer(p->layer())) {
                    k = cam->projection().unitsPerPixel();
                    break;
                }
            }
            Drag(p, (pos - s.lastPos) * k);
        }
        if (s.dragging && !s.draggedOut && s.pressed && hit != s.pressed.get()) {
            s.draggedOut = true;
            DragOut(p);
        }
    }
    if (up) {
        // The release goes to the object that was pressed, wherever the pointer is now. A drag
        // ends with DragEnd and never clicks; otherwise a click needs the pointer still over that
        // object.
        if (GameObject* p = s.pressed.get()) {
            Press(p, false);
            if (s.dragging) {
                DragEnd(p);
            } else if (hit == p) {
                Click(p);
            }
        }
        s.pressed.reset();
        s.dragging = false;
        // Catches up on the hover changes held back during the press.
        if (hit != s.hovered.get()) {
            if (GameObject* old = s.hovered.get()) Hover(old, false);
            s.hovered = hit;
            if (hit) Hover(hit, true);
        }
    }
    // Updated last and in every frame, since the drag step above needs the previous value.
    s.lastPos = pos;
}

void UICamera::RegisterComponent() {
    ComponentRegistry::Instance()
        .Register<UICamera>("UICamera")
        .Field("eventReceiverMask", &UICamera::eventReceiverMask)
        .Field("dragThreshold", &UICamera::dragThreshold);
}

}  // namespace engine
