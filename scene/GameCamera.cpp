/*
 * Keeps the camera at a set distance and angle from a look target. Desired works out the position
 * from distance, xAngel, yAngel and the target, and LateUpdate moves there directly or eases
 * towards it. SetTarget chooses the target and can jump to it at once, while CheckClick changes
 * the distance within its limits. SetCameraPos and SetCameraRot act on the parent transform
 * instead. The remaining methods adjust the field of view and the bloom and blur effects on the
 * same object.
 */
#include "scene/GameCamera.h"

#include <algorithm>
#include <cmath>

#include "core/GlobalVariable.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/BloomEffect.h"
#include "engine/render/RadialBlurEffect.h"

namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

}  // namespace

void GameCamera::Awake() {
    Instance = this;
    // The root of the hierarchy is kept across scene loads, so the parent that SetCameraPos and
    // SetCameraRot move survives with the camera. A camera without a parent is not marked.
    if (engine::Transform* parent = transform()->parent())
        engine::DontDestroyOnLoad(parent->root()->gameObject());
    if (engine::Camera* cam = GetCamera()) cam->backgroundColor = engine::Color(0, 0, 0, 1);
}

// Looks the component up on first use and again whenever the held reference is empty. The result
// can be null, so callers test it.
engine::Camera* GameCamera::GetCamera() {
    if (!camera) camera = gameObject()->GetComponent<engine::Camera>();
    return camera.get();
}

engine::Vector3 GameCamera::Desired() const {
    // Euler (yAngel, xAngel, 0) applied to (0, 0, -distance); the engine's camera itself never tilts.
    const float pitch = yAngel * 3.14159265f / 180.0f;
    const float yaw = xAngel * 3.14159265f / 180.0f;
    // At distance 10 with both angles 0 the offset is (0, 0, -10), behind the target. A yAngel of
    // 30 raises it to (0, 5, -8.66), and an xAngel of 90 with no pitch swings it to (-10, 0, 0).
    const engine::Vector3 offset{-distance * std::cos(pitch) * std::sin(yaw), distance * std::sin(pitch),
                                 -distance * std::cos(pitch) * std::cos(yaw)};
    engine::Transform* target = m_LookTarget.get();
    // Without a target the camera's own position is returned, so a caller that applies the result
    // moves nothing.
    if (target == nullptr) return transform()->position();
    // The look point lies targetDistance along the target's own z axis and so turns with it,
    // whereas UpDistance is added along the world's y.
    engine::Vector3 p = target->TransformPoint({0, 0, targetDistance});
    engine::Vector3 desired{offset.x + p.x, offset.y + p.y, offset.z + p.z};
    if (UpDistance != 0) desired.y += UpDistance;
    return desired;
}

// Working after the frame's updates lets the camera follow where the target has moved to in this
// frame.
void GameCamera::LateUpdate() {
    if (!m_bActive || !m_bLock || !m_LookTarget) return;
    engine::Vector3 desired = Desired();
    if (needDamping) {
        // The share of the remaining way covered this frame: damping 5 at 0.02 s gives 0.1. The
        // clamp to 1 keeps a long frame from overshooting.
        const float t = Clamp01(engine::Time::deltaTime() * damping);
        transform()->SetPosition(Lerp(transform()->position(), desired, t));
        transform()->SetLocalEulerAngles(Lerp(transform()->localEulerAngles(), Angles(), t));
    } else {
        transform()->SetPosition(desired);
        transform()->SetLocalEulerAngles(Angles());
    }
}

void GameCamera::SetTarget(engine::Transform* trans, bool bRightNow) {
    // While bLockTarget is set, requests are ignored, including one to clear the target. Otherwise
    // null is accepted and makes LateUpdate stand still.
    if (bLockTarget) return;
    m_LookTarget = trans;
    if (trans != nullptr && bRightNow) {
        transform()->SetLocalEulerAngles(Angles());
        transform()->SetPosition(Desired());
    }
}

void GameCamera::SetDistance(float) {
    distance = 8;
}

void GameCamera::CheckClick() {
    const float wheel = engine::Input::mouseScrollDelta().y;
    // Each call moves one unit whatever the size of the scroll: down goes away from the target, up
    // comes closer.
    if (wheel < 0) distance = std::min(distance + 1, maxDistance);
    if (wheel > 0) distance = std::max(distance - 1, minDistance);
}

void GameCamera::SetCameraPos(engine::Vector3 vPos) {
    if (engine::Transform* parent = transform()->parent()) parent->SetPosition(vPos);
}

void GameCamera::SetCameraRot(engine::Vector3 euler) {
    if (engine::Transform* parent = transform()->parent()) parent->SetLocalEulerAngles(euler);
}

void GameCamera::SetFieldOfView(int temp) {
    if (engine::Camera* cam = GetCamera()) cam->fieldOfView = static_cast<float>(temp);
}

void GameCamera::SetBloomValue(engine::Color color, float v1, float v2, float v3) {
    if (gameObject() == nullptr) {
        engine::Log::Error("SetBloomState  gameObject==null");
        return;
    }
    auto* bloom = gameObject()->GetComponent<engine::BloomEffect>();
    if (bloom == nullptr) return;
    bloom->SetEnabled(true);
    bloom->colorMix = color;
    bloom->threshold = v1;
    bloom->intensity = v2;
    bloom->blurSize = v3;
}

void GameCamera::SetBloomState(bool state) {
    if (gameObject() == nullptr) {
        engine::Log::Error("SetBloomState  gameObject==null");
        return;
    }
    // Bloom comes on only if both the request and the global BBloom setting allow it; a false
    // request switches it off in either case.
    if (auto* bloom = gameObject()->GetComponent<engine::BloomEffect>())
        bloom->SetEnabled(state && GlobalVariable::BBloom);
}

void GameCamera::ShowRadialBlur(float time, float strength) {
    auto* blur = gameObject()->GetComponent<engine::RadialBlurEffect>();
    if (blur == nullptr) return;
    blur->sampleStrength = strength;
    blur->SetEnabled(true);
    // The delayed call holds a reference and tests it, because the effect may be gone when the
    // time is up.
    engine::Ref<engine::RadialBlurEffect> held = blur;
    Invoke(
        [held] {
            if (engine::RadialBlurEffect* b = held.get()) b->SetEnabled(false);
        },
        time);
}

// The look target and the lock flags are not registered, so the target has to be given at run
// time, as SetTarget does.
void GameCamera::RegisterComponent() {
    engine::ComponentRegistry::Instance()
        .Register<GameCamera>("GameCamera")
        .Field("distance", &GameCamera::distance)
        .Field("minDistance", &GameCamera::minDistance)
        .Field("maxDistance", &GameCamera::maxDistance)
        .Field("needDamping", &GameCamera::needDamping)
        .Field("damping", &GameCamera::damping)
        .Field("xAngel", &GameCamera::xAngel)
        .Field("yAngel", &GameCamera::yAngel)
        .Field("targetDistance", &GameCamera::targetDistance)
        .Field("UpDistance", &GameCamera::UpDistance);
}
