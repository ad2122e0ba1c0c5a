/*
 * Moves survivors between two lists of one panel and keeps the run's data in step with what is
 * shown. Awake wires the close button, fills both grids from GameData and presses the first idle
 * entry, if there is one. A tap on an entry's button goes through EntryHero, which turns the
 * entry's name back into a survivor; AddDefenceHero or removeDefenceHero then changes his state
 * and the defence room's HeroIDList, rebuilds his entry in the other grid and refreshes the
 * figures. HeroManager's BUpdate is off from Awake until Close.
 */
#include "screens/SafeHouseDefenceUI.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "scene/HeroManager.h"
#include "screens/FreshPanel.h"
#include "tables/Language.h"
#include "ui/HeroBodyRenderUI.h"
#include "ui/MainUI.h"
#include "ui/PanelChild.h"
#include "ui/PanelManager.h"
#include "ui/UIBehaviourBase.h"
#include "ui/WholeNumber.h"
#include "world/GameData.h"
#include "world/HeroData.h"
#include "world/HouseData.h"
#include "world/TrapManager.h"
#include "world/WorldTypes.h"

namespace {

constexpr const char* kScreen = "SafeHouseDefenceUI";
constexpr int kDangerCaptionText = 150;

}  // namespace

void SafeHouseDefenceUI::Open() {
    FreshPanel::Create(EUILogicType::SafeHouseDefenceUI, "SafeHouseDefenceUI.Open");
}

// A list with anything in it is refused and logged, and no panel is built; only an empty list
// reaches Open.
void SafeHouseDefenceUI::OpenWith(const std::vector<std::any>& args) {
    if (!args.empty()) {
        engine::Log::Error("SafeHouseDefenceUI.Open: takes no argument");
        return;
    }
    Open();
}

void SafeHouseDefenceUI::Awake(UIBehaviourBase* uibase) {
    UILogicBase::Awake(uibase);
    PanelChild child(kScreen, transform.get(), "Awake");
    uibase->AddClick(child.Find(kClose), [this](engine::GameObject* go) { Close(go); });
    // This object serves one panel after another, so the first idle entry of an earlier panel is
    // dropped here. InitNoTaskHeroList sets the handle again, and it stays empty when nobody is
    // idle, in which case nothing is pressed at the end of Awake.
    nulltaskgo.reset();
    // The highlight is taken first so that the lists' presses find it.
    press_.Bind(kScreen, transform.get());
    MaskTrans = press_.MaskTrans;
    InitNoTaskHeroList();
    InitDefenceHeroList();
    HeroManager::Instance().BUpdate = false;
    child.SetText(kDangerCaption, Language::GetLanguage(kDangerCaptionText) + ":");
    child.SetText(kCaption, Language::GetLanguage(Language::kediaopaixcz));
    child.SetText(kTitle, Language::GetLanguage(Language::anquanwu));
    if (nulltaskgo) pressItem(nulltaskgo.get(), true);
}

engine::GameObject* SafeHouseDefenceUI::MakeEntry(const char* grid, const std::shared_ptr<HeroData>& hdata,
                                                  bool guard) {
    PanelChild child(kScreen, transform.get(), guard ? "initDefenceHeroItem" : "initnoTaskHeroItem");
    engine::GameObject* item = child.Find(kItem);
    engine::GameObject* parent = child.Find(grid);
    if (item == nullptr || parent == nullptr) return nullptr;
    // The template is switched on for the copy because a clone takes over its active flag, then
    // put back as it was found. During the two Init loops it is already on and stays on; for a
    // single move it is normally off and goes off again, so the bare template doesn't show.
    const bool shown = item->activeSelf();
    item->SetActive(true);
    engine::GameObject* go = engine::Instantiate(*item, parent->transform(), false);
    item->SetActive(shown);
    return guard ? initDefenceHeroItem(go, hdata) : initnoTaskHeroItem(go, hdata);
}

engine::GameObject* SafeHouseDefenceUI::initnoTaskHeroItem(engine::GameObject* go,
                                                           const std::shared_ptr<HeroData>& hdata) {
    press_.SetUpEntry(
        mono.get(), go, *hdata, Language::Defence, [this](engine::GameObject* b) { AddDefenceHero(b); },
        [this](engine::GameObject* entry, bool state) { pressItem(entry, state); });
    // Only the first entry made while the handle is empty is kept, which during Awake is the top
    // of the idle list.
    if (!nulltaskgo) nulltaskgo = go;
    return go;
}

engine::GameObject* SafeHouseDefenceUI::initDefenceHeroItem(engine::GameObject* go,
                                                            const std::shared_ptr<HeroData>& hdata) {
    press_.SetUpEntry(
        mono.get(), go, *hdata, Language::Cancle, [this](engine::GameObject* b) { removeDefenceHero(b); },
        [this](engine::GameObject* entry, bool state) { pressItem(entry, state); });
    return go;
}

// A missing panel, grid object or UIGrid component makes this a no-op, so callers needn't check
// first.
void SafeHouseDefenceUI::Relayout(const char* grid) const {
    engine::Transform* root = transform.get();
    engine::Transform* t = root != nullptr ? root->Find(grid) : nullptr;
    if (auto* layout = t != nullptr ? t->GetComponent<engine::UIGrid>() : nullptr) layout->Reposition();
}

// Entries are added without clearing the grid, so this may run only once per built panel; a second
// call would list each idle survivor twice. The same holds for InitDefenceHeroList.
void SafeHouseDefenceUI::InitNoTaskHeroList() {
    PanelChild child(kScreen, transform.get(), "InitNoTaskHeroList");
    engine::GameObject* item = child.Find(kItem);
    if (item == nullptr) return;
    item->SetActive(true);
    for (const auto& hdata : GameData::Instance().GetNullTaskHeroList()) MakeEntry(kIdleGrid, hdata, false);
    item->SetActive(false);
    Relayout(kIdleGrid);
}

void SafeHouseDefenceUI::InitDefenceHeroList() {
    GameData& run = GameData::Instance();
    auto room = run.GetDefenceHouseData();
    // Without a defence room there is nothing to list, and the count and danger figures aren't
    // written either.
    if (!room) return;
    PanelChild child(kScreen, transform.get(), "InitDefenceHeroList");
    engine::GameObject* item = child.Find(kItem);
    if (item == nullptr) return;
    item->SetActive(true);
    for (int id : room->HeroIDList) {
        // A defender id that no longer resolves gets no entry.
        if (auto hdata = run.GetHeroDataByID(id)) MakeEntry(kGuardGrid, hdata, true);
    }
    item->SetActive(false);
    Relayout(kGuardGrid);
    ShowCount();
    updateDangerValue();
}

void SafeHouseDefenceUI::ShowCount() {
    auto room = GameData::Instance().GetDefenceHouseData();
    if (!room) return;
    // The figure is the length of HeroIDList, so the list has to be changed before this is called.
    // With two ids in it the label ends in "(2)".
    PanelChild(kScreen, transform.get(), "ShowCount")
        .SetText(kCount, Language::GetLanguage(Language::fshouwei) + "(" +
                             std::to_string(room->HeroIDList.size()) + ")");
}

std::shared_ptr<HeroData> SafeHouseDefenceUI::EntryHero(engine::GameObject* button,
                                                        const char* handler) const {
    // The button must be a direct child of its entry, since the entry is taken as the button's
    // parent.
    engine::Transform* entry = button != nullptr ? button->transform()->parent() : nullptr;
    // An entry on its way out (a second tap in the same frame) is no longer listed.
    if (entry == nullptr || entry->gameObject()->pendingDestroy()) return nullptr;
    // The entry's name is the survivor's id in decimal: an entry named "12" gives the survivor
    // with ID 12. The two handlers build their grid paths from the same id, so renaming entries
    // would break both. A name that is no number is logged; an id that matches nobody gives
    // nullptr silently.
    const auto id = WholeNumber::Parse(entry->gameObject()->name());
    if (!id) {
        engine::Log::Error(std::string("SafeHouseDefenceUI.") + handler +
                           ": the button is in no survivor's entry");
        return nullptr;
    }
    for (const auto& hero : GameData::Instance().HeroDataList)
        if (hero && hero->ID == *id) return hero;
    return nullptr;
}

void SafeHouseDefenceUI::AddDefenceHero(engine::GameObject* obj) {
    auto hero = EntryHero(obj, "AddDefenceHero");
    auto room = GameData::Instance().GetDefenceHouseData();
    if (!hero || !room) return;
    auto& list = room->HeroIDList;
    // A survivor already on the list is left alone, so his id can't be entered twice by this
    // handler.
    if (std::find(list.begin(), list.end(), hero->ID) != list.end()) return;
    // The press is let go before the entry is destroyed, while the object it may refer to still
    // exists.
    press_.Release();
    if (engine::Transform* entry = transform->Find(std::string(kIdleGrid) + "/" + std::to_string(hero->ID)))
        engine::Destroy(entry->gameObject());
    Relayout(kIdleGrid);
    // State and list change together and before the new entry, the count and the danger are made,
    // because those read the run's data. The change stands even if MakeEntry returns nullptr for
    // want of a template or grid; only the press is skipped then.
    hero->SetState(HState_Defence, room->ID);
    list.push_back(hero->ID);
    if (engine::GameObject* go = MakeEntry(kGuardGrid, hero, true)) pressItem(go, true);
    Relayout(kGuardGrid);
    ShowCount();
    updateDangerValue();
}

void SafeHouseDefenceUI::removeDefenceHero(engine::GameObject* obj) {
    auto hero = EntryHero(obj, "removeDefenceHero");
    auto room = GameData::Instance().GetDefenceHouseData();
    if (!hero || !room) return;
    auto& list = room->HeroIDList;
    // The iterator found here is used for the erase further down, so nothing in between may add to
    // or remove from HeroIDList.
    auto at = std::find(list.begin(), list.end(), hero->ID);
    if (at == list.end()) return;
    press_.Release();
    if (engine::Transform* entry = transform->Find(std::string(kGuardGrid) + "/" + std::to_string(hero->ID)))
        engine::Destroy(entry->gameObject());
    Relayout(kGuardGrid);
    // The mirror of posting him: HState_null with room 0 replaces HState_Defence with the room's
    // id.
    hero->SetState(HState_null, 0);
    list.erase(at);
    if (engine::GameObject* go = MakeEntry(kIdleGrid, hero, false)) pressItem(go, true);
    Relayout(kIdleGrid);
    ShowCount();
    updateDangerValue();
}

std::string SafeHouseDefenceUI::DangerText(int pct) {
    return Language::Captioned(Language::GetLanguage(Language::weixianzhi), std::to_string(pct) + "%");
}

void SafeHouseDefenceUI::updateDangerValue() {
    // Text and colour come from one reading, so they can't disagree. A value of 35 is shown as the
    // caption followed by "35%".
    const int pct = GameData::Instance().GetSafeHouseDangerPct();
    PanelChild child(kScreen, transform.get(), "updateDangerValue");
    child.SetText(kDanger, DangerText(pct));
    if (engine::GameObject* label = child.Find(kDanger)) {
        if (auto* l = label->GetComponent<engine::UILabel>()) l->color = MainUI::DangerColor(pct);
    }
    child.SetText(kTraps, Language::Captioned(Language::GetLanguage(Language::xianjing),
                                              std::to_string(TrapManager::Instance().GetAllTrapNum())));
}

void SafeHouseDefenceUI::pressItem(engine::GameObject* go, bool state) {
    press_.Press(go, state);
}

void SafeHouseDefenceUI::heroInfoInit(const HeroData& hdata) {
    press_.ShowDetails(hdata);
}

void SafeHouseDefenceUI::Close(engine::GameObject* /*obj*/) {
    // The handle is tested because it reads absent once the panel is gone. The calls after CloseUI
    // go to other singletons and need nothing from this panel, so they may follow it; BUpdate must
    // be set back here, as Awake turned it off.
    if (mono) mono->SetClosing(true);
    CloseUI();
    HeroManager::Instance().BUpdate = true;
    HeroBodyRenderUI::Instance().SetTarget(nullptr);
    MainUI::Instance().UpdataTop();
    MainUI::Instance().UpdateDanger();
}
