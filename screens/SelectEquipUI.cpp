/*
 * Lets the player pick one unworn piece of equipment and reports its id through a callback. Open
 * stores the slot type and callback, then builds the panel; Awake lists the matching pieces and
 * selects the first one listed. Each tap goes to ItemClick, which keeps the choice in selectid,
 * and Equip checks that choice against the run once more before calling back and closing. Close
 * leaves without calling back, so a caller must not count on an answer.
 */
#include "screens/SelectEquipUI.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "screens/FreshPanel.h"
#include "tables/Language.h"
#include "ui/PanelChild.h"
#include "ui/UIBehaviourBase.h"
#include "ui/UITools.h"
#include "ui/WholeNumber.h"
#include "world/EquipItem.h"
#include "world/GameData.h"

namespace {

constexpr const char* kScreen = "SelectEquipUI";
constexpr int kTitleText = 155;
constexpr int kOkText = 156;
// Shown in place of a description while the store has nothing of the slot's kind.
constexpr int kNothingText = 1070;
constexpr float kFadeSeconds = 0.15f;
// Where the highlight waits while nothing is selected.
constexpr float kOutOfSight = 9999;

}  // namespace

void SelectEquipUI::Open(int type, ActionIntBack back) {
    // All three fields are set before the panel is created: Awake filters by Type and writes
    // selectid through ItemClick, so clearing selectid afterwards could wipe the first selection.
    actionBack = std::move(back);
    Type = type;
    selectid = 0;
    FreshPanel::Create(EUILogicType::SelectEquipUI, "SelectEquipUI.Open");
}

void SelectEquipUI::OpenWith(const std::vector<std::any>& args) {
    // The types must match exactly. A bare lambda stored in std::any keeps its own type and is
    // refused, so callers have to wrap it in ActionIntBack first.
    if (args.size() != 2 || args[0].type() != typeid(int) || args[1].type() != typeid(ActionIntBack)) {
        engine::Log::Error("SelectEquipUI.Open: expects {slot type, callback}");
        return;
    }
    Open(std::any_cast<int>(args[0]), std::any_cast<ActionIntBack>(args[1]));
}

void SelectEquipUI::Awake(UIBehaviourBase* uibase) {
    UILogicBase::Awake(uibase);
    answered_.reset();
    const PanelChild panel(kScreen, transform.get(), "Awake");
    auto close = [this](engine::GameObject* go) { Close(go); };
    uibase->AddClick(panel.Find(kClose), close);
    uibase->AddClick(panel.Find(kBg), close);
    if (engine::GameObject* icon = panel.Find(kIcon))
        uibase->SetUITexture(icon->GetComponent<engine::UITexture>(), "");
    uibase->AddClick(panel.Find(kOk), [this](engine::GameObject* go) { Equip(go); });
    engine::GameObject* mask = panel.Find(kMask);
    maskTrans = mask != nullptr ? mask->transform() : nullptr;

    engine::GameObject* grid = panel.Find(kGrid);
    engine::GameObject* tmpl = panel.Find(kItem);
    engine::GameObject* newest = nullptr;
    if (grid != nullptr && tmpl != nullptr) {
        const auto& items = GameData::Instance().EquipItemList;
        // The list is walked from its end, so later additions come first. With ids 5, 8 and 9 of
        // the right type and 8 held by a hero, the entries are 9 and then 5, and 9 becomes the
        // selection.
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            const auto& item = *it;
            // A HeroID other than 0 marks a piece that belongs to a hero, which isn't offered.
            if (!item || item->type != Type || item->HeroID != 0) continue;
            engine::GameObject* entry = engine::Instantiate(*tmpl, grid->transform(), false);
            entry->SetActive(true);
            entry->transform()->SetLocalScale({1, 1, 1});
            if (engine::Transform* label = entry->transform()->Find(kEntryLabel)) {
                if (auto* text = label->GetComponent<engine::UILabel>()) text->SetText(item->GetName());
            }
            if (engine::Transform* frame = entry->transform()->Find(kEntryFrame))
                UITools::SetItemIcon(item->ID, nullptr, frame->gameObject(), nullptr);
            if (engine::Transform* icon = entry->transform()->Find(kEntryIcon))
                uibase->SetUITexture(icon->GetComponent<engine::UITexture>(), item->GetIcon());
            // ItemClick reads the item id back from this name, so it must stay a plain decimal
            // number.
            entry->SetName(std::to_string(item->ID));
            uibase->AddClick(entry, [this](engine::GameObject* go) { ItemClick(go); });
            if (newest == nullptr) newest = entry;
        }
        tmpl->SetActive(false);
        if (auto* layout = grid->GetComponent<engine::UIGrid>()) layout->Reposition();
    }
    // With no matching piece, or no grid or template, this passes nullptr and ItemClick shows the
    // empty state.
    ItemClick(newest);
    panel.SetText(kTitleLabel, Language::GetLanguage(kTitleText));
    panel.SetText(kOkLabel, Language::GetLanguage(kOkText));
}

void SelectEquipUI::Destroy() {
    UILogicBase::Destroy();
    maskTrans.reset();
}

void SelectEquipUI::ItemClick(engine::GameObject* obj) {
    engine::Transform* mask = maskTrans.get();
    const PanelChild panel(kScreen, transform.get(), "ItemClick");
    // Here selectid isn't touched. It is still 0 from Open when Awake comes this way, which makes
    // Equip do nothing.
    if (obj == nullptr) {
        if (mask != nullptr) mask->SetLocalPosition({0, kOutOfSight, 0});
        panel.SetActive(kIconFrame, false);
        panel.SetText(kDesc, Language::GetLanguage(kNothingText));
        return;
    }
    const std::optional<int> id = WholeNumber::Parse(obj->name());
    auto e = id ? GameData::Instance().GetEquipItem(*id) : nullptr;
    // An entry that doesn't resolve is logged and the previous selection stays, both on screen and
    // in selectid.
    if (!e) {
        engine::Log::Error("SelectEquipUI.ItemClick: no item " + obj->name());
        return;
    }
    if (mask != nullptr) {
        // The highlight becomes a child of the tapped entry, so local position zero puts it on
        // that entry and it moves along with it.
        mask->SetParent(obj->transform(), false);
        mask->SetLocalPosition({0, 0, 0});
    }
    selectid = *id;
    if (engine::GameObject* icon = panel.Find(kIcon); icon != nullptr && mono)
        mono->SetUITexture(icon->GetComponent<engine::UITexture>(), e->GetIcon());
    panel.SetText(kDesc, e->GetDesc());
    panel.SetActive(kIconFrame, true);
    UITools::SetItemIcon(e->ID, nullptr, panel.Find(kIconFrame), nullptr);
}

void SelectEquipUI::Equip(engine::GameObject* /*obj*/) {
    if (selectid == 0) return;
    // The first test matters when both handles are empty, as they could then compare equal.
    if (answered_ && answered_ == gameObject) return;  // one answer per panel
    // The piece is looked up again because only the id was kept since the tap. A refusal leaves
    // the panel open and unanswered, so another piece can still be chosen.
    auto e = GameData::Instance().GetNotWearEquipItem(selectid);
    if (!e || e->type != Type) {
        engine::Log::Error("SelectEquipUI.Equip: no unworn piece of item " + std::to_string(selectid));
        return;
    }
    // Marked before the callback runs, so a second "ok" on this panel, even one raised from within
    // the callback, is ignored.
    answered_ = gameObject;
    if (actionBack) actionBack(selectid);
    CloseUI();
}

void SelectEquipUI::Close(engine::GameObject* /*obj*/) {
    if (engine::GameObject* go = gameObject.get()) {
        auto* fade = go->GetComponent<engine::TweenAlpha>();
        // A tween already on the panel is reused and given new values; ResetToBeginning makes it
        // start from full opacity even if it has played before. The fade is started before
        // CloseUI, while the panel handle is known to be present.
        if (fade == nullptr) fade = go->AddComponent<engine::TweenAlpha>();
        fade->from = 1;
        fade->to = 0;
        fade->duration = kFadeSeconds;
        fade->ResetToBeginning();
        fade->PlayForward();
    }
    CloseUI();
}
