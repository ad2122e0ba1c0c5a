/*
 * Collects injected input events in a queue and turns them into a per-frame snapshot that the
 * getters read. The Inject functions only append to the queue under the mutex; Advance takes the
 * queue and applies it in order to the buttons, mouse, scroll, text and touches. Between two
 * Advance calls the snapshot changes only through Reset. The getters take no lock, so they belong
 * on the thread that runs Advance.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace engine {

namespace {
// One queued event of whichever kind; fields that a kind has no use for keep neutral values, such
// as button 0 for a scroll.
struct PointerEvent {
    enum class Kind { Move, Down, Up, Scroll, Touch, Text } kind;
    int button = 0;
    Vector2 value;
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    std::string text;
};

// The mutex guards the handover through `queued`. The other fields are the frame's snapshot:
// `held` lasts across frames, while `down`, `up`, `scroll` and `typed` start afresh in each
// Advance.
struct InputState {
    std::mutex mutex;
    std::vector<PointerEvent> queued;
    bool held[Input::kButtons] = {};
    bool down[Input::kButtons] = {};
    bool up[Input::kButtons] = {};
    Vector2 mouse;
    Vector2 scroll;
    std::vector<Touch> touches;
    std::string typed;
};

InputState& S() {
    static InputState s;
    return s;
}

// Guards the fixed-size button arrays: the getters answer false for an out-of-range button, and
// Advance ignores its press or release but still takes the position.
bool ValidButton(int b) {
    return b >= 0 && b < Input::kButtons;
}

void Queue(PointerEvent::Kind kind, int button, Vector2 value, int finger = 0,
           TouchPhase phase = TouchPhase::Began, std::string text = {}) {
    PointerEvent e{kind, button, value, finger, phase, std::move(text)};
    auto& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.queued.push_back(e);
}
}  // namespace

bool Input::GetMouseButton(int button) {
    return ValidButton(button) && S().held[button];
}
bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && S().down[button];
}
bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && S().up[button];
}
Vector3 Input::mousePosition() {
    return Vector3(S().mouse);
}
Vector2 Input::mouseScrollDelta() {
    return S().scroll;
}
int Input::touchCount() {
    return static_cast<int>(S().touches.size());
}
// Refers to the live list, which Advance and Reset modify, so copy it to keep touches beyond the
// current frame.
const std::vector<Touch>& Input::touches() {
    return S().touches;
}
const std::string& Input::inputString() {
    return S().typed;
}

Touch Input::GetTouch(int index) {
    const auto& t = S().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) {
        Touch none;
        none.fingerId = -1;
        return none;
    }
    return t[static_cast<std::size_t>(index)];
}

void Input::InjectPointerMove(Vector2 position) {
    Queue(PointerEvent::Kind::Move, 0, position);
}
void Input::InjectPointerDown(int button, Vector2 position) {
    Queue(PointerEvent::Kind::Down, button, position);
}
void Input::InjectPointerUp(int button, Vector2 position) {
    Queue(PointerEvent::Kind::Up, button, position);
}
void Input::InjectScroll(Vector2 delta) {
    Queue(PointerEvent::Kind::Scroll, 0, delta);
}
void Input::InjectTouch(int fingerId, TouchPhase phase, Vector2 position) {
    Queue(PointerEvent::Kind::Touch, 0, position, fingerId, phase);
}
void Input::InjectText(std::string_view utf8) {
    if (!utf8.empty()) Queue(PointerEvent::Kind::Text, 0, {}, 0, TouchPhase::Began, std::string(utf8));
}

void Input::Advance() {
    auto& s = S();
    std::vector<PointerEvent> events;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        // Swapping keeps the lock short, and events injected while this batch is applied land in
        // the emptied queue for a later call.
        events.swap(s.queued);
    }
    for (int b = 0; b < kButtons; ++b) s.down[b] = s.up[b] = false;
    s.scroll = {0, 0};
    s.typed.clear();
    // Touches that ended last frame are gone; the rest stand still until an event moves them.
    s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(),
                                   [](const Touch& t) {
                                       return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                   }),
                    s.touches.end());
    // Clearing the delta here lets the moves below add up from zero for this frame.
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    // A touch shows one phase a frame: a finger that began or ended in this batch begins or ends
    // again only in the next frame, so a tap quicker than a frame still shows its press and then
    // its release. The rest of the batch waits with it, in order.
    std::vector<int> turned;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const PointerEvent& e = events[i];
        if (e.kind == PointerEvent::Kind::Touch && e.phase != TouchPhase::Moved &&
            e.phase != TouchPhase::Stationary) {
            if (std::find(turned.begin(), turned.end(), e.finger) != turned.end()) {
                std::lock_guard<std::mutex> lock(s.mutex);
                // The rest goes in front of events injected since the swap, which keeps the
                // injection order. For Began, Ended of finger 7 in one batch, this frame applies
                // Began and the next applies Ended, along with whatever followed it.
                s.queued.insert(s.queued.begin(), events.begin() + static_cast<std::ptrdiff_t>(i), events.end());
                break;
            }
            turned.push_back(e.finger);
        }
        switch (e.kind) {
            case PointerEvent::Kind::Move:
                s.mouse = e.value;
                break;
            case PointerEvent::Kind::Down:
                s.mouse = e.value;
                if (ValidButton(e.button)) {
                    s.down[e.button] = true;
                    s.held[e.button] = true;
                }
                break;
            case PointerEvent::Kind::Up:
                s.mouse = e.value;
                if (ValidButton(e.button)) {
                    // `down` is left alone, so a press and release in one batch read as down and
                    // up both true with held false.
                    s.up[e.button] = true;
                    s.held[e.button] = false;
                }
                break;
            case PointerEvent::Kind::Scroll:
                s.scroll += e.value;
                break;
            case PointerEvent::Kind::Text:
                s.typed += e.text;
                break;
            case PointerEvent::Kind::Touch: {
                auto it = std::find_if(s.touches.begin(), s.touches.end(),
                                       [&](const Touch& t) { return t.fingerId == e.finger; });
                // A finger still in the list is restarted in place, so a repeated Began does not
                // add a second entry with the same id.
                if (e.phase == TouchPhase::Began) {
                    if (it == s.touches.end()) {
                        s.touches.push_back(Touch{e.finger, e.value, {0, 0}, TouchPhase::Began});
                    } else {
                        it->phase = TouchPhase::Began;
                        it->position = e.value;
                    }
                } else if (it != s.touches.end()) {
                    // Several moves in a frame add up: from x 10 to 12 and then to 15 gives 2 + 3
                    // = 5. Events other than Began for a finger not in the list are dropped.
                    it->deltaPosition += e.value - it->position;
                    it->position = e.value;
                    // A touch that began this frame keeps Began until it ends.
                    if (e.phase != TouchPhase::Moved || it->phase != TouchPhase::Began) it->phase = e.phase;
                }
                break;
            }
        }
    }
}

// Also empties the queue, so events injected before the reset cannot show up in the next Advance.
void Input::Reset() {
    auto& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.queued.clear();
    for (int b = 0; b < kButtons; ++b) s.held[b] = s.down[b] = s.up[b] = false;
    s.mouse = {0, 0};
    s.scroll = {0, 0};
    s.touches.clear();
    s.typed.clear();
}

}  // namespace engine
