/*
 * Fills and runs the sheet of one survivor, whose id Open stores before the panel is built and by
 * which the other methods look the survivor up. Awake wires the buttons, turns HeroManager's
 * BUpdate off and draws portrait, figures and slots; Close turns BUpdate on again. Gear changes go
 * through SurvivorGear first, and the widgets follow only when it succeeds. Such a change also
 * sets bchangdanger, so that Close refreshes the danger display of MainUI once instead of after
 * every change.
 */
#include "screens/HeroInfoUI.h"

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "scene/Hero.h"
#include "scene/HeroManager.h"
#include "screens/FreshPanel.h"
#include "screens/SelectEquipUI.h"
#include "tables/Language.h"
#include "ui/HeroBodyRenderUI.h"
#include "ui/MainUI.h"
#include "ui/PanelChild.h"
#include "ui/SurvivorGear.h"
#include "ui/UIBehaviourBase.h"
#include "ui/WholeNumber.h"
#include "world/EquipItem.h"
#include "world/GameData.h"
#include "world/HeroData.h"

namespace {

constexpr const char* kScreen = "HeroInfoUI";
// Shown over an empty slot's frame.
constexpr const char* kHint = "/hint";
// The remove button over an empty slot: grey and faint.
constexpr engine::Color kIdleRemove(0.42f, 0.42f, 0.42f, 0.55f);

std::string SlotPath(int slot, const char* child) {
    return std::string(HeroInfoUI::kSlot) + std::to_string(slot) + child;
}

// The slot number a slot button (or, with `up`, the button holding a remove button) stands for.
std::optional<int> SlotOf(engine::GameObject* obj, bool up) {
    if (obj == nullptr) return std::nullopt;
    engine::Transform* t = obj->transform();
    // A remove button sits under its slot, so the number is on the parent: a tap on info/2/x
    // yields 2.
    if (up) t = t->parent();
    if (t == nullptr) return std::nullopt;
    return WholeNumber::InRange(t->gameObject()->name(), 1, 2);
}

// Returns a reference into the survivor's record. Any slot other than 1 lands on EquipID2, so
// callers must have settled on 1 or 2.
int& SlotItem(HeroData& hero, int slot) {
    return slot == 1 ? hero.EquipID1 : hero.EquipID2;
}

}  // namespace

void HeroInfoUI::Open(int id) {
    heroid = id;
    FreshPanel::Create(EUILogicType::HeroInfoUI, "HeroInfoUI.Open");
}

void HeroInfoUI::OpenWith(const std::vector<std::any>& args) {
    // The type is tested first because any_cast by value throws on a mismatch; a long or a string
    // is logged and refused.
    if (args.size() != 1 || args[0].type() != typeid(int)) {
        engine::Log::Error("HeroInfoUI.Open: expects {survivor id}");
        return;
    }
    Open(std::any_cast<int>(args[0]));
}

void HeroInfoUI::Awake(UIBehaviourBase* uibase) {
    UILogicBase::Awake(uibase);
    const PanelChild panel(kScreen, transform.get(), "Awake");
    auto close = [this](engine::GameObject* go) { Close(go); };
    uibase->AddClick(panel.Find(kClose), close);
    uibase->AddClick(panel.Find(kBg), close);
    HeroManager::Instance().BUpdate = false;
    bchangdanger = false;

    ShowPortrait();
    std::shared_ptr<HeroData> h = GameData::Instance().GetHeroDataByID(heroid);
    if (h) {
        panel.SetText(kLevel, std::to_string(h->Level));
        if (engine::GameObject* bar = panel.Find(kProgressBar)) {
            // The casts keep the fraction if both values are whole numbers: 30 of 40 shows 0.75,
            // where integer division would give 0.
            if (auto* progress = bar->GetComponent<engine::UIProgressBar>())
                progress->SetValue(static_cast<float>(h->HP) / static_cast<float>(h->MaxHp));
        }
        panel.SetText(kName, h->GetName());
    }
    for (int slot = 1; slot <= 2; ++slot) {
        uibase->AddClick(panel.Find(SlotPath(slot, "")), [this](engine::GameObject* go) { AddEquip(go); });
        uibase->AddClick(panel.Find(SlotPath(slot, "/x")),
                         [this](engine::GameObject* go) { RemoveEquip(go); });
    }
    UpdateAtt();
    for (int slot = 1; slot <= 2; ++slot) {
        // Without a survivor record the id is 0, so both slots are drawn as empty.
        const int id = h ? SlotItem(*h, slot) : 0;
        if (id <= 0) {
            SetSlotIcon(slot, "");
            continue;
        }
        auto item = GameData::Instance().GetEquipItem(id);
        if (!item) {
            engine::Log::Error("HeroInfoUI.Awake: survivor " + std::to_string(heroid) + " wears item " +
                               std::to_string(id) + " that the run does not own");
            SetSlotIcon(slot, "");
            continue;
        }
        // The item's type doubles as the slot number, so it and not the loop counter picks the
        // widget.
        SetSlotIcon(item->type, item->GetIcon());
    }
    panel.SetText(kTitleLabel, Language::GetLanguage(Language::xingxunzhe));
    panel.SetText(SlotPath(1, "/Label"), Language::GetLanguage(Language::zhuangbeitoukui));
    panel.SetText(SlotPath(2, "/Label"), Language::GetLanguage(Language::zhuangbeiwuqi));
}

void HeroInfoUI::ShowPortrait() {
    HeroBodyRenderUI& rig = HeroBodyRenderUI::Instance();
    Hero* a = HeroManager::Instance().GetHeroByID(heroid);
    engine::Transform* root = a != nullptr ? a->RootTrans() : nullptr;
    if (root == nullptr) {
        engine::Log::Warning("HeroInfoUI: survivor " + std::to_string(heroid) +
                             " has no actor in the shelter");
        rig.SetTarget(nullptr);
    } else {
        // root is set only when a is, so a can be used without another test.
        a->StandForPortrait();
        rig.SetTarget(root);
    }
    const PanelChild panel(kScreen, transform.get(), "ShowPortrait");
    if (engine::GameObject* portrait = panel.Find(kPortrait)) {
        portrait->SetActive(root != nullptr);
        if (auto* tex = portrait->GetComponent<engine::UITexture>())
            tex->SetRenderTexture(rig.renderTexture());
    }
}

void HeroInfoUI::UpdateAtt() {
    std::shared_ptr<HeroData> h = GameData::Instance().GetHeroDataByID(heroid);
    if (!h) return;
    const PanelChild panel(kScreen, transform.get(), "UpdateAtt");
    // Widgets count from 1 and attributes from 0: info/att/1 shows GetAttValue(0), info/att/4
    // shows GetAttValue(3).
    for (int n = 1; n <= 4; ++n)
        panel.SetText(kAtt + std::to_string(n), std::to_string(h->GetAttValue(n - 1)));
}

// An empty icon means an empty slot: the hint comes up and the remove button turns grey. With an
// icon the hint hides and the button is white again, so one call switches a slot either way.
void HeroInfoUI::SetSlotIcon(int slot, const std::string& icon) {
    if (slot != 1 && slot != 2) {
        engine::Log::Error("HeroInfoUI: no slot " + std::to_string(slot));
        return;
    }
    const PanelChild panel(kScreen, transform.get(), "SetSlotIcon");
    engine::GameObject* go = panel.Find(SlotPath(slot, "/icon"));
    UIBehaviourBase* behaviour = mono.get();
    if (go == nullptr || behaviour == nullptr) return;
    behaviour->SetUITexture(go->GetComponent<engine::UITexture>(), icon);
    panel.SetActive(SlotPath(slot, kHint), icon.empty());
    // An empty slot's remove button stays tappable but greyed: there is nothing to take off.
    if (engine::GameObject* x = panel.Find(SlotPath(slot, "/x"))) {
        if (auto* sprite = x->GetComponent<engine::UISprite>())
            sprite->color = icon.empty() ? kIdleRemove : engine::Color::white();
    }
}

void HeroInfoUI::AddEquip(engine::GameObject* obj) {
    const std::optional<int> slot = SlotOf(obj, false);
    if (!slot) return;
    std::shared_ptr<HeroData> h = GameData::Instance().GetHeroDataByID(heroid);
    if (!h || SlotItem(*h, *slot) > 0) return;  // a filled slot is emptied by its remove button
    // The answer comes through the callback as an item id alone; SelectEquipBack applies it to the
    // survivor that heroid names at that moment.
    SelectEquipUI::Instance().Open(*slot, [this](int id) { SelectEquipBack(id); });
}

void HeroInfoUI::SelectEquipBack(int id) {
    auto e = SurvivorGear::PutOn(heroid, id, "HeroInfoUI.SelectEquipBack");
    // A refused item ends here, leaving icon, attributes and bchangdanger as they were.
    if (!e) return;
    SetSlotIcon(e->type, e->GetIcon());
    bchangdanger = true;
    UpdateAtt();
}

void HeroInfoUI::RemoveEquip(engine::GameObject* obj) {
    const std::optional<int> slot = SlotOf(obj, true);
    // The order matters: TakeOff runs only with a valid slot, and when it returns false the sheet
    // and bchangdanger stay unchanged.
    if (!slot || !SurvivorGear::TakeOff(heroid, *slot)) return;
    SetSlotIcon(*slot, "");
    bchangdanger = true;
    UpdateAtt();
}

void HeroInfoUI::Close(engine::GameObject* /*obj*/) {
    CloseUI();
    HeroManager::Instance().BUpdate = true;
    HeroBodyRenderUI::Instance().SetTarget(nullptr);
    if (bchangdanger) MainUI::Instance().UpdateDanger();
}
