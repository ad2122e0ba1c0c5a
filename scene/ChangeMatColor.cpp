/*
 * Runs a material's colour, tiling and offset through a sequence of timed phases. Start finds or
 * adds the Material, keeps its colour in oldColor and starts the clock. Update then compares the
 * time since m_StartTime with the running end times of the phases, writes the blended values
 * through Apply and moves m_eState on by at most one phase per call. OnEnable restarts the clock
 * and the phase, and OnDisable sets the phase to None, which makes Update return early.
 */
#include "scene/ChangeMatColor.h"

#include <algorithm>

#include "core/TimeControl.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace {

float Fraction(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

engine::Color Lerp(engine::Color a, engine::Color b, float t) {
    t = Fraction(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

engine::Vector2 Lerp(engine::Vector2 a, engine::Vector2 b, float t) {
    t = Fraction(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// Channels are added without clamping, so 0.75 + 0.5 gives 1.25.
engine::Color Sum(engine::Color a, engine::Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

}  // namespace

// If this runs before Start, m_ChangeMat is still empty and Update does nothing. Start then sets
// the clock and phase again.
void ChangeMatColor::OnEnable() {
    m_StartTime = TimeControl::Instance().GetTime();
    m_eState = ChangeMatState::FadeIn;
}

void ChangeMatColor::OnDisable() {
    m_StartTime = 0;
    m_eState = ChangeMatState::None;
}

// Without a sprite renderer m_ChangeMat stays empty, which turns Update and Apply into no-ops.
void ChangeMatColor::Start() {
    // The sprite renderer stands for the mesh renderer; its material is the object's own.
    if (gameObject()->GetComponent<engine::SpriteRenderer>() == nullptr) return;
    engine::Material* material = gameObject()->GetComponent<engine::Material>();
    if (material == nullptr) material = gameObject()->AddComponent<engine::Material>();
    m_ChangeMat = material;
    // This must be read before Apply overwrites the material's colour, because the fades add it to
    // their blended colour.
    oldColor = material->color;
    Apply(Sum(StartColor, oldColor), StartTiling, StartOffset);
    m_StartTime = TimeControl::Instance().GetTime();
    m_eState = ChangeMatState::FadeIn;
}

void ChangeMatColor::Apply(engine::Color c, engine::Vector2 tiling, engine::Vector2 offset) {
    engine::Material* material = m_ChangeMat.get();
    if (material == nullptr) return;
    material->SetColor(c);
    material->SetTextureScale(tiling);
    material->SetTextureOffset(offset);
}

void ChangeMatColor::Update() {
    if (!m_ChangeMat || m_eState == ChangeMatState::None) return;
    // The limits below are cumulative, not lengths. With every duration at its default of 1, the
    // phases end at 1, 2, 3, 4 and 5 seconds.
    const float t = TimeControl::Instance().GetTime() - m_StartTime;
    const float in = FadeInTime;
    const float ms = in + MaxStayTime;
    const float mf = ms + MaxFadeStayTime;
    const float d = mf + Durtime;
    const float out = d + FadeOutTime;
    switch (m_eState) {
        case ChangeMatState::FadeIn:
            // With FadeInTime 0 the test fails at t = 0, so the division below is not reached and
            // the phase goes straight to Max.
            if (t < in) {
                const float f = t / in;
                Apply(Sum(Lerp(StartColor, MaxColor, f), oldColor), Lerp(StartTiling, StayTiling, f),
                      Lerp(StartOffset, StayOffset, f));
            } else {
                Apply(MaxColor, StayTiling, StayOffset);
                m_eState = ChangeMatState::Max;
            }
            break;
        case ChangeMatState::Max:
            if (t <= ms) {
                Apply(MaxColor, StayTiling, StayOffset);
            } else {
                // Only the phase changes here. The material keeps its last values until the next
                // Update runs MaxInStay.
                m_eState = ChangeMatState::MaxInStay;
            }
            break;
        case ChangeMatState::MaxInStay:
            if (t < mf) {
                // Progress is counted from the end of the hold: with the defaults, t = 2.5 gives
                // (2.5 - 2) / 1 = 0.5.
                const float f = (t - ms) / MaxFadeStayTime;
                Apply(Sum(Lerp(MaxColor, StayColor, f), oldColor), Lerp(StartTiling, StayTiling, f),
                      Lerp(StartOffset, StayOffset, f));
            } else {
                Apply(Sum(StayColor, oldColor), StayTiling, StayOffset);
                m_eState = ChangeMatState::Stay;
            }
            break;
        case ChangeMatState::Stay:
            // Nothing is applied while holding, since the values set on entering Stay remain on
            // the material.
            if (!(t < d)) m_eState = ChangeMatState::FadeOut;
            break;
        case ChangeMatState::FadeOut:
            if (t < out) {
                const float f = (t - d) / FadeOutTime;
                Apply(Sum(Lerp(StayColor, EndColor, f), oldColor), Lerp(StayTiling, EndTiling, f),
                      Lerp(StayOffset, EndOffset, f));
            } else {
                // The exact end values are written because the last blended frame normally falls
                // short of f = 1.
                Apply(Sum(EndColor, oldColor), EndTiling, EndOffset);
                m_eState = ChangeMatState::None;
                // The finished sequence switches its own component off; OnEnable is what sets it
                // back to FadeIn.
                SetEnabled(false);
            }
            break;
        case ChangeMatState::None:
            break;
    }
}

void ChangeMatColor::RegisterComponent() {
    engine::ComponentRegistry::Instance()
        .Register<ChangeMatColor>("ChangeMatColor")
        .Field("StartColor", &ChangeMatColor::StartColor)
        .Field("MaxColor", &ChangeMatColor::MaxColor)
        .Field("StayColor", &ChangeMatColor::StayColor)
        .Field("EndColor", &ChangeMatColor::EndColor)
        .Field("StartTiling", &ChangeMatColor::StartTiling)
        .Field("StartOffset", &ChangeMatColor::StartOffset)
        .Field("StayTiling", &ChangeMatColor::StayTiling)
        .Field("StayOffset", &ChangeMatColor::StayOffset)
        .Field("EndTiling", &ChangeMatColor::EndTiling)
        .Field("EndOffset", &ChangeMatColor::EndOffset)
        .Field("FadeInTime", &ChangeMatColor::FadeInTime)
        .Field("Durtime", &ChangeMatColor::Durtime)
        .Field("FadeOutTime", &ChangeMatColor::FadeOutTime)
        .Field("MaxStayTime", &ChangeMatColor::MaxStayTime)
        .Field("MaxFadeStayTime", &ChangeMatColor::MaxFadeStayTime);
}
