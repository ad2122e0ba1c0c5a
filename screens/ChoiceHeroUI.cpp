/*
 * Lists idle survivors as entries and hands the chosen one's id to HouseFuncUI. Both ways of
 * opening set bHospital before Create, because Awake fills the list by that flag. Awake binds
 * press_ first and the entries then work through it: a press shows details, while the entry's own
 * button leads to AddHero. AddHero reports the id and then closes, so HouseFuncUI hears the choice
 * before it hears that the panel is gone.
 */
#include "screens/ChoiceHeroUI.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/UIGrid.h"
#include "screens/FreshPanel.h"
#include "screens/HouseFuncUI.h"
#include "tables/Language.h"
#include "ui/HeroBodyRenderUI.h"
#include "ui/PanelChild.h"
#include "ui/PanelManager.h"
#include "ui/UIBehaviourBase.h"
#include "ui/WholeNumber.h"
#include "world/GameData.h"
#include "world/HeroData.h"

namespace {

constexpr const char* kScreen = "ChoiceHeroUI";
// Why an empty list is empty.
constexpr int kNobodyIdleText = 1083;
constexpr int kNobodyHurtText = 1084;

}  // namespace

void ChoiceHeroUI::Open() {
    bHospital = false;
    Create();
}

void ChoiceHeroUI::HospitalOpen() {
    bHospital = true;
    Create();
}

void ChoiceHeroUI::OpenWith(const std::vector<std::any>& args) {
    if (args.empty()) return Open();
    const bool* hospital = std::any_cast<bool>(&args[0]);
    // The any must hold exactly a bool, so an int 1 is refused like a surplus argument: logged,
    // with nothing opened.
    if (args.size() != 1 || hospital == nullptr) {
        engine::Log::Error("ChoiceHeroUI.Open: expects no argument or one bool");
        return;
    }
    *hospital ? HospitalOpen() : Open();
}

void ChoiceHeroUI::Create() {
    FreshPanel::Create(EUILogicType::ChoiceHeroUI, "ChoiceHeroUI.Open");
}

void ChoiceHeroUI::Awake(UIBehaviourBase* uibase) {
    UILogicBase::Awake(uibase);
    transform->SetLocalPosition({kPanelX, 0, 0});
    PanelChild child(kScreen, transform.get(), "Awake");
    uibase->AddClick(child.Find(kClose), [this](engine::GameObject* go) { Close(go); });
    // Bind has to come before the list is filled, since InitNoTaskHeroList presses the first entry
    // through press_.
    press_.Bind(kScreen, transform.get());
    MaskTrans = press_.MaskTrans;
    InitNoTaskHeroList();
    child.SetText(kCaption, Language::GetLanguage(Language::kediaopaixcz));
}

void ChoiceHeroUI::InitNoTaskHeroList() {
    PanelChild child(kScreen, transform.get(), "InitNoTaskHeroList");
    engine::GameObject* item = child.Find(kItem);
    engine::GameObject* grid = child.Find(kGrid);
    if (item == nullptr || grid == nullptr) return;
    item->SetActive(true);
    engine::GameObject* first = nullptr;
    for (const auto& hdata : GameData::Instance().GetNullTaskHeroList()) {
        // Hospital mode passes over survivors at full health: a progress of 0.6 is listed, 1 is
        // not.
        if (bHospital && hdata->GetHpProgress() >= 1) continue;
        engine::GameObject* go = engine::Instantiate(*item, grid->transform(), false);
        initnoTaskHeroItem(go, hdata);
        if (first == nullptr) first = go;
    }
    item->SetActive(false);
    if (auto* layout = grid->GetComponent<engine::UIGrid>()) layout->Reposition();
    // Pressing the first entry from code fills the details before the player taps. With nobody
    // listed, first stays null and the kNone text takes the place of the details.
    if (first != nullptr) pressItem(first, true);
    child.SetActive(kNone, first == nullptr);
    child.SetActive(kDetails, first != nullptr);
    if (first == nullptr) child.SetText(kNone, Language::GetLanguage(bHospital ? kNobodyHurtText : kNobodyIdleText));
}

void ChoiceHeroUI::initnoTaskHeroItem(engine::GameObject* go, const std::shared_ptr<HeroData>& hdata) {
    press_.SetUpEntry(
        mono.get(), go, *hdata, Language::xuanze, [this](engine::GameObject* b) { AddHero(b); },
        [this](engine::GameObject* entry, bool state) { pressItem(entry, state); });
}

void ChoiceHeroUI::pressItem(engine::GameObject* go, bool state) {
    press_.Press(go, state);
}

void ChoiceHeroUI::heroInfoInit(const HeroData& hdata) {
    press_.ShowDetails(hdata);
}

void ChoiceHeroUI::AddHero(engine::GameObject* obj) {
    engine::Transform* entry = obj != nullptr ? obj->transform()->parent() : nullptr;
    // The button sits directly below its entry, and the entry's object name is the survivor id. If
    // that name is no whole number, the panel stays open and nothing is reported.
    const auto id = entry != nullptr ? WholeNumber::Parse(entry->gameObject()->name()) : std::nullopt;
    if (!id) {
        engine::Log::Error("ChoiceHeroUI.AddHero: the button is in no survivor's entry");
        return;
    }
    HouseFuncUI::Instance().HeroChoiceBack(*id);
    Close(obj);
}

void ChoiceHeroUI::Close(engine::GameObject* /*obj*/) {
    // The panel goes at the end of the frame; a second tap before then does nothing.
    if (UIBehaviourBase* uibase = mono.get()) uibase->SetClosing(true);
    CloseUI();
    HeroBodyRenderUI::Instance().SetTarget(nullptr);
    HouseFuncUI::Instance().ChoiceHeroUICLose();
}
