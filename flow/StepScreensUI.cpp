/*
 * Passes each screen request to that screen's own singleton, fetched at the time of the call; the
 * hero id is handed on unchanged.
 */
#include "flow/StepScreensUI.h"

#include "core/ProcessInstance.h"
#include "screens/HeroInfoUI.h"
#include "ui/LoginUI.h"
#include "ui/StartGameUI.h"

StepScreensUI& StepScreensUI::Instance() {
    return ProcessInstance<StepScreensUI>::Get([] { return new StepScreensUI(); });
}

void StepScreensUI::OpenLoginUI() {
    LoginUI::Instance().Open();
}

void StepScreensUI::OpenStartGameUI() {
    StartGameUI::Instance().Open();
}

void StepScreensUI::OpenHeroInfoUI(int heroId) {
    HeroInfoUI::Instance().Open(heroId);
}
