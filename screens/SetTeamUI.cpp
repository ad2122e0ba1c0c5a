/*
 * Fills the team selection panel and moves survivors between a candidate list and five numbered
 * slots. Opening stores the mode, point and task first; Awake then builds the list and empties the
 * slots from those fields. teamIDList is the single record of who is picked: the slots are redrawn
 * from it, and a picked survivor's list entry is hidden rather than destroyed. Widgets carry their
 * meaning in their names, a survivor id for a list entry and a number from 1 for a slot, so click
 * handlers read names to learn what was hit. The go button turns the ids into a task on the map
 * or, in help mode, passes them to the event screen.
 */
#include "screens/SetTeamUI.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "scene/Hero.h"
#include "scene/HeroManager.h"
#include "screens/ChoiceTaskUI.h"
#include "screens/EventUI.h"
#include "screens/FreshPanel.h"
#include "screens/MapUI.h"
#include "tables/Language.h"
#include "ui/HeroBodyRenderUI.h"
#include "ui/MainUI.h"
#include "ui/PanelChild.h"
#include "ui/PanelManager.h"
#include "ui/PopWordUI.h"
#include "ui/UIBehaviourBase.h"
#include "ui/WholeNumber.h"
#include "world/GameData.h"
#include "world/HeroData.h"
#include "world/HouseData.h"
#include "world/MapDataManager.h"
#include "world/MapSceneData.h"
#include "world/TaskData.h"
#include "world/WorldTypes.h"

namespace {

constexpr const char* kScreen = "SetTeamUI";

void RedToast(int32_t textId) {
    PopWordUI::Instance().Pop(Language::GetLanguage(textId), engine::Color::red());
}

// The attack-type sprite "p1".."p3"; unarmed shows none.
std::string AttackSprite(const HeroData& hero) {
    const int type = hero.GetAttackType();
    // A hero of type 2 gives "p2". The empty string for type 0 or below is the signal on which
    // SetSprite hides the widget.
    return type > 0 ? "p" + std::to_string(type) : std::string();
}

// Reads the number a widget is named with: the survivor id on a list entry, the slot number on a
// team slot. A null object or a name that does not parse gives no value, so callers must test the
// result before using it.
std::optional<int> NameOf(const engine::GameObject* obj) {
    if (obj == nullptr) return std::nullopt;
    return WholeNumber::Parse(obj->name());
}

// The clicked widget is a child of the one that carries the number: the button of an entry, or the
// label of a slot. Null comes back for a null object and for one without a parent, and NameOf
// accepts that null.
engine::GameObject* ParentOf(const engine::GameObject* obj) {
    engine::Transform* t = obj != nullptr ? obj->transform()->parent() : nullptr;
    return t != nullptr ? t->gameObject() : nullptr;
}

}  // namespace

// Awake reads the mode, the point and the task type, so they are stored before the panel is
// created. bHelpType is cleared here because an earlier HelpOpen would otherwise still be in
// force.
void SetTeamUI::Open(int sceneid, int type) {
    sceneId = sceneid;
    taskType = type;
    scenedata = MapDataManager::Instance().GetSceneData(sceneid);
    bHelpType = false;
    FreshPanel::Create(EUILogicType::SetTeamUI, "SetTeamUI.Open");
}

// The point, task type and scene data keep whatever they held before. The help branches of Awake,
// ShwoTeam and GoToTask do not read them.
void SetTeamUI::HelpOpen() {
    bHelpType = true;
    FreshPanel::Create(EUILogicType::SetTeamUI, "SetTeamUI.HelpOpen");
}

void SetTeamUI::OpenWith(const std::vector<std::any>& args) {
    if (args.empty()) {
        HelpOpen();
        return;
    }
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a wrong
    // argument count and a wrong type end in the same error below. The match is exact: an argument
    // stored as long is refused. {12, 2} opens point 12 with task type 2.
    const int* sceneid = args.size() == 2 ? std::any_cast<int>(&args[0]) : nullptr;
    const int* type = args.size() == 2 ? std::any_cast<int>(&args[1]) : nullptr;
    if (sceneid == nullptr || type == nullptr) {
        engine::Log::Error("SetTeamUI.Open: expects the map point id and the task type");
        return;
    }
    Open(*sceneid, *type);
}

// An empty sprite name switches the widget off and leaves its old picture in place; another name
// switches it on and changes the picture. A widget without a UISprite is still shown or hidden.
void SetTeamUI::SetSprite(const std::string& path, const std::string& sprite) const {
    engine::GameObject* go = PanelChild(kScreen, transform.get(), "SetSprite").Find(path);
    if (go == nullptr) return;
    go->SetActive(!sprite.empty());
    if (auto* s = go->GetComponent<engine::UISprite>(); s != nullptr && !sprite.empty())
        s->spriteName = sprite;
}

void SetTeamUI::Awake(UIBehaviourBase* uibase) {
    UILogicBase::Awake(uibase);
    const PanelChild panel(kScreen, transform.get(), "Awake");
    uibase->AddClick(panel.Find(kClose), [this](engine::GameObject* go) { Close(go); });
    panel.SetActive(kHeroInfo, false);
    engine::GameObject* mask = panel.Find(kMask);
    MaskTrans = mask != nullptr ? mask->transform() : nullptr;
    if (mask != nullptr) mask->SetActive(false);
    // The list setup records an entry here only while the reference is empty. Without the reset,
    // an entry from an earlier opening could keep the new first one from being chosen.
    firstnumtask.reset();
    uibase->AddClick(panel.Find(kGo), [this](engine::GameObject* go) { GoToTask(go); });
    uibase->AddClick(panel.Find(kAuto), [this](engine::GameObject* go) { QuickSetTeam(go); });
    // The texture is attached once per opening. Later changes of survivor only move the render
    // target, in ShowSurvivor.
    if (engine::GameObject* body = panel.Find(kPortrait)) {
        if (auto* texture = body->GetComponent<engine::UITexture>())
            texture->SetRenderTexture(HeroBodyRenderUI::Instance().renderTexture());
    }

    InitNoTaskHeroList();
    // The list has just been built with everyone in it, so the picks of an earlier opening must go
    // as well, or list and slots would disagree.
    resetTeamList();
    // Shows the first candidate as if the player had pressed the entry. With no candidates the
    // details stay hidden, as set above.
    if (firstnumtask) pressItem(firstnumtask.get(), true);

    const std::string sp = Language::Type == 3 ? " " : "";
    if (bHelpType) {
        panel.SetText(kTitle, Language::GetLanguage(Language::jidongxiaodui));
        // The day count and the danger figures hang below these two nodes, so switching off the
        // parents removes them too.
        panel.SetActive(kDuration, false);
        panel.SetActive(kDangerGroup, false);
        panel.SetText(kLabel2, Language::GetLanguage(Language::kediapaishouwei));
        // The help call's dialog below already dims the night; a second dim would black it out.
        if (engine::GameObject* dim = panel.Find(kDim)) {
            if (auto* sprite = dim->GetComponent<engine::UISprite>()) sprite->color.a = 0;
        }
    } else {
        // Scouting is the fallback title: any task type other than recruiting or searching gets
        // it.
        int32_t word = Language::zhencha;
        if (taskType == ETask_Call) word = Language::zhaomu;
        if (taskType == ETask_Search) word = Language::souxun;
        panel.SetText(kTitle, Language::GetLanguage(word) + sp + Language::GetLanguage(Language::renwu));
        // The nights away, by the expedition's own rule.
        const int days = TaskData(sceneId, taskType).Day;
        // Language type 3 needs a singular and a plural: 1 gives "1 day" and 3 gives "3 days".
        // Other languages get the same suffix for every number.
        panel.SetText(kDays, std::to_string(days) + (Language::Type != 3 ? "天" : days == 1 ? " day" : " days"));
        panel.SetText(kLabel2, Language::GetLanguage(Language::kediaopaixcz));
    }
    panel.SetText(kLabel1, Language::GetLanguage(Language::paiqianxiaodui));
    panel.SetText(kTeamLabel, Language::GetLanguage(Language::paishuiqu) + ":");
    panel.SetText(kDuration, Language::GetLanguage(Language::chixushijian));
    panel.SetText(kDangerGroup, Language::GetLanguage(Language::weixian1));
    panel.SetText(kGoLabel, Language::GetLanguage(Language::chufa));
    panel.SetText(kAutoLabel, Language::GetLanguage(Language::yijianpaiqian));
}

// The order of the result is the order of the list entries and also the order in which
// QuickSetTeam picks. In help mode, a missing defence house gives an empty list, and ids without
// hero data are dropped.
std::vector<std::shared_ptr<HeroData>> SetTeamUI::Candidates() const {
    GameData& run = GameData::Instance();
    if (!bHelpType) return run.GetNullTaskHeroList();
    std::vector<std::shared_ptr<HeroData>> defenders;
    auto room = run.GetDefenceHouseData();
    if (!room) return defenders;
    for (int id : room->HeroIDList) {
        if (auto hero = run.GetHeroDataByID(id)) defenders.push_back(std::move(hero));
    }
    return defenders;
}

// Has to follow each change to which entries are present or visible, since the positions are only
// worked out again on this call.
void SetTeamUI::RepositionGrid() const {
    engine::GameObject* grid = PanelChild(kScreen, transform.get(), "RepositionGrid").Find(kGrid);
    if (auto* layout = grid != nullptr ? grid->GetComponent<engine::UIGrid>() : nullptr) layout->Reposition();
}

void SetTeamUI::InitNoTaskHeroList() {
    const PanelChild panel(kScreen, transform.get(), "InitNoTaskHeroList");
    engine::GameObject* tmpl = panel.Find(kItem);
    engine::GameObject* grid = panel.Find(kGrid);
    const auto heroes = Candidates();
    // Counted ahead of the widget check because AddTeam, QuickSetTeam and Close use it even if the
    // list cannot be drawn. It stays the full number of candidates; picking someone does not lower
    // it.
    noTaskHeroNum = static_cast<int>(heroes.size());
    if (tmpl == nullptr || grid == nullptr) return;
    // The template is on only while it is being copied, so that the entries come from an active
    // object, and is switched off again after the loop.
    tmpl->SetActive(true);
    std::vector<engine::UILabel*> names;
    for (const auto& hero : heroes) {
        engine::GameObject* entry = engine::Instantiate(*tmpl, grid->transform(), false);
        initnoTaskHeroItem(entry, hero);
        engine::Transform* name = entry->transform()->Find("name");
        if (auto* label = name != nullptr ? name->GetComponent<engine::UILabel>() : nullptr) names.push_back(label);
    }
    tmpl->SetActive(false);
    // The names stand at one size, the smallest any of them needs to fit its box.
    int size = 0;
    for (const engine::UILabel* label : names) {
        const int fits = label->Layout().fontSize;
        // 0 means that no label has been measured yet. Needed sizes of 22, 18 and 20 take the
        // value through 22, 18 and 18.
        size = size == 0 ? fits : std::min(size, fits);
    }
    // A second pass is needed because the smallest size is known only once every label has been
    // measured.
    for (engine::UILabel* label : names) label->fontSize = size;
    RepositionGrid();
}

// Turns a fresh copy of the template into the entry of one survivor. The button adds him to the
// team, while a press on the entry itself only shows his details.
void SetTeamUI::initnoTaskHeroItem(engine::GameObject* go, const std::shared_ptr<HeroData>& hdata) {
    UIBehaviourBase* behaviour = mono.get();
    if (go == nullptr || !hdata || behaviour == nullptr) return;
    go->transform()->SetLocalScale({1, 1, 1});
    // The name must be set before the lookups below, whose paths contain it. It is also how
    // AddTeam, RemoveTeam and pressItem get from the entry to the survivor and back.
    go->SetName(std::to_string(hdata->ID));
    // For survivor 7 this is "info/ScrollViewr/Grid/7/".
    const std::string at = std::string(kGrid) + "/" + go->name() + "/";
    const PanelChild panel(kScreen, transform.get(), "initnoTaskHeroItem");
    behaviour->AddClick(panel.Find(at + "Button"), [this](engine::GameObject* b) { AddTeam(b); });
    panel.SetText(at + "Button/Label", Language::GetLanguage(Language::Send));
    behaviour->AddPress(go, [this](engine::GameObject* e, bool state) { pressItem(e, state); });
    panel.SetText(at + "name", hdata->GetName());
    SetSprite(at + "Sprite", AttackSprite(*hdata));
    if (!firstnumtask) firstnumtask = go;
}

// Puts all slots into the vacant state, binds their clicks and forgets the picks. The click sits
// on the label, whose parent is the numbered slot that RemoveTeam reads.
void SetTeamUI::resetTeamList() {
    UIBehaviourBase* behaviour = mono.get();
    const PanelChild panel(kScreen, transform.get(), "resetTeamList");
    for (int k = 1; k <= kMaxTeam; ++k) {
        const std::string slot = kSlots + std::to_string(k);
        panel.SetActive(slot + "/mask", false);
        panel.SetActive(slot + "/Sprite", false);
        panel.SetText(slot + "/Label", Language::GetLanguage(Language::kongque));
        if (behaviour != nullptr)
            behaviour->AddClick(panel.Find(slot + "/Label"),
                                [this](engine::GameObject* l) { RemoveTeam(l); });
    }
    teamIDList.clear();
}

// Moves the one shared highlight onto the pressed entry and shows that survivor; on release the
// highlight goes back to the panel's root. RemoveTeam and Awake also call this directly to select
// an entry without a real press.
void SetTeamUI::pressItem(engine::GameObject* go, bool state) {
    engine::Transform* mask = MaskTrans.get();
    if (go == nullptr || mask == nullptr) return;
    if (!state) {
        // The true argument keeps the highlight where it is on screen. The press below passes
        // false and then zeroes the position, which centres it on the entry.
        mask->SetParent(transform.get(), true);
        return;
    }
    mask->SetParent(go->transform(), false);
    mask->SetLocalPosition({0, 0, 0});
    // Switching on an object that is already active changes nothing, so it goes off first to make
    // sure it is activated anew under its new parent.
    mask->gameObject()->SetActive(false);
    mask->gameObject()->SetActive(true);
    if (const std::optional<int> id = NameOf(go)) ShowSurvivor(*id);
}

// The portrait on the survivor's actor and his data; without an actor, the portrait goes off and
// the data comes from the run.
void SetTeamUI::ShowSurvivor(int heroId) {
    Hero* actor = HeroManager::Instance().GetHeroByID(heroId);
    if (actor == nullptr) {
        engine::Log::Error("SetTeamUI: no actor for survivor " + std::to_string(heroId));
        // Clearing the target keeps the previous survivor's picture from standing beside the new
        // one's data.
        HeroBodyRenderUI::Instance().SetTarget(nullptr);
        heroInfoInit(GameData::Instance().GetHeroDataByID(heroId));
        return;
    }
    actor->StandForPortrait();
    HeroBodyRenderUI::Instance().SetTarget(actor->RootTrans());
    heroInfoInit(actor->herodata);
}

// Null data leaves the details as they were, including hidden if nothing was shown yet.
void SetTeamUI::heroInfoInit(const std::shared_ptr<HeroData>& hdata) {
    if (!hdata) return;
    const PanelChild panel(kScreen, transform.get(), "heroInfoInit");
    panel.SetActive(kHeroInfo, true);
    // Widgets count from 1 and attributes from 0, so "att/1" shows attribute 0 and "att/4"
    // attribute 3.
    for (int k = 1; k <= 4; ++k)
        panel.SetText(std::string(kHeroInfo) + "/att/" + std::to_string(k),
                      std::to_string(hdata->GetAttValue(k - 1)));
    panel.SetText(kLevel, std::to_string(hdata->Level));
    if (engine::GameObject* bar = panel.Find(kHpBar)) {
        if (auto* progress = bar->GetComponent<engine::UIProgressBar>())
            progress->SetValue(hdata->GetHpProgress());
    }
}

// Makes every check before changing anything, so a refused pick leaves list, slots and team
// untouched.
void SetTeamUI::AddTeam(engine::GameObject* obj) {
    const int n = static_cast<int>(teamIDList.size());
    if (n >= kMaxTeam) {
        RedToast(Language::duiwuyiman);
        return;
    }
    // One defender has to stay behind. With four candidates and three picked, 4 - 3 is 1 and the
    // fourth is refused; with a single candidate the very first pick is refused.
    if (bHelpType && noTaskHeroNum - n == 1) {
        RedToast(Language::setTeamtip1);
        return;
    }
    engine::GameObject* entry = ParentOf(obj);
    const std::optional<int> id = NameOf(entry);
    if (!id) {
        engine::Log::Error("SetTeamUI.AddTeam: the button is not in a list entry");
        return;
    }
    // A repeated click must not give the same survivor two slots.
    if (std::find(teamIDList.begin(), teamIDList.end(), *id) != teamIDList.end()) return;
    // Hidden, not destroyed: RemoveTeam finds this entry by its id and shows it again.
    entry->SetActive(false);
    RepositionGrid();
    if (engine::Transform* mask = MaskTrans.get()) mask->gameObject()->SetActive(false);
    // The id goes in before the redraw, because the slots and the danger figure are both worked
    // out from teamIDList.
    teamIDList.push_back(*id);
    ShwoTeam(*id);
    // Called directly instead of through pressItem, which would put the highlight on the entry
    // that was just hidden.
    ShowSurvivor(*id);
}

// Redraws all five slots from teamIDList, slot k showing element k - 1. With the team {7, 3},
// slots 1 and 2 are filled and 3 to 5 read vacant. The slot of heroId gets the mark; callers pass
// 0 when none should have it.
void SetTeamUI::DrawSlots(int heroId) {
    GameData& run = GameData::Instance();
    const PanelChild panel(kScreen, transform.get(), "ShwoTeam");
    for (int k = 1; k <= kMaxTeam; ++k) {
        const std::string slot = kSlots + std::to_string(k);
        panel.SetActive(slot + "/mask", false);
        // The size test comes first, so the index stays inside the list. An id for which the run
        // has no data is drawn as vacant.
        auto hero =
            k <= static_cast<int>(teamIDList.size()) ? run.GetHeroDataByID(teamIDList[k - 1]) : nullptr;
        if (hero) {
            panel.SetText(slot + "/Label", hero->GetName());
            if (hero->ID == heroId) panel.SetActive(slot + "/mask", true);
            SetSprite(slot + "/Sprite", AttackSprite(*hero));
        } else {
            SetSprite(slot + "/Sprite", "");
            panel.SetText(slot + "/Label", Language::GetLanguage(Language::kongque));
        }
    }
}

void SetTeamUI::ShwoTeam(int heroId) {
    DrawSlots(heroId);
    if (!bHelpType) UpdateDanger();
}

// Takes out the survivor whose slot label was clicked and returns him to the list. From {7, 3, 9},
// a click on slot 2 removes 3, and 9 moves up into slot 2.
void SetTeamUI::RemoveTeam(engine::GameObject* obj) {
    const std::optional<int> k = NameOf(ParentOf(obj));
    // Slots beyond the team's size are vacant, so clicks on them end here.
    if (!k || *k < 1 || *k > static_cast<int>(teamIDList.size())) return;
    // Copied before the erase, since the id is still needed to find the list entry.
    const int id = teamIDList[static_cast<std::size_t>(*k - 1)];
    teamIDList.erase(teamIDList.begin() + (*k - 1));
    DrawSlots(0);
    const PanelChild panel(kScreen, transform.get(), "RemoveTeam");
    if (engine::GameObject* entry = panel.Find(std::string(kGrid) + "/" + std::to_string(id))) {
        entry->SetActive(true);
        RepositionGrid();
        pressItem(entry, true);
    }
    if (!bHelpType) UpdateDanger();
}

// Tops the team up in list order and keeps those already picked. It stops at the same two limits
// as AddTeam, but without a message: three defenders in help mode give a team of two.
void SetTeamUI::QuickSetTeam(engine::GameObject* /*go*/) {
    const PanelChild panel(kScreen, transform.get(), "QuickSetTeam");
    for (const auto& hero : Candidates()) {
        const int n = static_cast<int>(teamIDList.size());
        if (n >= kMaxTeam || (bHelpType && noTaskHeroNum - n == 1)) break;
        // A pick changes only teamIDList until the task starts, so Candidates still returns those
        // already chosen.
        if (std::find(teamIDList.begin(), teamIDList.end(), hero->ID) != teamIDList.end()) continue;
        panel.SetActive(std::string(kGrid) + "/" + std::to_string(hero->ID), false);
        teamIDList.push_back(hero->ID);
    }
    // One redraw after the loop covers all the additions, with no slot marked.
    ShwoTeam(0);
    RepositionGrid();
}

void SetTeamUI::UpdateDanger() {
    if (bHelpType) return;
    const PanelChild panel(kScreen, transform.get(), "UpdateDanger");
    if (!scenedata) {
        engine::Log::Error("SetTeamUI.UpdateDanger: no map point " + std::to_string(sceneId));
        return;
    }
    const bool none = teamIDList.empty();
    // A percentage appears only when the point's BSee is set or the task itself is scouting. In
    // other cases the danger reads "999%" in red, or "--" while the team is empty.
    if (scenedata->BSee || taskType == ETask_See) {
        if (none) {
            SetSprite(kDangerType, "yellow");
            panel.SetText(kDanger, "--");
            return;
        }
        // Negative results are shown as 0. The colour turns at 20: 19% is green and 20% is yellow.
        const int d = std::max(0, TaskData::TeamDangerPct(teamIDList, sceneId));
        panel.SetText(kDanger, std::to_string(d) + "%");
        SetSprite(kDangerType, d >= 20 ? "yellow" : "green");
    } else {
        SetSprite(kDangerType, "red");
        panel.SetText(kDanger, none ? "--" : "999%");
    }
}

void SetTeamUI::GoToTask(engine::GameObject* /*go*/) {
    if (teamIDList.empty()) {
        RedToast(Language::qiangtianjiaxiaodui);
        return;
    }
    // In help mode no task is created; the event screen receives the ids and this panel closes.
    if (bHelpType) {
        EventUI::Instance().HelpTeamBack(teamIDList);
        CloseUI();
        return;
    }
    auto t = std::make_shared<TaskData>(sceneId, taskType);
    // The team is set before the task reaches the run and the map, so both receive it with its
    // members.
    t->SetHeroList(teamIDList);
    GameData::Instance().AddTask(t);
    MapUI::Instance().AddTaskShow(*t);
    CloseUI();
    ChoiceTaskUI::Instance().CloseUI();
    MapUI::Instance().bShowCarAni = true;
    HeroBodyRenderUI::Instance().SetTarget(nullptr);
    MainUI::Instance().UpdataTop();
}

// Leaves without using the picks; the next Awake clears them.
void SetTeamUI::Close(engine::GameObject* /*obj*/) {
    // With no candidates at all, the task choice closes too. The count ignores picks, so a player
    // who has picked everyone still returns to that choice.
    if (noTaskHeroNum == 0) ChoiceTaskUI::Instance().CloseUI();
    HeroBodyRenderUI::Instance().SetTarget(nullptr);
    CloseUI();
}
