#pragma once

// The screens that the logic steps and the run open and that are not built yet. GameModule installs
// what exists (Seam<StepScreens>); each call without an implementation logs an error naming itself.
class StepScreens {
public:
    virtual ~StepScreens() = default;

    // LoginUI.Open(): the toast layer, then the title screen.
    virtual void OpenLoginUI();
    // StartGameUI.Open(): the day-one intro.
    virtual void OpenStartGameUI();
    // HeroInfoUI.Open(heroId): the survivor sheet.
    virtual void OpenHeroInfoUI(int heroId);
};
