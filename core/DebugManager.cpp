/*
 * Draws debug figures as line outlines on scene objects of their own. ShowPostionList keeps its
 * markers in m_posObjList, where the clearing methods find them again, while spheres and
 * rectangles are not recorded and go straight to a delayed Destroy. GetInstace reaches the
 * component through the static Instance, which Awake sets.
 */
#include "core/DebugManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

namespace {

constexpr float kMarkerLifetime = 2.0f;
const engine::Color kMarkerColor(0.2f, 1.0f, 0.35f, 1.0f);

// An outline in the object's own space, so that its scale shapes it.
engine::LineRenderer* AddOutline(engine::GameObject* go, std::vector<engine::Vector3> points) {
    auto* line = go->AddComponent<engine::LineRenderer>();
    line->useWorldSpace = false;
    // Joins the last point to the first, so the outline functions list each corner once.
    line->loop = true;
    line->startWidth = line->endWidth = 0.02f;
    line->startColor = line->endColor = kMarkerColor;
    line->positions = std::move(points);
    return line;
}

// The front face of a unit cube.
std::vector<engine::Vector3> CubeOutline() {
    return {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
}

// The silhouette of a unit sphere.
std::vector<engine::Vector3> SphereOutline() {
    std::vector<engine::Vector3> points;
    constexpr int kSides = 24;
    for (int i = 0; i < kSides; ++i) {
        // Steps of 15 degrees at radius 0.5 in the x-y plane: i = 6 gives 90 degrees and the point
        // (0, 0.5).
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kSides;
        points.emplace_back(0.5f * std::cos(a), 0.5f * std::sin(a), 0.0f);
    }
    return points;
}

// A 10 × 10 plane lying in x and z.
std::vector<engine::Vector3> PlaneOutline() {
    return {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
}

// Nothing here keeps the new object, so the caller has to arrange its removal.
engine::GameObject* Shape(const char* name, std::vector<engine::Vector3> outline) {
    engine::GameObject* go = engine::GameObject::Create(name);
    AddOutline(go, std::move(outline));
    return go;
}

}  // namespace

DebugManager* DebugManager::GetInstace() {
    if (Instance) return Instance.get();
    engine::GameObject* root = engine::GameObject::Find("AppMain");
    if (root == nullptr) {
        engine::Log::Error("DebugManager.GetInstace: there is no object AppMain");
        return nullptr;
    }
    root->AddComponent<DebugManager>();
    // Instance is set by Awake, not by the line above, so the new component is returned once its
    // Awake has run.
    return Instance.get();
}

void DebugManager::Awake() {
    // If several components exist, the last one to wake is the one GetInstace returns.
    Instance = this;
}

void DebugManager::ShowPostionList(const std::vector<engine::Vector3>& posList) {
    if (!isDebug) return;
    // Comes after the isDebug test, so a call with isDebug off leaves the earlier markers
    // standing.
    clearPostionList();
    if (!m_posObj) {
        m_posObj = engine::GameObject::CreateTemplate("Cube");
        AddOutline(m_posObj.get(), CubeOutline());
    }
    for (const engine::Vector3& pos : posList) {
        engine::GameObject* marker = engine::Instantiate(*m_posObj);
        marker->transform()->SetLocalPosition(pos);
        // Shrinks the template's unit square to a post 0.1 wide and 0.8 high, centred on pos.
        marker->transform()->SetLocalScale(engine::Vector3(0.1f, 0.8f, 0.1f));
        m_posObjList.emplace_back(marker);
    }
}

void DebugManager::clearPostionList() {
    for (auto& marker : m_posObjList) {
        // An empty reference is skipped here, and its entry still goes with the clear() below.
        if (marker) engine::Destroy(marker.get());
    }
    m_posObjList.clear();
}

void DebugManager::clearPostion(const std::vector<engine::Vector3>& posList) {
    if (!isDebug) return;
    // A position takes away at most one marker, so listing it twice removes two markers that stand
    // there.
    for (const engine::Vector3& pos : posList) RemoveFirstAt(pos);
}

void DebugManager::clearPostion(engine::Vector3 pos) {
    if (!isDebug) return;
    RemoveFirstAt(pos);
}

void DebugManager::RemoveFirstAt(engine::Vector3 pos) {
    auto it = std::find_if(m_posObjList.begin(), m_posObjList.end(), [&](const auto& marker) {
        // Compares with the local position given in ShowPostionList, so a marker moved since then
        // is not found at its old place. Empty references are passed over and stay in the list.
        return marker && marker->transform()->localPosition() == pos;
    });
    if (it == m_posObjList.end()) return;
    engine::Destroy(it->get());
    // Follows Destroy because erase invalidates the iterator through which the marker is reached.
    m_posObjList.erase(it);
}

void DebugManager::ShowSphere(engine::Vector3 pos, float scale) {
    if (!isDebug) return;
    engine::GameObject* sphere = Shape("Sphere", SphereOutline());
    sphere->transform()->SetPosition(pos);
    // The outline is 1 across, so doubling scale makes it the radius along x: a scale of 3 gives a
    // width of 6. The height is fixed at 0.3.
    sphere->transform()->SetLocalScale(engine::Vector3(2 * scale, 0.3f, 2 * scale));
    engine::Destroy(sphere, kMarkerLifetime);
}

void DebugManager::ShowSkillRangeRect(engine::Vector3 pos, engine::Vector3 rotation, float h, float w) {
    if (!isDebug) return;
    engine::GameObject* plane = Shape("Plane", PlaneOutline());
    plane->transform()->SetLocalPosition(pos);
    plane->transform()->SetLocalEulerAngles(rotation);
    // The outline measures 10 by 10, hence the tenth: w = 4 gives a factor of 0.4 and a width of
    // 10 * 0.4 = 4. Width runs along x and h along z.
    plane->transform()->SetLocalScale(engine::Vector3(w * 0.1f, 1.0f, h * 0.1f));
    engine::Destroy(plane, kMarkerLifetime);
}

void DebugManager::ShowSector(engine::Vector3, engine::Vector3, float, float) {
    // Sectors are not drawn.
}

void DebugManager::RegisterComponent() {
    engine::ComponentRegistry::Instance().Register<DebugManager>("DebugManager").Field("isDebug", &DebugManager::isDebug);
}
