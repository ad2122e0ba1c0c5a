/*
 * Declares the settings panel as a process-wide logic object whose widgets are reached by path.
 * Each row under "setting" is a numbered button, and the rows' texts are children of it, so a
 * renamed node in the layout must be renamed here too.
 */
#pragma once

#include <string>

#include "core/ProcessInstance.h"
#include "ui/UILogicBase.h"

namespace engine {
class GameObject;
}

// The title's settings: music and sound on or off, and the language cycled 1 → 2 → 3 → 1.
class GameSetUI : public UILogicBase {
public:
    static GameSetUI& Instance() {
        return ProcessInstance<GameSetUI>::Get([] { return new GameSetUI(); });
    }

    static constexpr const char* kMusic = "setting/1";
    static constexpr const char* kMusicLabel = "setting/1/Label";
    // Differs from the caption's path by one letter: "Label" names the row, "Labels" shows whether
    // it is on or off.
    static constexpr const char* kMusicState = "setting/1/Labels";
    static constexpr const char* kSound = "setting/2";
    static constexpr const char* kSoundLabel = "setting/2/Label";
    static constexpr const char* kSoundState = "setting/2/Labels";
    static constexpr const char* kLanguage = "setting/3";
    static constexpr const char* kLanguageLabel = "setting/3/Label";
    static constexpr const char* kTitleLabel = "titleLabel";
    static constexpr const char* kClose = "setting/close";
    static constexpr const char* kBg = "bg";

    void Open();
    void Awake(UIBehaviourBase* uibase) override;
    void init();
    void musicSet(engine::GameObject* obj);
    void soundSet(engine::GameObject* obj);
    void LanguageSet(engine::GameObject* obj);
    void Close(engine::GameObject* obj);

    // The language in force when the panel woke; Awake overwrites this starting value.
    int openLanguage = 1;

private:
    GameSetUI() = default;
    // The caller's name goes on to PanelChild together with the path.
    engine::GameObject* Child(const char* path, const char* caller) const;
    void SetText(const char* path, const std::string& text, const char* caller) const;
};
