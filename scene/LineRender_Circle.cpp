/*
 * Draws a closed ring through a LineRenderer. Start prepares the renderer and the angle between
 * points, and Update has CalculationPoints rebuild the ring whenever the position has changed.
 */
#include "scene/LineRender_Circle.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"

namespace {

constexpr float kDegrees = 3.14159265f / 180.0f;

// The forward axis (0, 0, 1) turned by Euler angles in degrees (about z, then x, then y).
engine::Vector3 Forward(engine::Vector3 euler) {
    // The z angle isn't used, since a turn about z leaves the forward axis where it is.
    const float x = euler.x * kDegrees;
    const float y = euler.y * kDegrees;
    return {std::cos(x) * std::sin(y), -std::sin(x), std::cos(x) * std::cos(y)};
}

// Compares squared distances, which saves a root: 1e-10 stands for a distance of 0.00001.
bool Near(engine::Vector3 a, engine::Vector3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz < 1e-10f;
}

}  // namespace

void LineRender_Circle::Start() {
    engine::LineRenderer* renderer = gameObject()->GetComponent<engine::LineRenderer>();
    if (renderer == nullptr) renderer = gameObject()->AddComponent<engine::LineRenderer>();
    line = renderer;
    renderer->useWorldSpace = true;
    engine::Material* material = gameObject()->GetComponent<engine::Material>();
    if (material == nullptr) material = gameObject()->AddComponent<engine::Material>();
    material->shader = "Particles/Additive";
    renderer->startColor = renderer->endColor = engine::Color(1, 0.92f, 0.016f, 1);
    renderer->startWidth = renderer->endWidth = 0.03f;
    renderer->SetPositionCount(pointNum);
    // The renderer joins the last point to the first, so the list needs no repeated end point.
    renderer->loop = true;
    // 50 points give steps of 7.2 degrees; the test avoids a division by zero.
    angle = pointNum > 0 ? 360.0f / static_cast<float>(pointNum) : 0;
}

void LineRender_Circle::CalculationPoints() {
    const engine::Vector3 pos = transform()->position();
    // Only the position is compared, so a turn or a new radius alone doesn't redraw. The empty
    // test forces the first build even if the object stands at lastcpoint's starting value.
    if (Near(pos, lastcpoint) && !pointList.empty()) return;
    lastcpoint = pos;
    pointList.clear();
    engine::Vector3 euler = transform()->localEulerAngles();
    for (engine::Transform* p = transform()->parent(); p != nullptr; p = p->parent()) {
        const engine::Vector3 e = p->localEulerAngles();
        euler = {euler.x + e.x, euler.y + e.y, euler.z + e.z};
    }
    for (int i = 0; i < pointNum; ++i) {
        // With no rotation and radius 2, point 0 lies 2 along z and point 1 at about x -0.25, z
        // 1.98. A pitch of 30 degrees lowers the whole ring by 1 and narrows it to about 1.73.
        const engine::Vector3 f = Forward({euler.x, euler.y - angle * static_cast<float>(i), euler.z});
        pointList.push_back({pos.x + radius * f.x, pos.y + radius * f.y, pos.z + radius * f.z});
    }
    if (engine::LineRenderer* renderer = line.get()) {
        renderer->SetPositionCount(pointNum);
        for (int i = 0; i < pointNum; ++i) renderer->SetPosition(i, pointList[static_cast<size_t>(i)]);
    }
}

void LineRender_Circle::RegisterComponent() {
    engine::ComponentRegistry::Instance()
        .Register<LineRender_Circle>("LineRender_Circle")
        .Field("pointNum", &LineRender_Circle::pointNum)
        .Field("radius", &LineRender_Circle::radius);
}
