/*
 * Wires up a panel whose box of two text inputs starts hidden and is switched by an open and a
 * close button. The command button reads both inputs as whole numbers and leaves its result in
 * lookedUp, which is reset at the start of each command.
 */
#include "ui/GMUI.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/UIInput.h"
#include "tables/DataManager.h"
#include "ui/PanelManager.h"
#include "ui/UIBehaviourBase.h"
#include "ui/WholeNumber.h"

namespace {

// Returns null both for a null root and for a path that is not there, so callers need one check
// only.
engine::GameObject* Find(engine::Transform* root, const char* path) {
    engine::Transform* t = root != nullptr ? root->Find(path) : nullptr;
    return t != nullptr ? t->gameObject() : nullptr;
}

}  // namespace

void GMUI::Open() {
    if (PanelManager* manager = PanelManager::Instance())
        manager->CreateTipPanel(EUILogicType::GMUI, nullptr);
}

void GMUI::Awake(UIBehaviourBase* uibase) {
    UILogicBase::Awake(uibase);
    engine::GameObject* box = Find(transform.get(), kUI);
    if (box != nullptr) box->SetActive(false);
    // The click handlers outlive this call, so they hold a Ref and test it on each click instead
    // of keeping the raw pointer.
    engine::Ref<engine::GameObject> boxRef(box);
    uibase->AddClick(Find(transform.get(), kOpenButton), [boxRef](engine::GameObject*) {
        if (engine::GameObject* b = boxRef.get()) b->SetActive(true);
    });
    uibase->AddClick(Find(transform.get(), kClose), [boxRef](engine::GameObject*) {
        if (engine::GameObject* b = boxRef.get()) b->SetActive(false);
    });
    uibase->AddClick(Find(transform.get(), kItemButton), [this](engine::GameObject* go) { ItemCommand(go); });
}

std::string GMUI::InputText(const char* path) const {
    engine::GameObject* go = Find(transform.get(), path);
    auto* input = go != nullptr ? go->GetComponent<engine::UIInput>() : nullptr;
    return input != nullptr ? input->value() : std::string();
}

void GMUI::ItemCommand(engine::GameObject* /*obj*/) {
    lookedUp = 0;
    const std::optional<int> id = WholeNumber::Parse(InputText(kItemInput));
    const std::optional<int> count = WholeNumber::Parse(InputText(kCountInput));
    if (!id || !count || *count == 0) return;
    DataManager& data = DataManager::Instance();
    // A non-zero id looks up that one row and the count no longer matters. Id 0 takes the count
    // instead, cut to the table: 500 asked of 120 rows gives 120.
    if (*id != 0) {
        if (data.GetItemConfig(*id) != nullptr) lookedUp = 1;
        return;
    }
    ItemConfigTable* table = data.GetItemTable();
    if (table == nullptr || !table->HasData()) return;
    const int rows = static_cast<int>(table->Data().size());
    lookedUp = std::clamp(*count, 0, rows);
}
