/*
 * Picks the builders for the type chosen in BuildChoiceUI. The idle survivors become entries in a
 * grid, and teamIDList holds the chosen ids in slot order. Adding hides an entry and removing
 * shows it again, with ShwoTeam redrawing the slots from the list each time. Build needs a full
 * team, then has BuildChoiceUI create and charge the room. HeroManager's BUpdate is off while the
 * screen is up, and both ways out turn it on again.
 */
#include "screens/BuildHouseUI.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/UIGrid.h"
#include "scene/Hero.h"
#include "scene/HeroManager.h"
#include "screens/BuildChoiceUI.h"
#include "screens/FreshPanel.h"
#include "tables/Language.h"
#include "ui/HeroBodyRenderUI.h"
#include "ui/PanelChild.h"
#include "ui/PanelManager.h"
#include "ui/PopWordUI.h"
#include "ui/UIBehaviourBase.h"
#include "ui/WholeNumber.h"
#include "world/GameData.h"
#include "world/HeroData.h"

namespace {

constexpr const char* kScreen = "BuildHouseUI";

std::string SlotPath(int n) {
    return std::string(BuildHouseUI::kTeamGrid) + "/" + std::to_string(n);
}

// Finds an entry by survivor id, so entries must be named with that id; AddTeam reads the id back
// from the same name.
std::string EntryPath(int heroId) {
    return std::string(BuildHouseUI::kGrid) + "/" + std::to_string(heroId);
}

// Buttons and labels sit directly below the entry or slot whose name carries the number, hence the
// single step up.
engine::GameObject* Parent(engine::GameObject* obj) {
    engine::Transform* t = obj != nullptr ? obj->transform()->parent() : nullptr;
    return t != nullptr ? t->gameObject() : nullptr;
}

// The number an object is named with: a survivor id or a slot number.
std::optional<int> NumberOf(const engine::GameObject* obj, int min, int max) {
    if (obj == nullptr) return std::nullopt;
    return WholeNumber::InRange(obj->name(), min, max);
}

void RedToast(int32_t textId) {
    PopWordUI::Instance().Pop(Language::GetLanguage(textId), engine::Color::red());
}

}  // namespace

void BuildHouseUI::Open(int buildid) {
    Buildid = buildid;
    FreshPanel::Create(EUILogicType::BuildHouseUI, "BuildHouseUI.Open");
}

void BuildHouseUI::OpenWith(const std::vector<std::any>& args) {
    const int* type = args.size() == 1 ? std::any_cast<int>(&args[0]) : nullptr;
    if (type == nullptr) {
        engine::Log::Error("BuildHouseUI.Open: wants the room type");
        return;
    }
    Open(*type);
}

void BuildHouseUI::Awake(UIBehaviourBase* uibase) {
    UILogicBase::Awake(uibase);
    const PanelChild panel(kScreen, transform.get(), "Awake");
    uibase->AddClick(panel.Find(kClose), [this](engine::GameObject* go) { Close(go); });
    // Must come before the list is built, since each entry is set up and pressed through press_.
    press_.Bind(kScreen, transform.get());
    MaskTrans = press_.MaskTrans;
    uibase->AddClick(panel.Find(kGo), [this](engine::GameObject* go) { Build(go); });
    uibase->AddClick(panel.Find(kAuto), [this](engine::GameObject* go) { QuickSetTeam(go); });
    InitNoTaskHeroList();
    resetTeamList();
    panel.SetText(kGoLabel, Language::GetLanguage(Language::jianzao));
    panel.SetText(kAutoLabel, Language::GetLanguage(Language::yijianxuanze));
    panel.SetText(kTitleLabel, Language::GetLanguage(Language::jianzaofangjian));
    panel.SetText(kLabel1, Language::GetLanguage(Language::jianzaorenyuan));
    panel.SetText(kLabel2, Language::GetLanguage(Language::kediaopaixcz));
    panel.SetText(kTeamLabel, Language::GetLanguage(Language::paishuiqu) + ":");
    // Build and Close set this back to true; a further way of leaving the screen would have to do
    // the same.
    HeroManager::Instance().BUpdate = false;
}

void BuildHouseUI::InitNoTaskHeroList() {
    const PanelChild panel(kScreen, transform.get(), "InitNoTaskHeroList");
    engine::GameObject* item = panel.Find(kItem);
    if (item == nullptr) return;
    // The template is shown while it is copied and hidden again once the entries exist.
    item->SetActive(true);
    bool first = true;
    for (const auto& hdata : GameData::Instance().GetNullTaskHeroList()) {
        engine::GameObject* entry = engine::Instantiate(*item, nullptr);
        initnoTaskHeroItem(entry, hdata);
        // The first survivor is pressed so that the screen opens with somebody's details; with
        // nobody idle, none is pressed.
        if (first) pressItem(entry, true);
        first = false;
    }
    item->SetActive(false);
    RepositionGrid();
}

void BuildHouseUI::initnoTaskHeroItem(engine::GameObject* go, const std::shared_ptr<HeroData>& hdata) {
    const PanelChild panel(kScreen, transform.get(), "initnoTaskHeroItem");
    engine::GameObject* grid = panel.Find(kGrid);
    if (grid == nullptr) {
        engine::Destroy(go);
        return;
    }
    go->transform()->SetParent(grid->transform(), false);
    press_.SetUpEntry(
        mono.get(), go, *hdata, Language::Send, [this](engine::GameObject* button) { AddTeam(button); },
        [this](engine::GameObject* pressed, bool state) { pressItem(pressed, state); });
}

void BuildHouseUI::resetTeamList() {
    const PanelChild panel(kScreen, transform.get(), "resetTeamList");
    for (int n = 1; n <= kSlots; ++n) {
        panel.SetActive(SlotPath(n) + "/mask", false);
        panel.SetText(SlotPath(n) + "/Label", Language::GetLanguage(Language::kongque));
        // The click target is the label, not the slot, so RemoveTeam has to read the slot number
        // from the label's parent.
        if (UIBehaviourBase* uibase = mono.get())
            uibase->AddClick(panel.Find(SlotPath(n) + "/Label"),
                             [this](engine::GameObject* label) { RemoveTeam(label); });
    }
    teamIDList.clear();
}

void BuildHouseUI::pressItem(engine::GameObject* go, bool state) {
    press_.Press(go, state);
}

void BuildHouseUI::heroInfoInit(const HeroData& hdata) {
    press_.ShowDetails(hdata);
}

void BuildHouseUI::AddTeam(engine::GameObject* obj) {
    if (static_cast<int>(teamIDList.size()) >= kSlots) {
        RedToast(Language::renyuanyiman);
        return;
    }
    engine::GameObject* entry = Parent(obj);
    const std::optional<int> id = NumberOf(entry, 0, GameData::kMaxAmount);
    if (!id) {
        engine::Log::Error("BuildHouseUI.AddTeam: not a survivor's entry");
        return;
    }
    // Hidden rather than destroyed, so that RemoveTeam can bring the same entry back.
    entry->SetActive(false);
    RepositionGrid();
    teamIDList.push_back(*id);
    ShwoTeam(*id);
    // The new builder's portrait and details; the highlight goes with his hidden entry.
    press_.Press(entry, true);
    if (engine::Transform* mask = MaskTrans.get()) mask->gameObject()->SetActive(false);
}

void BuildHouseUI::ShwoTeam(int heroId) {
    const PanelChild panel(kScreen, transform.get(), "ShwoTeam");
    // Redraws every slot, so gaps closed by a removal need no special care. With ids 7 and 12 and
    // heroId 12, slots 1 and 2 show the two names and only slot 2 gets its mask. Callers with no
    // new builder to mark pass 0.
    for (int n = 1; n <= kSlots; ++n) {
        panel.SetActive(SlotPath(n) + "/mask", false);
        if (n <= static_cast<int>(teamIDList.size())) {
            const int id = teamIDList[static_cast<size_t>(n - 1)];
            auto hdata = GameData::Instance().GetHeroDataByID(id);
            // An id without survivor data is shown as its number.
            panel.SetText(SlotPath(n) + "/Label", hdata ? hdata->GetName() : std::to_string(id));
            if (id == heroId) panel.SetActive(SlotPath(n) + "/mask", true);
        } else {
            panel.SetText(SlotPath(n) + "/Label", Language::GetLanguage(Language::kongque));
        }
    }
}

void BuildHouseUI::RemoveTeam(engine::GameObject* obj) {
    const std::optional<int> n = NumberOf(Parent(obj), 1, kSlots);
    if (!n) {
        engine::Log::Error("BuildHouseUI.RemoveTeam: not a builder slot");
        return;
    }
    // A click on a vacant slot is ignored.
    if (*n > static_cast<int>(teamIDList.size())) return;
    const int id = teamIDList[static_cast<size_t>(*n - 1)];
    // Later builders move up a place: removing slot 1 from 7, 12, 20 leaves 12 in slot 1 and 20 in
    // slot 2. The id is read first, as the erase shifts the list.
    teamIDList.erase(teamIDList.begin() + (*n - 1));
    ShwoTeam(0);
    const PanelChild panel(kScreen, transform.get(), "RemoveTeam");
    engine::GameObject* entry = panel.Find(EntryPath(id));
    if (entry == nullptr) return;
    entry->SetActive(true);
    RepositionGrid();
    pressItem(entry, true);
}

void BuildHouseUI::QuickSetTeam(engine::GameObject* /*go*/) {
    const PanelChild panel(kScreen, transform.get(), "QuickSetTeam");
    for (const auto& hdata : GameData::Instance().GetNullTaskHeroList()) {
        if (static_cast<int>(teamIDList.size()) >= kSlots) break;
        // Builders already picked by hand keep their slots, and only the vacant ones are filled,
        // in the order of the idle list. The test prevents a survivor from being entered twice.
        if (std::find(teamIDList.begin(), teamIDList.end(), hdata->ID) != teamIDList.end()) continue;
        panel.SetActive(EntryPath(hdata->ID), false);
        teamIDList.push_back(hdata->ID);
    }
    ShwoTeam(0);
    RepositionGrid();
}

void BuildHouseUI::Build(engine::GameObject* /*go*/) {
    if (teamIDList.empty()) {
        RedToast(Language::buildtip);
        return;
    }
    if (static_cast<int>(teamIDList.size()) < kSlots) {
        RedToast(Language::buildtip2);
        return;
    }
    // Runs only with a full team, so a refused attempt changes no survivor. Ids without data are
    // skipped.
    for (int id : teamIDList) {
        if (auto hdata = GameData::Instance().GetHeroDataByID(id)) {
            hdata->AP = kBuilderAP;
            hdata->AddExp();
        }
    }
    BuildChoiceUI& choice = BuildChoiceUI::Instance();
    // The room and type come from the choice screen's own fields, so it builds and charges before
    // being closed.
    choice.BuildHouse();
    choice.CloseUI();
    HeroBodyRenderUI::Instance().SetTarget(nullptr);
    CloseUI();
    HeroManager::Instance().BUpdate = true;
}

void BuildHouseUI::Close(engine::GameObject* /*obj*/) {
    // Leaving this way charges nothing and does not close the choice screen, so another type can
    // be picked there.
    HeroManager::Instance().BUpdate = true;
    HeroBodyRenderUI::Instance().SetTarget(nullptr);
    CloseUI();
}

void BuildHouseUI::RepositionGrid() {
    const PanelChild panel(kScreen, transform.get(), "RepositionGrid");
    engine::GameObject* grid = panel.Find(kGrid);
    // Only raises the layout's flag. Callers do this after showing or hiding entries, so that the
    // grid closes the gap or makes room.
    if (auto* layout = grid != nullptr ? grid->GetComponent<engine::UIGrid>() : nullptr) layout->repositionNow = true;
}
