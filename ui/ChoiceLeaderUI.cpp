/*
 * Lets the player pick a leader, with progress kept in engine::Settings. A click on a leader's box
 * runs ShowChoice, which stores choiceIndex and fills the detail box; ChoiceOK then either hands
 * that index to LoginUI or starts an ad. AdBack credits an ad to the leader in choiceIndex and
 * unlocks it once the count in adlocknum is reached. Each locked leader has two saved values, an
 * unlock flag and an ad count, and either one can make it available.
 */
#include "ui/ChoiceLeaderUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/Settings.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "platform/VelmarInterface.h"
#include "tables/Language.h"
#include "ui/LoginUI.h"
#include "ui/PanelChild.h"
#include "ui/PanelManager.h"
#include "ui/PopWordUI.h"
#include "ui/UIBehaviourBase.h"
#include "ui/WholeNumber.h"

namespace {

// How one leader appears in the detail box: sprite names, size and local position. The first three
// leaders have no locked sprite, which works because ShowChoice treats only index 3 and up as
// locked.
struct Portrait {
    const char* sprite;
    const char* locked;
    int width;
    int height;
    float x;
    float y;
};

constexpr Portrait kPortraits[ChoiceLeaderUI::kLeaderCount] = {
    {"4122", nullptr, 246, 851, -113, -224}, {"4121", nullptr, 337, 773, -203, -246},
    {"4120", nullptr, 295, 835, -158, -227}, {"4119", "4126", 285, 767, -174, 38},
    {"4118", "4125", 313, 875, -174, -263},  {"4117", "4124", 259, 973, -158, -202},
};

// Index 3 gives "lader_3", and AdKey adds "_ad" to it. These are the names progress is saved
// under, so changing the spelling would lose existing unlocks.
std::string UnlockKey(int index) {
    return "lader_" + std::to_string(index);
}

std::string AdKey(int index) {
    return UnlockKey(index) + "_ad";
}

// Leader indexes start at 0 but the panel's nodes at 1, so index 3 with "mask" gives
// "info/4/mask". ParseLeaderNode does the reverse.
std::string Node(int index, const char* part) {
    return ChoiceLeaderUI::kInfo + std::to_string(index + 1) + "/" + part;
}

std::string CountTip(int watched, int needed) {
    return "(" + std::to_string(watched) + "/" + std::to_string(needed) + ")";
}

}  // namespace

void ChoiceLeaderUI::Open() {
    if (PanelManager* manager = PanelManager::Instance()) manager->CreatePanel(EUILogicType::ChoiceLeaderUI);
}

engine::GameObject* ChoiceLeaderUI::Child(const std::string& path, const char* caller) const {
    return PanelChild("ChoiceLeaderUI", transform.get(), caller).Find(path);
}

void ChoiceLeaderUI::SetActive(const std::string& path, bool active, const char* caller) const {
    PanelChild("ChoiceLeaderUI", transform.get(), caller).SetActive(path, active);
}

void ChoiceLeaderUI::SetText(const std::string& path, const std::string& text, const char* caller) const {
    PanelChild("ChoiceLeaderUI", transform.get(), caller).SetText(path, text);
}

bool ChoiceLeaderUI::Available(int index) {
    if (index < 3) return true;
    // For index 3 a set flag is enough, and so is an ad count of 3 without the flag.
    return engine::Settings::GetInt(UnlockKey(index)) != 0 ||
           engine::Settings::GetInt(AdKey(index)) >= adlocknum[static_cast<std::size_t>(index)];
}

int ChoiceLeaderUI::ParseLeaderNode(const std::string& name) {
    // A name that is no number from 1 to 6 becomes 0 and so returns -1, while "4" returns 3.
    return WholeNumber::InRange(name, 1, kLeaderCount).value_or(0) - 1;
}

void ChoiceLeaderUI::Awake(UIBehaviourBase* uibase) {
    UILogicBase::Awake(uibase);
    uibase->AddClick(Child(kClose, "Awake"), [this](engine::GameObject* go) { Close(go); });
    SetActive(kChoice, false, "Awake");
    uibase->AddClick(Child(kCancle, "Awake"), [this](engine::GameObject* go) { CloseChoice(go); });
    uibase->AddClick(Child(kOk, "Awake"), [this](engine::GameObject* go) { ChoiceOK(go); });
    for (int i = 0; i < kLeaderCount; ++i) {
        uibase->AddClick(Child(Node(i, "box"), "Awake"), [this](engine::GameObject* go) { ShowChoice(go); });
        if (i >= 3) SetActive(Node(i, "mask"), engine::Settings::GetInt(UnlockKey(i)) <= 0, "Awake");
    }
    SetText(kTitleLabel, Language::GetLanguage(Language::xuanzelingdaozhe), "Awake");
    SetText(kCancleLabel, Language::GetLanguage(Language::Cancle), "Awake");
}

void ChoiceLeaderUI::ShowChoice(engine::GameObject* obj) {
    // The click arrives on the "box" widget, so the leader's number is the name of its parent
    // node.
    engine::Transform* parent = obj != nullptr ? obj->transform()->parent() : nullptr;
    const int i = parent != nullptr ? ParseLeaderNode(parent->gameObject()->name()) : -1;
    if (i < 0) {
        engine::Log::Error("ChoiceLeaderUI.ShowChoice: not a leader's box");
        return;
    }
    // ChoiceOK and AdBack work on this value, so it must be set before the box can be confirmed.
    choiceIndex = i;
    SetActive(kChoice, true, "ShowChoice");
    // Written as if locked, with the unlock condition in colour below the description. It is
    // replaced further down when the leader turns out to be unlocked.
    SetText(kChoiceDesc, Language::GetLaderDes(i) + "\n\n[FFC800]" + Language::GetLockDes(i), "ShowChoice");
    SetText(kChoiceTitle, Language::GetLaderName(i), "ShowChoice");
    const std::size_t at = static_cast<std::size_t>(i);
    // Turns a full ad count into the saved flag. This has to come before locked is computed, or
    // the box would still show the locked portrait.
    if (i >= 3 && engine::Settings::GetInt(AdKey(i)) >= adlocknum[at])
        engine::Settings::SetInt(UnlockKey(i), 1);
    const Portrait& portrait = kPortraits[at];
    const bool locked = i >= 3 && engine::Settings::GetInt(UnlockKey(i)) <= 0;
    if (engine::GameObject* go = Child(kPortrait, "ShowChoice")) {
        if (auto* sprite = go->GetComponent<engine::UISprite>()) {
            sprite->spriteName = locked ? portrait.locked : portrait.sprite;
            sprite->width = portrait.width;
            sprite->height = portrait.height;
        }
        go->transform()->SetLocalPosition({portrait.x, portrait.y, 0});
    }
    if (!locked) SetText(kChoiceDesc, Language::GetLaderDes(i), "ShowChoice");
    SetActive(kOkTip, false, "ShowChoice");
    if (i >= 3 && !Available(i)) {
        // A leader that needs 5 ads with 2 watched shows "(2/5)", and the button offers the ad
        // instead of the confirmation.
        SetActive(kOkTip, true, "ShowChoice");
        SetText(kOkTip, CountTip(engine::Settings::GetInt(AdKey(i)), adlocknum[at]), "ShowChoice");
        SetText(kOkLabel, Language::GetLanguage(Language::guankan), "ShowChoice");
    } else {
        SetText(kOkLabel, Language::GetLanguage(Language::queren), "ShowChoice");
    }
}

void ChoiceLeaderUI::CloseChoice(engine::GameObject* /*obj*/) {
    SetActive(kChoice, false, "CloseChoice");
}

void ChoiceLeaderUI::Close(engine::GameObject* /*obj*/) {
    CloseUI();
}

void ChoiceLeaderUI::ChoiceOK(engine::GameObject* /*obj*/) {
    // An unavailable leader starts an ad and leaves the screen open; the choice goes to LoginUI
    // only when the leader is available.
    if (choiceIndex >= 3 && !Available(choiceIndex)) {
        if (VelmarInterface* bridge = VelmarInterface::GetInstance()) bridge->ShowAd(1);
        return;
    }
    LoginUI::Instance().ChoiceRoleBack(choiceIndex);
    CloseUI();
}

// Counts one watched ad and returns true only when the needed number is reached. For index 3,
// which needs 3, the first two calls save 1 and 2 and return false; the third saves 3, sets the
// flag and returns true.
bool ChoiceLeaderUI::AdBack() {
    if (choiceIndex < 0 || choiceIndex >= kLeaderCount) return false;
    const std::size_t at = static_cast<std::size_t>(choiceIndex);
    const int watched = engine::Settings::GetInt(AdKey(choiceIndex)) + 1;
    engine::Settings::SetInt(AdKey(choiceIndex), watched);
    // The saved values are updated regardless of mono; only the widget changes depend on it.
    if (mono) SetText(kOkTip, CountTip(watched, adlocknum[at]), "AdBack");
    if (watched < adlocknum[at]) return false;
    engine::Settings::SetInt(UnlockKey(choiceIndex), 1);
    if (mono) {
        // Closing the detail box makes the player open it again, and ShowChoice then fills it from
        // the new unlock state.
        SetActive(kChoice, false, "AdBack");
        if (choiceIndex >= 3) SetActive(Node(choiceIndex, "mask"), false, "AdBack");
    }
    PopWordUI::Instance().Pop(Language::GetLaderName(choiceIndex) + Language::GetLanguage(Language::jiesuoss),
                              engine::Color::green());
    return true;
}
