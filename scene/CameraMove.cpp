/*
 * Pans its own transform by dragging and zooms the game camera by pinching. Update turns input
 * into a pending drag (mx, my) or a pinch amount (distance), and LateUpdate applies them. A
 * pending drag goes first and ends that frame's work; zooming also needs the last handled input to
 * have been two-fingered.
 */
#include "scene/CameraMove.h"

#include <algorithm>
#include <cmath>

#include "core/GlobalScripts.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/UICamera.h"
#include "scene/GameCamera.h"

namespace {

float Spread(engine::Vector2 a, engine::Vector2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

bool Moved(const engine::Touch& t) {
    return t.phase == engine::TouchPhase::Moved;
}

}  // namespace

void CameraMove::Update() {
    if (engine::UICamera::isOverUI()) return;
    if (engine::Input::touchCount() >= 2) {
        // The first frame of a pinch only records the fingers, so the spacing is not compared with
        // positions left from an earlier pinch.
        if (m_IsSingleFinger) {
            oldPosition1 = engine::Input::GetTouch(0).position;
            oldPosition2 = engine::Input::GetTouch(1).position;
            distance = 0;
        } else if (Moved(engine::Input::GetTouch(0)) || Moved(engine::Input::GetTouch(1))) {
            ScaleCamera();
        }
        m_IsSingleFinger = false;
        lasttowtouch = true;
        return;
    }
    const engine::Vector3 pointer = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(0)) start = pointer;
    // The first frame after a pinch restarts the drag at the current pointer; otherwise the view
    // would jump by the gap to the old start.
    if (lasttowtouch) {
        lasttowtouch = false;
        start = pointer;
    } else if (engine::Input::GetMouseButton(0)) {
        // A pointer going from 100 to 130 gives -30, so the target moves against the drag.
        mx = start.x - pointer.x;
        my = start.y - pointer.y;
        start = pointer;
    }
    m_IsSingleFinger = true;
}

void CameraMove::ScaleCamera() {
    const engine::Vector2 p1 = engine::Input::GetTouch(0).position;
    const engine::Vector2 p2 = engine::Input::GetTouch(1).position;
    const float dNew = Spread(p1, p2);
    const float dOld = Spread(oldPosition1, oldPosition2);
    oldPosition1 = p1;
    oldPosition2 = p2;
    // Positive when the fingers close: a spacing going from 200 to 150 gives 50 before scaling,
    // which enlarges the orthographic size and shows more.
    distance = (dOld - dNew) * scaleFactor * engine::Time::deltaTime();
}

void CameraMove::LateUpdate() {
    const float t = engine::Time::deltaTime();
    if (mx != 0 || my != 0) {
        engine::Transform* tr = transform();
        // Along the target's own axes, in world units.
        const engine::Vector3 world = tr->position();
        const engine::Vector3 right = tr->TransformPoint({1, 0, 0});
        const engine::Vector3 up = tr->TransformPoint({0, 1, 0});
        const engine::Vector3 o = tr->TransformPoint({0, 0, 0});
        // Scaling to length 1 takes the transform's own scale out of the axes; a zero axis stays
        // zero instead of dividing by zero.
        auto unit = [](engine::Vector3 v) {
            const float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
            return len > 0 ? engine::Vector3{v.x / len, v.y / len, v.z / len} : engine::Vector3{0, 0, 0};
        };
        const engine::Vector3 ax = unit({right.x - o.x, right.y - o.y, right.z - o.z});
        const engine::Vector3 ay = unit({up.x - o.x, up.y - o.y, up.z - o.z});
        // A drag of -30 with a frame time of 0.02 moves -0.06 world units.
        const float dx = mx * t * 0.1f;
        const float dy = my * t * 0.1f;
        tr->SetPosition({world.x + ax.x * dx + ay.x * dy, world.y + ax.y * dx + ay.y * dy,
                         world.z + ax.z * dx + ay.z * dy});
        // Cleared so that one drag step is applied once.
        mx = my = 0;
        engine::Vector3 local = tr->localPosition();
        // The limits are in local space, so they can be applied only after the move in world
        // space; z is put back to 0.
        tr->SetLocalPosition({std::clamp(local.x, xMin, xMax), std::clamp(local.y, yMin, yMax), 0});
        return;
    }
    if (m_IsSingleFinger) return;
    GameCamera* gameCamera = GameCamera::Instance.get();
    engine::Camera* cam = gameCamera ? gameCamera->GetCamera() : nullptr;
    if (cam == nullptr) return;
    float s = cam->orthographicSize;
    if (distance > 0) {
        // The size stays within 0.5 and 1.0: 0.9 with a distance of 50 would be 1.4 and becomes
        // 1.0.
        s = std::min(s + distance * 0.01f, 1.0f);
        // A screen scale within 0.05 of 0.75, such as 0.72, has the lower cap of 0.8 when zooming
        // out.
        if (std::fabs(GlobalScripts::GetScreenScale() - 0.75f) < 0.05f && s > 0.8f) s = 0.8f;
    } else if (distance < 0) {
        s = std::max(s + distance * 0.01f, 0.5f);
    } else {
        return;
    }
    cam->orthographicSize = s;
}

void CameraMove::RegisterComponent() {
    engine::ComponentRegistry::Instance().Register<CameraMove>("CameraMove");
}
