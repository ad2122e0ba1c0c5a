#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"

// Draws a circle of line segments around its object, rebuilt when the object moves.
class LineRender_Circle : public engine::MonoBehaviour {
public:
    engine::Ref<engine::LineRenderer> line;
    int pointNum = 50;
    std::vector<engine::Vector3> pointList;
    engine::Vector3 lastcpoint{1, 1, 1};
    float angle = 0;
    float radius = 2;

    void Start() override;
    void Update() override { CalculationPoints(); }
    void CalculationPoints();

    static void RegisterComponent();
};
