/*
 * Plays the ending as a series of pictures that the player clicks through. Awake hides everything
 * but the first page and starts the clock, and each accepted click in NextMovie shows the next
 * picture or page according to movieindex. The last step covers the screen with ChangeDayEffectUI,
 * resets the game behind it and returns to the title screen.
 */
#include "ui/EndMovieUI.h"

#include <string>

#include "core/Seam.h"
#include "core/TimerManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tables/Language.h"
#include "ui/ChangeDayEffectUI.h"
#include "ui/LoginUI.h"
#include "ui/PanelChild.h"
#include "ui/PanelManager.h"
#include "ui/RunStarter.h"
#include "ui/UIBehaviourBase.h"
#include "ui/UILogicManager.h"

namespace {

// Pairs a label path below the panel with the Language id of its text.
struct EndingText {
    const char* label;
    int id;
};

constexpr EndingText kTexts[] = {
    {"m1/1/Label", 800}, {"m1/2/Label", 801},       {"m1/3/Label", 802},
    {"m2/1/Label", 803}, {"m2/1/Label1", 804},      {"m2/2/Label", 805},
    {"m2/3/Label", 806}, {"m3/Texture/Label", 807}, {"m4/Sprite/Label", 808},
};

void CloseScreen(EUILogicType type) {
    // A screen with no logic object is skipped.
    if (UILogicBase* logic = UILogicManager::GetUILogic(type)) logic->CloseUI();
}

}  // namespace

void EndMovieUI::Open() {
    if (PanelManager* manager = PanelManager::Instance()) manager->CreatePanel(EUILogicType::EndMovieUI);
}

void EndMovieUI::Awake(UIBehaviourBase* uibase) {
    UILogicBase::Awake(uibase);
    const PanelChild panel("EndMovieUI", transform.get(), "Awake");
    panel.SetActive("m4", false);
    panel.SetActive("m3", false);
    panel.SetActive("m2", false);
    uibase->AddClick(panel.Find(kBg), [this](engine::GameObject* go) { NextMovie(go); });
    movieindex = 0;
    // Set one second ahead because the first picture appears only after that second. The first
    // click therefore counts from 4 s after Awake, 3 s after the picture.
    lastTime = engine::Time::time() + 1;
    panel.SetActive("m1/2", false);
    panel.SetActive("m1/3", false);
    panel.SetActive("m1", true);
    panel.SetActive("m1/1", false);
    engine::Ref<engine::Transform> root(transform.get());
    TimerManager::Instance().ScheduleOnce(
        1, [root] { PanelChild("EndMovieUI", root.get(), "Awake").SetActive("m1/1", true); });
    // For other language types the labels keep the text they already have.
    if (Language::Type == 2 || Language::Type == 3) {
        for (const EndingText& text : kTexts) panel.SetText(text.label, Language::GetLanguage(text.id));
    }
}

void EndMovieUI::NextMovie(engine::GameObject* /*obj*/) {
    const float now = engine::Time::time();
    // A click less than 3 s after the last accepted one is ignored. It does not touch lastTime, so
    // impatient clicking does not lengthen the wait.
    if (now - lastTime < 3 || movieindex >= kSteps) return;
    const PanelChild panel("EndMovieUI", transform.get(), "NextMovie");
    switch (movieindex) {
        case 0:
            panel.SetActive("m1/2", true);
            break;
        case 1:
            panel.SetActive("m1/3", true);
            break;
        case 2:
            panel.SetActive("m1", false);
            panel.SetActive("m2", true);
            // The page opens with its first picture only; the next two steps add the others.
            panel.SetActive("m2/1", true);
            panel.SetActive("m2/2", false);
            panel.SetActive("m2/3", false);
            break;
        case 3:
            panel.SetActive("m2/2", true);
            break;
        case 4:
            panel.SetActive("m2/3", true);
            break;
        case 5:
            panel.SetActive("m2", false);
            panel.SetActive("m3", true);
            break;
        case 6:
            panel.SetActive("m3", false);
            panel.SetActive("m4", true);
            break;
        default:
            CloseScreen(EUILogicType::MainUI);
            CloseScreen(EUILogicType::NightUI);
            CloseScreen(EUILogicType::EventUI);
            // The fade lasts 1.3 s and covers the screen after 0.5 s, which is when the timer
            // below fires. The reset and the switch to the title screen thus happen out of sight;
            // changing the fade-in time means changing this delay too.
            ChangeDayEffectUI::Instance().Open(1.3f);
            TimerManager::Instance().ScheduleOnce(0.5f, [this] {
                Seam<RunStarter>::Get().CleanGame();
                LoginUI::Instance().Open();
                CloseUI();
            });
            break;
    }
    ++movieindex;
    lastTime = now;
}
