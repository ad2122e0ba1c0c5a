/*
 * Holds the settings and entry points of one floating head text as a component. The sizes, times
 * and colours are public fields with defaults, so an instance can be tuned before Play is given
 * its offset, string, colour kind and two flags.
 */
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "scene/UnitTypes.h"

// A floating text above an actor: grows, rises, settles, shrinks and fades, then is removed.
class UnitHeadText : public engine::MonoBehaviour {
public:
    engine::Vector3 mVOldPos;
    engine::Vector3 mVOldScale;
    int FontSize = 48;
    float ScaleFromFactor = 0.3f;
    float PositionFromFactor = 0.8f;
    float FinalPositionFromFactor = 1.5f;
    float Durtime = 0.3f;
    float Alivetime = 0.2f;
    float Alphatime = 0.5f;
    float fadeOutTime = 0.5f;
    float ExtendFactor = 1.2f;
    // In each colour set the Top and Btm values start out equal: opaque green here, yellow in the
    // next set, red in the last two. The third colour of each set starts as opaque black.
    engine::Color AddHPGraTop{0, 1, 0, 1}, AddHPGraBtm{0, 1, 0, 1}, AddHPEffCol{0, 0, 0, 1};
    engine::Color AddSPGraTop{1, 0.92156863f, 0.015686275f, 1}, AddSPGraBtm{1, 0.92156863f, 0.015686275f, 1},
        AddSPEffCol{0, 0, 0, 1};
    engine::Color DecHPGraTop{1, 0, 0, 1}, DecHPGraBtm{1, 0, 0, 1}, DecHPEffCol{0, 0, 0, 1};
    engine::Color MissGraTop{1, 0, 0, 1}, MissGraBtm{1, 0, 0, 1}, MissEffCol{0, 0, 0, 1};
    float m_fScale = 1;
    float m_TS1Factor = 1.8f;
    float m_TS1Prop = 0.6f;

    void Play(engine::Vector3 vOffsetPos, const std::string& szText, HeadTextColorType colorType, bool bBig,
              bool bCamp);
    void Active(bool bActive);
    void ScaleHeadTopTextWhenFinish1();
    void ScaleHeadTopTextWhenFinish2();
    void ColorHeadTopTextWhenFinish();
    void DelayHide();

    static void RegisterComponent();
};
