/*
 * Handles presses in a survivor list for a screen that supplies its own panel. Bind comes first,
 * since it stores the panel and finds the highlight that the other methods use. SetUpEntry names
 * an entry with the survivor's id, and Press later parses that name to find his actor and data.
 * The highlight is one shared object that is moved from entry to entry.
 */
#include "screens/SurvivorEntryPress.h"

#include "engine/core/Log.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "scene/Hero.h"
#include "scene/HeroManager.h"
#include "tables/Language.h"
#include "ui/HeroBodyRenderUI.h"
#include "ui/PanelChild.h"
#include "ui/WholeNumber.h"
#include "world/GameData.h"
#include "world/HeroData.h"

std::string SurvivorEntryPress::AttPath(int n) {
    return std::string(kDetails) + "/att/" + std::to_string(n);
}

void SurvivorEntryPress::Bind(const char* screen, engine::Transform* panel) {
    // Only the pointer is kept, so the text must outlive this object; a string literal does.
    screen_ = screen;
    panel_ = panel;
    PanelChild child(screen_, panel, "Bind");
    engine::GameObject* mask = child.Find(kMask);
    // A panel without a highlight leaves this null, and Press then still shows the details.
    MaskTrans = mask != nullptr ? mask->transform() : nullptr;
    if (mask != nullptr) mask->SetActive(false);
    child.SetActive(kDetails, false);
    if (engine::GameObject* body = child.Find(kPortrait)) {
        if (auto* tex = body->GetComponent<engine::UITexture>())
            tex->SetRenderTexture(HeroBodyRenderUI::Instance().renderTexture());
    }
}

void SurvivorEntryPress::Release() {
    engine::Transform* mask = MaskTrans.get();
    if (mask != nullptr && panel_) mask->SetParent(panel_.get(), true);
}

void SurvivorEntryPress::Press(engine::GameObject* entry, bool state) {
    // Handled before the entry is looked at, so a release works with a null entry too.
    if (!state) {
        Release();
        return;
    }
    if (entry == nullptr) return;
    const auto id = WholeNumber::Parse(entry->name());
    if (!id) {
        engine::Log::Error(std::string(screen_) + ".pressItem: entry " + entry->name() +
                           " names no survivor");
        return;
    }
    if (engine::Transform* mask = MaskTrans.get()) {
        mask->SetParent(entry->transform(), false);
        mask->SetLocalPosition({0, 0, 0});
        // The highlight may already be active; going off first makes it activate again under the
        // new entry.
        mask->gameObject()->SetActive(false);
        mask->gameObject()->SetActive(true);
    }
    Hero* hero = HeroManager::Instance().GetHeroByID(*id);
    // The portrait needs the root and the details need the data, so an actor lacking either is
    // treated like no actor.
    if (hero == nullptr || hero->RootTrans() == nullptr || !hero->herodata) {
        // Details from the run; no portrait.
        engine::Log::Error(std::string(screen_) + ".pressItem: survivor " + std::to_string(*id) +
                           " has no actor in the shelter");
        HeroBodyRenderUI::Instance().SetTarget(nullptr);
        if (auto hdata = GameData::Instance().GetHeroDataByID(*id)) ShowDetails(*hdata);
        return;
    }
    hero->StandForPortrait();
    HeroBodyRenderUI::Instance().SetTarget(hero->RootTrans());
    ShowDetails(*hero->herodata);
}

void SurvivorEntryPress::ShowDetails(const HeroData& hdata) const {
    engine::Transform* panel = panel_.get();
    if (panel == nullptr) return;
    PanelChild child(screen_, panel, "heroInfoInit");
    child.SetActive(kDetails, true);
    // Widget n shows attribute n - 1, so numbers 1 to 4 cover attributes 0 to 3.
    for (int n = 1; n <= 4; ++n) child.SetText(AttPath(n), std::to_string(hdata.GetAttValue(n - 1)));
    child.SetText(kLevel, std::to_string(hdata.Level));
    // The builders' screen has no health bar.
    if (engine::Transform* bar = panel->Find(kHpBar)) {
        if (auto* progress = bar->GetComponent<engine::UIProgressBar>())
            progress->SetValue(hdata.GetHpProgress());
    }
}

void SurvivorEntryPress::FillEntry(engine::GameObject* entry, HeroData& hdata) {
    if (entry == nullptr) return;
    engine::Transform* t = entry->transform();
    if (engine::Transform* name = t->Find(kEntryName)) {
        if (auto* label = name->GetComponent<engine::UILabel>()) label->SetText(hdata.GetName());
    }
    if (engine::Transform* weapon = t->Find(kEntryWeapon)) {
        const int kind = hdata.GetAttackType();
        // Kind 2 shows "p2". At 0 or below the widget is hidden and keeps its former sprite.
        weapon->gameObject()->SetActive(kind > 0);
        if (auto* sprite = weapon->GetComponent<engine::UISprite>(); sprite != nullptr && kind > 0)
            sprite->spriteName = "p" + std::to_string(kind);
    }
}

void SurvivorEntryPress::SetUpEntry(UIBehaviourBase* uibase, engine::GameObject* entry, HeroData& hdata,
                                    int buttonText, VoidDelegate onButton, BoolDelegate onPress) const {
    if (uibase == nullptr || entry == nullptr) return;
    entry->transform()->SetLocalScale({1, 1, 1});
    // Press reads the survivor's id back from this name, so it must remain a plain number.
    entry->SetName(std::to_string(hdata.ID));
    // Rooted at the entry, not at the panel, so the button paths are relative to it and do not
    // depend on its name.
    PanelChild child(screen_, entry->transform(), "initEntry");
    uibase->AddClick(child.Find(kEntryButton), std::move(onButton));
    child.SetText(kEntryButtonLabel, Language::GetLanguage(buttonText));
    uibase->AddPress(entry, std::move(onPress));
    FillEntry(entry, hdata);
}
