/*
 * Gives battle code its random draws, its hit-area tests, mainly on the x-z plane, and a pool of
 * visual effects. The draws share one generator, so a seed fixes their sequence and an added draw
 * shifts those after it. Effects are pooled by object name: ShowEffect goes through MakeEffect,
 * which reuses a parked effect of that name, else copies a loaded template, else requests the
 * resource and finishes in the callback. HideObj parks an effect for reuse, while DestroyEffect
 * and RemoveAllEffect take effects out of the pool.
 */
#include "world/BattleFuncion.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/GlobalFunction.h"
#include "core/ResourceManager.h"
#include "core/TimerManager.h"
#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

struct PoolState {
    std::unique_ptr<MersenneTwister> random;
    // Holds shown and parked effects alike; entries whose object has been destroyed stay until
    // GetEffectObj sweeps them or the list is cleared.
    std::vector<engine::Ref<engine::GameObject>> effects;
    engine::Ref<engine::GameObject> parkedParent;
};

// Made on first use and never destroyed, so that a draw during static teardown still works.
PoolState& State() {
    static PoolState* state = new PoolState();
    return *state;
}

float Dot(engine::Vector3 a, engine::Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

engine::Vector3 Normalized(engine::Vector3 v) {
    const float m = v.magnitude();
    // Very short vectors become zero instead of being divided by almost nothing.
    return m > 1e-5f ? v / m : engine::Vector3::zero();
}

// Degrees between two directions; 0 when either is (nearly) zero.
float AngleBetween(engine::Vector3 from, engine::Vector3 to) {
    const float denominator = std::sqrt(Dot(from, from) * Dot(to, to));
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1 or -1, where acos would give NaN.
    const float cosine = std::clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) / kDegToRad;
}

// Turns v by the Euler angles (degrees): about z first, then x, then y (left-handed, y up).
engine::Vector3 Rotate(engine::Vector3 euler, engine::Vector3 v) {
    const float cz = std::cos(euler.z * kDegToRad), sz = std::sin(euler.z * kDegToRad);
    const float cx = std::cos(euler.x * kDegToRad), sx = std::sin(euler.x * kDegToRad);
    const float cy = std::cos(euler.y * kDegToRad), sy = std::sin(euler.y * kDegToRad);
    // For example, euler (0, 90, 0) leaves (0, 0, 1) unchanged in the first two steps, and the
    // last turns it to (1, 0, 0).
    engine::Vector3 a{v.x * cz - v.y * sz, v.x * sz + v.y * cz, v.z};
    engine::Vector3 b{a.x, a.y * cx - a.z * sx, a.y * sx + a.z * cx};
    return {b.x * cy + b.z * sy, b.y, -b.x * sy + b.z * cy};
}

// The prefab of a delivered resource, or nullptr.
engine::GameObject* LoadedTemplate(const std::string& name) {
    std::shared_ptr<LoadedAsset> asset = ResourceManager::Instance().GetResource(name);
    return (asset && asset->Usable()) ? asset->Template() : nullptr;
}

int SpecialEffectLayer() {
    return engine::LayerMask::NameToLayer("SpecialEffect");
}

}  // namespace

// Where a shown effect goes: under a parent, or at a world position.
struct BattleFuncion::Placement {
    engine::Ref<engine::Transform> parent;
    // Kept apart from parent, because an empty parent reference may also mean that the parent was
    // destroyed while the effect was loading.
    bool underParent = false;
    engine::Vector3 position;
};

MersenneTwister& BattleFuncion::seedRandom() {
    auto& random = State().random;
    // Without an earlier SetRandomSeed the generator is made here with its default seeding.
    if (!random) random = std::make_unique<MersenneTwister>();
    return *random;
}

void BattleFuncion::SetRandomSeed(int Seed) {
    // Starts a new sequence at once; a negative seed wraps to its unsigned value.
    State().random = std::make_unique<MersenneTwister>(static_cast<std::uint32_t>(Seed));
}

int BattleFuncion::GetRandom(int min, int max) {
    // Equal ends draw nothing, so the shared sequence does not advance.
    if (min == max) return max;
    if (min >= 0 && max >= 0)
        return static_cast<int>(
            seedRandom().rand(static_cast<std::uint32_t>(min), static_cast<std::uint32_t>(max)));
    // A negative end: an offset from the lower end, in unsigned arithmetic so that no width overflows.
    const int low = std::min(min, max);
    const int high = std::max(min, max);
    // For -3 and 5 the width is 8, and a draw of 6 gives -3 + 6 = 3 once the unsigned sum wraps
    // round. Even the full int range has a width that fits in 32 bits.
    const std::uint32_t width = static_cast<std::uint32_t>(high) - static_cast<std::uint32_t>(low);
    return static_cast<int>(static_cast<std::uint32_t>(low) + seedRandom().rand(0u, width));
}

int BattleFuncion::GetRandomPCT() {
    return static_cast<int>(seedRandom().rand(0u, 100u));
}

void BattleFuncion::InitializeTransform(engine::Transform* trans) {
    if (trans == nullptr) return;
    // These are local values, so under a parent they put the object at the parent's origin; call
    // this after SetParent.
    trans->SetLocalPosition(engine::Vector3::zero());
    trans->SetLocalEulerAngles(engine::Vector3::zero());
    trans->SetLocalScale(engine::Vector3::one());
}

bool BattleFuncion::chenkInSector(engine::Vector3 startPos, engine::Vector3 dirPos, float angel, float r,
                                  engine::Vector3 checkpos) {
    if (GlobalFunction::XZSqrMagnitude(startPos, checkpos) > r) return false;
    // The angle opens evenly to both sides: 90 admits directions less than 45 degrees from dirPos.
    // A point at startPos itself has angle 0 and passes for any positive angle. Height counts
    // here, as the directions are compared in three dimensions.
    return AngleBetween(checkpos - startPos, dirPos) < angel / 2;
}

bool BattleFuncion::CheckInRange(engine::Vector3 vSrcPos, engine::Vector3 vTargetPos, float fRange) {
    const float dx = vSrcPos.x - vTargetPos.x;
    const float dz = vSrcPos.z - vTargetPos.z;
    // Comparing squares avoids a root, and the edge counts as inside: offsets 3 and 4 with range 5
    // give 25 <= 25.
    return dx * dx + dz * dz <= fRange * fRange;
}

bool BattleFuncion::checkPointInRect(const std::vector<engine::Vector3>& points, engine::Vector3 Checkpoint) {
    bool inside = false;
    const std::size_t n = points.size();
    // Even-odd test on x and z: j trails i by one, starting at the last point, so the closing edge
    // is covered. With no points, n - 1 wraps round, but the loop does not run and the answer is
    // false.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const engine::Vector3& pi = points[i];
        const engine::Vector3& pj = points[j];
        // Only edges whose ends lie on different sides of the point's x get to the division, so
        // pj.x - pi.x cannot be zero there. For the square from (0, 0) to (2, 2) and the point (1,
        // 1), just the edge at z = 2 lies beyond the point, and one flip means inside.
        if ((Checkpoint.x < pj.x) != (Checkpoint.x < pi.x) &&
            Checkpoint.z < (pj.z - pi.z) * (Checkpoint.x - pi.x) / (pj.x - pi.x) + pi.z)
            inside = !inside;
    }
    return inside;
}

bool BattleFuncion::checkInRectange(engine::Vector3 check, engine::Vector3 rcStartPos, engine::Vector3 dir,
                                    float rcLength, float width) {
    const engine::Vector3 side1 = Normalized(Rotate({0, -90, 0}, dir));
    const engine::Vector3 side2 = Normalized(Rotate({0, 90, 0}, dir));
    // dir is used at its own length, so it should be a unit vector if rcLength is to be the true
    // length; the sides are normalised and do not depend on that. From the origin with dir (0, 0,
    // 1), length 10 and width 4, the corners lie at x -2 and 2, z 0 and 10. A zero dir collapses
    // the rectangle, and nothing is inside.
    const engine::Vector3 along = dir * rcLength;
    const engine::Vector3 a = rcStartPos + side1 * (width / 2);
    const engine::Vector3 d = rcStartPos + side2 * (width / 2);
    return checkPointInRect({a, a + along, d + along, d}, check);
}

bool BattleFuncion::checkInRectange_Center(engine::Vector3 check, engine::Vector3 rcStartPos,
                                           engine::Vector3 dir, float rcLength, float width) {
    const float hl = rcLength / 2;
    const float hw = width / 2;
    // Here rcStartPos is the centre and dir holds Euler angles in degrees, not a direction as in
    // checkInRectange. Before turning, the length runs along x and the width along z; a dir of (0,
    // 90, 0) lays the length along z.
    std::vector<engine::Vector3> corners{{-hl, 0, -hw}, {-hl, 0, hw}, {hl, 0, hw}, {hl, 0, -hw}};
    const bool turned = !(dir == engine::Vector3::zero());
    for (auto& c : corners) c = rcStartPos + (turned ? Rotate(dir, c) : c);
    return checkPointInRect(corners, check);
}

const std::vector<engine::Ref<engine::GameObject>>& BattleFuncion::EffectObjList() {
    return State().effects;
}

engine::GameObject* BattleFuncion::EffectParent() {
    return State().parkedParent.get();
}

engine::GameObject* BattleFuncion::GetEffectObj(const std::string& key) {
    auto& list = State().effects;
    // Destroyed effects are removed first, so the loop below can use each reference without a
    // check.
    std::erase_if(list, [](const engine::Ref<engine::GameObject>& e) { return !e; });
    for (const auto& e : list)
        if (e->name() == key && !e->activeSelf()) return e.get();
    return nullptr;
}

void BattleFuncion::HideObj(engine::GameObject* obj) {
    if (obj == nullptr || !obj->alive()) return;
    // Switched off on the object itself, since GetEffectObj looks at this flag and not at the
    // inactive parent.
    obj->SetActive(false);
    auto& parked = State().parkedParent;
    // Made on first use, and again if the previous parent object has been destroyed.
    if (!parked) {
        parked = engine::GameObject::Create("EffectParent");
        parked->SetActive(false);
    }
    obj->transform()->SetParent(parked->transform());
}

void BattleFuncion::HideAfter(engine::GameObject* effect, float time) {
    // A time of 0 or less sets no timer, so the effect stays until something else hides or
    // destroys it.
    if (time <= 0) return;
    // The timer holds a reference instead of a raw pointer: if the effect is destroyed first,
    // HideObj gets null and does nothing.
    engine::Ref<engine::GameObject> shown = effect;
    TimerManager::Instance().ScheduleOnce(time, [shown] { HideObj(shown.get()); });
}

void BattleFuncion::PlaceEffect(engine::GameObject* effect, const Placement& place, bool isSpecial) {
    engine::Transform* t = effect->transform();
    if (place.underParent) {
        t->SetParent(place.parent.get());
        if (isSpecial)
            GlobalFunction::SetLayerRecurrence(effect, SpecialEffectLayer());
        else
            GlobalFunction::SetLayerRecurrence(effect, place.parent.get());
        // Follows SetParent, so that the reset is measured against the new parent.
        InitializeTransform(t);
    } else {
        t->SetParent(nullptr);
        if (isSpecial) GlobalFunction::SetLayerRecurrence(effect, SpecialEffectLayer());
        InitializeTransform(t);
        // Must come after InitializeTransform, which would otherwise put the effect back at the
        // origin.
        t->SetPosition(place.position);
    }
}

void BattleFuncion::MakeEffect(const std::string& effectname, const Placement& place, bool isSpecial,
                               float time) {
    if (engine::GameObject* parked = GetEffectObj(effectname)) {
        PlaceEffect(parked, place, isSpecial);
        // Switched on only after placing, so it does not become active at its old place.
        parked->SetActive(true);
        HideAfter(parked, time);
        return;
    }
    // Captures by value because it may run from the load callback, after MakeEffect has returned.
    auto build = [effectname, place, isSpecial, time](engine::GameObject* tmpl) {
        engine::GameObject* effect = engine::Instantiate(*tmpl);
        // The name is the key by which GetEffectObj and DestroyEffect find the effect later.
        effect->SetName(effectname);
        PlaceEffect(effect, place, isSpecial);
        // Only new copies are added; a reused effect is in the list already.
        State().effects.emplace_back(effect);
        HideAfter(effect, time);
    };
    if (engine::GameObject* tmpl = LoadedTemplate(effectname)) {
        build(tmpl);
        return;
    }
    const std::string missing = "ShowAddackedEffect  null  effectname=" + effectname;
    const int id = ResourceManager::Instance().CreateResource(
        effectname, [effectname, place, build, missing](int, const std::any&) {
            // A parent that went away meanwhile takes no effect.
            if (place.underParent && !place.parent) return;
            // Looked up afresh, because the callback can also come after a load that brought no
            // usable template.
            if (engine::GameObject* tmpl = LoadedTemplate(effectname))
                build(tmpl);
            else
                engine::Log::Error(missing);
        });
    // An id of 0 or less is treated as a refused request and logged like a missing resource.
    if (id <= 0) engine::Log::Error(missing);
}

void BattleFuncion::ShowEffect(const std::string& effectname, engine::Transform* parent, bool isSpecial,
                               float time) {
    if (parent == nullptr || effectname.empty()) return;
    Placement place;
    place.parent = parent;
    place.underParent = true;
    MakeEffect(effectname, place, isSpecial, time);
}

void BattleFuncion::ShowEffect(const std::string& effectname, engine::Vector3 pos, bool isSpecial,
                               float time) {
    if (effectname.empty()) return;
    Placement place;
    place.position = pos;
    MakeEffect(effectname, place, isSpecial, time);
}

void BattleFuncion::CreateEffectObj(const std::string& effectRes, engine::Vector3 pos, engine::Vector3 ros,
                                    const std::string& key, bool active) {
    if (effectRes.empty()) return;
    const std::string missing = "CreateEffectObj  null  effectname=" + effectRes;
    // Unlike MakeEffect, this does not look for a parked copy: each successful callback makes
    // another object, named by key and not by the resource.
    const int id = ResourceManager::Instance().CreateResource(
        effectRes, [effectRes, pos, ros, key, active, missing](int, const std::any&) {
            engine::GameObject* tmpl = LoadedTemplate(effectRes);
            if (tmpl == nullptr) {
                engine::Log::Error(missing);
                return;
            }
            engine::GameObject* effect = engine::Instantiate(*tmpl);
            effect->transform()->SetPosition(pos);
            effect->transform()->SetLocalEulerAngles(ros);
            effect->SetName(key);
            // Parking it makes it available to GetEffectObj under key.
            if (!active) HideObj(effect);
            State().effects.emplace_back(effect);
        });
    if (id <= 0) engine::Log::Error(missing);
}

void BattleFuncion::DestroyEffect(const std::string& key) {
    auto& list = State().effects;
    for (auto it = list.begin(); it != list.end(); ++it) {
        // Takes the first living match, shown or parked; others of the same name stay.
        if (*it && (*it)->name() == key) {
            engine::Destroy(it->get());
            list.erase(it);
            // The erase has invalidated the iterator, so the loop must end here.
            return;
        }
    }
}

void BattleFuncion::RemoveAllEffect() {
    auto& list = State().effects;
    for (const auto& e : list) {
        if (!e) continue;
        // The name is read for the release before the object is destroyed.
        ResourceManager::Instance().ReleaseResource(e->name());
        engine::Destroy(e.get());
    }
    // Also drops the entries skipped above; the parking parent is kept for later effects.
    list.clear();
}
