#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "ui/UIBehaviourBase.h"

class HeroData;

// The pressed entry of a survivor list: a press moves the highlight onto the entry, points the
// portrait at the survivor and shows his attributes, level and health; a release hands the
// highlight back to the panel's root. Entries are named with the survivor's id.
class SurvivorEntryPress {
public:
    // Widget paths below the panel.
    static constexpr const char* kMask = "info/mask";
    static constexpr const char* kDetails = "info/heroinfo";
    static constexpr const char* kLevel = "info/heroinfo/level";
    static constexpr const char* kHpBar = "info/heroinfo/ProgressBar";
    // Shows what the portrait camera films.
    static constexpr const char* kPortrait = "info/heroinfo/body";
    // Entry children.
    static constexpr const char* kEntryName = "name";
    static constexpr const char* kEntryWeapon = "Sprite";
    static constexpr const char* kEntryButton = "Button";
    static constexpr const char* kEntryButtonLabel = "Button/Label";

    // "info/heroinfo/att/1" to "/4".
    static std::string AttPath(int n);

    // Takes the panel's highlight and details and hides both; `screen` names the screen in logs.
    void Bind(const char* screen, engine::Transform* panel);
    // The press handler of an entry (state true on press, false on release).
    void Press(engine::GameObject* entry, bool state);
    // The details of a survivor: four attributes, level and, where the panel has one, the health bar.
    void ShowDetails(const HeroData& hdata) const;
    // The highlight back under the panel's root, where it is on screen, so it outlives an entry.
    void Release();

    // An entry's name and weapon kind ("p1" to "p3", hidden when unarmed).
    static void FillEntry(engine::GameObject* entry, HeroData& hdata);
    // A new entry for the survivor: named with his id at scale 1, its button bound and captioned
    // with the text row, its press bound, its name and weapon kind filled.
    void SetUpEntry(UIBehaviourBase* uibase, engine::GameObject* entry, HeroData& hdata, int buttonText,
                    VoidDelegate onButton, BoolDelegate onPress) const;

    engine::Ref<engine::Transform> MaskTrans;

private:
    const char* screen_ = "";
    engine::Ref<engine::Transform> panel_;
};
