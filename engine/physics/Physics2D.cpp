/*
 * Answers point and ray queries by scanning the scene's colliders on each call, with no spatial
 * index or cached list. LiveColliders filters by enabled state and layer, OverlapPointAll adds the
 * shape test, and Raycast adds depth and sorting. The camera is orthographic and looks along +z,
 * so a ray keeps the same x and y at every depth and a single 2D point test replaces tracing it.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"

namespace engine {

namespace {
// Walks the root objects in order, which gives the scene order that the later steps keep. With
// mask 288, layer 5 passes since 288 >> 5 is 9, an odd number, while layer 4 gives 18 and fails.
std::vector<Collider2D*> LiveColliders(int layerMask) {
    std::vector<Collider2D*> out;
    for (GameObject* root : Engine::Instance().rootObjects())
        for (Collider2D* c : root->GetComponentsInChildren<Collider2D>(false))
            if (c->enabled() && ((layerMask >> c->gameObject()->layer()) & 1) != 0) out.push_back(c);
    return out;
}
}  // namespace

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 world, int layerMask) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : LiveColliders(layerMask))
        if (c->OverlapPoint(world)) out.push_back(c);
    return out;
}

std::vector<RaycastHit2D> Physics2D::Raycast(const CameraProjection& camera, Vector2 screenPoint,
                                             int layerMask, float maxDistance) {
    const Vector3 origin = camera.ScreenToWorldPoint(screenPoint);
    const Vector2 point{origin.x, origin.y};
    std::vector<RaycastHit2D> hits;
    for (Collider2D* c : OverlapPointAll(point, layerMask)) {
        // Depth comes from the object's z alone: with the camera at z -10, an object at 0 is 10
        // away, and one at -12 gives -2 and is dropped as behind the camera.
        const float distance = c->transform()->position().z - camera.position.z;
        if (distance < 0 || distance > maxDistance) continue;
        hits.push_back(RaycastHit2D{c, c->transform(), point, distance});
    }
    // The sort has to be stable, or colliders at equal depth could lose their scene order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

RaycastHit2D Physics2D::RaycastNearest(const CameraProjection& camera, Vector2 screenPoint, int layerMask,
                                       float maxDistance) {
    auto hits = Raycast(camera, screenPoint, layerMask, maxDistance);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

// offset is inherited from Collider2D but is registered for each concrete type.
void Physics2D::RegisterComponents() {
    auto& r = ComponentRegistry::Instance();
    r.Register<BoxCollider2D>("BoxCollider2D")
        .Field("offset", &BoxCollider2D::offset)
        .Field("size", &BoxCollider2D::size);
    r.Register<CircleCollider2D>("CircleCollider2D")
        .Field("offset", &CircleCollider2D::offset)
        .Field("radius", &CircleCollider2D::radius);
}

}  // namespace engine
