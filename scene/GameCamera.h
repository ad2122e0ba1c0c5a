#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

// The shelter's camera: follows a target node from a fixed angle and distance, smoothing its moves.
class GameCamera : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> m_LookTarget;
    float yMinLimit = -50;
    float yMaxLimit = 50;
    float distance = 14;
    float minDistance = 6;
    float maxDistance = 30;
    bool needDamping = true;
    float damping = 5;
    float xAngel = 0;
    float yAngel = 40;
    float targetDistance = 1;
    float UpDistance = 0;
    bool m_bActive = true;
    bool bLockTarget = false;
    bool m_bLock = true;
    engine::Vector3 start;
    engine::Ref<engine::GameObject> FrontCameraObj;

    // The component that woke last.
    static inline engine::Ref<GameCamera> Instance;

    void Awake() override;
    void LateUpdate() override;

    engine::Camera* GetCamera();
    void SetTarget(engine::Transform* trans, bool bRightNow);
    void SetDistance(float dis);
    void CheckClick();
    bool LockCam() const { return m_bLock; }
    void SetLockCam(bool lock) { m_bLock = lock; }
    void SetCameraPos(engine::Vector3 vPos);
    void SetCameraRot(engine::Vector3 euler);
    void SetFieldOfView(int temp);
    void SetBloomState(bool state);
    // Switches bloom on with its colour mix, threshold, intensity and blur size.
    void SetBloomValue(engine::Color color, float v1, float v2, float v3);
    void ShowRadialBlur(float time, float strength);
    void ShakeCamera(float, engine::Vector3, bool) {}
    void HideFrontCamera() {}
    void ShowFrontCamera() {}

    static void RegisterComponent();

private:
    // The place and turn the follow step aims for.
    engine::Vector3 Desired() const;
    engine::Vector3 Angles() const { return {yAngel, xAngel, 0}; }
    engine::Ref<engine::Camera> camera;
};
