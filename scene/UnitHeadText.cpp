/*
 * Animates a text above an actor and destroys its object at the end. Play sets text and colours,
 * then starts a rise and a growth together. Each later stage is started by the end of the one
 * before, through a method name: growth, settling, then shrinking with a fade, and finally a
 * delayed removal. The stages share the scale and position that Play stored.
 */
#include "scene/UnitHeadText.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UILabel.h"

namespace {

// Restarts a tween with its delay and the method its end calls on `receiver` (none when empty).
void Then(engine::UITweener* tween, float delay, engine::GameObject* receiver, const char* method) {
    // The method is given as a string and must match a name registered in RegisterComponent. It is
    // written even when empty, so a tween that is used again keeps no end call from an earlier
    // stage.
    tween->delay = delay;
    tween->eventReceiver = receiver;
    tween->callWhenFinished = method;
    tween->ResetToBeginning();
    tween->PlayForward();
}

}  // namespace

void UnitHeadText::Play(engine::Vector3 vOffsetPos, const std::string& szText, HeadTextColorType colorType,
                        bool bBig, bool /*bCamp*/) {
    // The AddHP colours are the default, used for each type not tested below.
    engine::Color top = AddHPGraTop, bottom = AddHPGraBtm, outline = AddHPEffCol;
    if (colorType == HeadTextColorType::Miss) {
        top = MissGraTop, bottom = MissGraBtm, outline = MissEffCol;
    } else if (colorType == HeadTextColorType::DecHp) {
        top = DecHPGraTop, bottom = DecHPGraBtm, outline = DecHPEffCol;
    } else if (colorType == HeadTextColorType::AddRage) {
        top = AddSPGraTop, bottom = AddSPGraBtm, outline = AddSPEffCol;
    }
    engine::GameObject* go = gameObject();
    if (auto* label = go->GetComponent<engine::UILabel>()) {
        label->text = szText;
        label->fontSize = FontSize;
        label->gradientTop = top;
        label->gradientBottom = bottom;
        label->effectColor = outline;
    }
    engine::Transform* t = go->transform();
    // Position and scale are saved before they are changed; later stages compute their targets
    // from these values, not from the shrunken start.
    mVOldPos = t->position();
    mVOldScale = t->localScale();
    Active(true);
    t->SetLocalScale(mVOldScale * ScaleFromFactor);
    m_fScale = bBig ? ExtendFactor : 1.0f;
    // Growth takes the m_TS1Prop share of Durtime and ScaleHeadTopTextWhenFinish1 takes the rest.
    // With Durtime 1 and a share of 0.3, that is 0.3 s and 0.7 s, so the scaling ends together
    // with the rise.
    auto* grow = engine::TweenScale::Begin(go, Durtime * m_TS1Prop, mVOldScale * m_fScale * m_TS1Factor);
    grow->animationCurve = engine::AnimationCurve::FromEase(engine::Ease::InQuad);
    Then(grow, 0, go, "ScaleHeadTopTextWhenFinish1");
    t->SetLocalPosition(mVOldPos + vOffsetPos * PositionFromFactor);
    auto* rise = engine::TweenPosition::Begin(go, Durtime, mVOldPos + vOffsetPos);
    rise->animationCurve = engine::AnimationCurve::FromEase(engine::Ease::InQuad);
    // The rise has no end call; the chain of stages hangs on the scale tween alone.
    Then(rise, 0, go, "");
}

void UnitHeadText::Active(bool bActive) { gameObject()->SetActive(bActive); }

void UnitHeadText::ScaleHeadTopTextWhenFinish1() {
    engine::GameObject* go = gameObject();
    auto* settle = engine::TweenScale::Begin(go, Durtime * (1 - m_TS1Prop), mVOldScale * m_fScale);
    settle->animationCurve = engine::AnimationCurve::FromEase(engine::Ease::OutQuad);
    Then(settle, 0, go, "ScaleHeadTopTextWhenFinish2");
}

// Shrink and fade both wait Alivetime, during which the text stands still, then run side by side
// for fadeOutTime. Only the fade carries the end call, so the next stage starts once.
void UnitHeadText::ScaleHeadTopTextWhenFinish2() {
    engine::GameObject* go = gameObject();
    auto* shrink = engine::TweenScale::Begin(go, fadeOutTime, mVOldScale * ScaleFromFactor);
    Then(shrink, Alivetime, go, "");
    auto* fade = engine::TweenAlpha::Begin(go, fadeOutTime, 0);
    Then(fade, Alivetime, go, "ColorHeadTopTextWhenFinish");
}

// Alivetime is waited a second time, after the fade. With Durtime 1, Alivetime 0.5 and fadeOutTime
// 0.2, the object is removed after about 1 + 0.5 + 0.2 + 0.5 = 2.2 s.
void UnitHeadText::ColorHeadTopTextWhenFinish() { Invoke("DelayHide", Alivetime); }

void UnitHeadText::DelayHide() {
    Active(false);
    engine::Destroy(gameObject());
}

// The method strings here are the ones the tweens and Invoke use; renaming one means changing both
// places, or the chain stops at that stage.
void UnitHeadText::RegisterComponent() {
    engine::ComponentRegistry::Instance()
        .Register<UnitHeadText>("UnitHeadText")
        .Field("FontSize", &UnitHeadText::FontSize)
        .Field("ScaleFromFactor", &UnitHeadText::ScaleFromFactor)
        .Field("PositionFromFactor", &UnitHeadText::PositionFromFactor)
        .Field("Durtime", &UnitHeadText::Durtime)
        .Field("Alivetime", &UnitHeadText::Alivetime)
        .Field("fadeOutTime", &UnitHeadText::fadeOutTime)
        .Field("ExtendFactor", &UnitHeadText::ExtendFactor)
        .Method("ScaleHeadTopTextWhenFinish1", &UnitHeadText::ScaleHeadTopTextWhenFinish1)
        .Method("ScaleHeadTopTextWhenFinish2", &UnitHeadText::ScaleHeadTopTextWhenFinish2)
        .Method("ColorHeadTopTextWhenFinish", &UnitHeadText::ColorHeadTopTextWhenFinish)
        .Method("DelayHide", &UnitHeadText::DelayHide);
}
