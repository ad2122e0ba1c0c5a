#pragma once

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"

// The player's pan (one finger or the mouse) and pinch zoom of the game camera's target.
class CameraMove : public engine::MonoBehaviour {
public:
    float distance = 10;
    float scaleFactor = 1;
    float maxDistance = 30;
    float minDistance = 5;
    engine::Vector2 oldPosition1;
    engine::Vector2 oldPosition2;
    engine::Vector2 lastSingleTouchPosition;
    engine::Vector3 m_CameraOffset;
    bool useMouse = true;
    float xMin = -350;
    float xMax = 1715;
    float yMin = 110;
    float yMax = 600;
    bool m_IsSingleFinger = false;
    float mx = 0;
    float my = 0;
    engine::Vector3 start;
    bool lasttowtouch = false;

    void Update() override;
    void LateUpdate() override;
    void ScaleCamera();

    static void RegisterComponent();
};
