/*
 * Shows the title's settings and applies each tap at once: the new value is stored, passed to the
 * audio tools or the language setting, and written back to the panel. The stored text is the
 * switches' only state, read afresh on each tap. A language change redraws this panel straight
 * away, while the title below gets its new texts when the panel closes.
 */
#include "ui/GameSetUI.h"

#include "core/AudioTools.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/ui/UILabel.h"
#include "tables/Language.h"
#include "ui/LoginUI.h"
#include "ui/PanelChild.h"
#include "ui/PanelManager.h"
#include "ui/PopWordUI.h"
#include "ui/UIBehaviourBase.h"

namespace {

// Only the exact text "0" means off; any other text reads as on.
bool SwitchOn(const char* key) {
    return engine::Settings::GetString(key) != "0";
}

std::string StateText(bool on) {
    return Language::GetLanguage(on ? Language::kaiqi : Language::guangbi);
}

}  // namespace

void GameSetUI::Open() {
    PopWordUI::Instance().Open();
    if (PanelManager* manager = PanelManager::Instance()) manager->CreatePanel(EUILogicType::GameSetUI);
}

engine::GameObject* GameSetUI::Child(const char* path, const char* caller) const {
    return PanelChild("GameSetUI", transform.get(), caller).Find(path);
}

void GameSetUI::SetText(const char* path, const std::string& text, const char* caller) const {
    PanelChild("GameSetUI", transform.get(), caller).SetText(path, text);
}

void GameSetUI::Awake(UIBehaviourBase* uibase) {
    UILogicBase::Awake(uibase);
    uibase->AddClick(Child(kMusic, "Awake"), [this](engine::GameObject* go) { musicSet(go); });
    uibase->AddClick(Child(kSound, "Awake"), [this](engine::GameObject* go) { soundSet(go); });
    uibase->AddClick(Child(kLanguage, "Awake"), [this](engine::GameObject* go) { LanguageSet(go); });
    // Remembered so that Close can tell whether the language really changed while the panel was
    // up.
    openLanguage = Language::Type;
    uibase->AddClick(Child(kClose, "Awake"), [this](engine::GameObject* go) { Close(go); });
    uibase->AddClick(Child(kBg, "Awake"), [this](engine::GameObject* go) { Close(go); });
    init();
}

// Writes every text of the panel, so it serves both the first showing and the redraw after a
// language change.
void GameSetUI::init() {
    SetText(kMusicState, StateText(SwitchOn(AudioTools::kMusicSetting)), "init");
    SetText(kSoundState, StateText(SwitchOn(AudioTools::kSoundSetting)), "init");
    SetText(kMusicLabel, Language::GetLanguage(Language::yinyue), "init");
    SetText(kSoundLabel, Language::GetLanguage(Language::yinxiao), "init");
    SetText(kTitleLabel, Language::GetLanguage(Language::youxishezhi), "init");
    SetText(kLanguageLabel, Language::GetLanguageName(), "init");
}

void GameSetUI::musicSet(engine::GameObject* /*obj*/) {
    // The new state is the opposite of the stored one: "0" gives on and stores "1", anything else
    // gives off and stores "0".
    const bool on = !SwitchOn(AudioTools::kMusicSetting);
    engine::Settings::SetString(AudioTools::kMusicSetting, on ? "1" : "0");
    AudioTools::SetMusic(on);
    SetText(kMusicState, StateText(on), "musicSet");
}

void GameSetUI::soundSet(engine::GameObject* /*obj*/) {
    const bool on = !SwitchOn(AudioTools::kSoundSetting);
    engine::Settings::SetString(AudioTools::kSoundSetting, on ? "1" : "0");
    AudioTools::SetSound(on);
    SetText(kSoundState, StateText(on), "soundSet");
}

void GameSetUI::LanguageSet(engine::GameObject* /*obj*/) {
    // Steps to the next language and wraps after the third: 1 gives 2, while 3 would give 4 and so
    // returns to 1.
    Language::Type = Language::Type + 1 > 3 ? 1 : Language::Type + 1;
    engine::Settings::SetInt(Language::LanguageTag, Language::Type);
    init();
    // Puts the title back on its main buttons, so no slot list stays up with texts in the previous
    // language.
    LoginUI::Instance().Back(nullptr);
}

void GameSetUI::Close(engine::GameObject* /*obj*/) {
    CloseUI();
    // Compares the end values, not the taps: three taps from 2 go through 3 and 1 back to 2, and
    // the title is not relabelled.
    if (Language::Type != openLanguage) LoginUI::Instance().LanguageInit();
}
