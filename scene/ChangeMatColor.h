#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

enum class ChangeMatState { None = 0, FadeIn = 1, Max = 2, MaxInStay = 3, Stay = 4, FadeOut = 5 };

// Fades the colour and main-texture tiling of its object's sprite material through a timed
// sequence: fade in, hold the maximum, ease to the stay colour, hold, fade out, then switch off.
class ChangeMatColor : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Material> m_ChangeMat;
    float m_StartTime = 0;
    ChangeMatState m_eState = ChangeMatState::None;
    static constexpr const char* MAT_COLOR = "_Color";
    static constexpr const char* MAT_UV = "_MainTex";
    engine::Color StartColor = engine::Color::white();
    engine::Color MaxColor = engine::Color::white();
    engine::Color StayColor = engine::Color::white();
    engine::Color EndColor = engine::Color::white();
    engine::Vector2 StartTiling{1, 1};
    engine::Vector2 StartOffset{0, 0};
    engine::Vector2 StayTiling{1, 1};
    engine::Vector2 StayOffset{0, 0};
    engine::Vector2 EndTiling{1, 1};
    engine::Vector2 EndOffset{0, 0};
    float FadeInTime = 1;
    float Durtime = 1;
    float FadeOutTime = 1;
    float MaxStayTime = 1;
    float MaxFadeStayTime = 1;
    engine::Color oldColor = engine::Color::white();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    static void RegisterComponent();

private:
    void Apply(engine::Color c, engine::Vector2 tiling, engine::Vector2 offset);
};
