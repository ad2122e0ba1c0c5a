/*
 * Runs the work screen of a workshop, recreation room, kitchen or hospital, where survivors are
 * put into numbered slots. Open checks and keeps the room, Awake picks the widget group, and
 * heroidList then points at the room's own list, so a pick or removal changes the room directly. A
 * tap on an empty slot slides the panel aside for the survivor choice, which answers through
 * HeroChoiceBack and ChoiceHeroUICLose. In the workshop the chosen trap sets cost and crew size,
 * and ZhiZaoClick builds it; there AP marks a worker, elsewhere the duty state does.
 */
#include "screens/HouseFuncUI.h"

#include <algorithm>
#include <string>

#include "core/GlobalFunction.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "scene/HeroManager.h"
#include "screens/FreshPanel.h"
#include "tables/Language.h"
#include "ui/MainUI.h"
#include "ui/PanelChild.h"
#include "ui/PanelManager.h"
#include "ui/PopWordUI.h"
#include "ui/ScreenOpener.h"
#include "ui/UIBehaviourBase.h"
#include "ui/WholeNumber.h"
#include "world/GameData.h"
#include "world/HeroData.h"
#include "world/HouseData.h"
#include "world/TrapManager.h"
#include "world/WorldTypes.h"

namespace {

constexpr const char* kScreen = "HouseFuncUI";
constexpr int kOutputCaption = 157;
// What a night in the hospital does for its patients.
constexpr int kHospitalCaption = 1089;

const engine::Color kTrapSelected(0.11764706f, 0.3137255f, 0.36862746f, 1);
const engine::Color kTrapOther(0.20392157f, 0.54509807f, 0.6431373f, 1);

void Toast(int32_t textId, engine::Color color) {
    PopWordUI::Instance().Pop(Language::GetLanguage(textId), color);
}

// The output group of a producing room, or nullptr.
const char* OutputGroup(int houseType) {
    if (houseType == EHouseType_recreation) return HouseFuncUI::kRecreation;
    if (houseType == EHouseType_kitchen) return HouseFuncUI::kKitchen;
    return nullptr;
}

// The leader under whom the room's output counts twice.
int DoublingLeader(int houseType) {
    // Anything but recreation gets 5; ShowOutput asks only after OutputGroup has let the type
    // through, so that means the kitchen.
    return houseType == EHouseType_recreation ? 3 : 5;
}

}  // namespace

// Rows follow the trap buttons, button 1 being row 0; the columns are morale, metal and power, an
// order xianjingClick and ZhiZaoClick both rely on.
HouseFuncUI::HouseFuncUI() {
    for (int t = 0; t < 4; ++t)
        for (int c = 0; c < 3; ++c) use[t][c] = kTrapUse[t][c];
}

std::string HouseFuncUI::TrapButtonPath(int n) {
    return std::string(kWorkshop) + "/" + std::to_string(n);
}

std::string HouseFuncUI::CostPath(int n) {
    return std::string(kWorkshop) + "/use/" + std::to_string(n);
}

void HouseFuncUI::Open(int _houseid) {
    auto room = GameData::Instance().GetHouseData(_houseid);
    if (!room) {
        engine::Log::Error("HouseFuncUI.Open: no room " + std::to_string(_houseid));
        return;
    }
    const int type = room->HouseType;
    // Checked before houseid and houseData are written, so a refused room leaves the stored one in
    // place.
    if (type != EHouseType_make && type != EHouseType_recreation && type != EHouseType_kitchen &&
        type != EHouseType_Hospital) {
        engine::Log::Error("HouseFuncUI.Open: room " + std::to_string(_houseid) + " of type " +
                           std::to_string(type) + " has no work screen");
        return;
    }
    houseid = _houseid;
    houseData = std::move(room);
    FreshPanel::Create(EUILogicType::HouseFuncUI, "HouseFuncUI.Open");
}

void HouseFuncUI::OpenWith(const std::vector<std::any>& args) {
    // The pointer form of any_cast returns null for another type instead of throwing, so one test
    // covers a wrong count and a wrong type.
    const int* id = args.size() == 1 ? std::any_cast<int>(&args[0]) : nullptr;
    if (id == nullptr) {
        engine::Log::Error("HouseFuncUI.Open: expects one room id");
        return;
    }
    Open(*id);
}

bool HouseFuncUI::IsWorkshop() const {
    return houseData && houseData->HouseType == EHouseType_make;
}

void HouseFuncUI::Awake(UIBehaviourBase* uibase) {
    UILogicBase::Awake(uibase);
    PanelChild child(kScreen, transform.get(), "Awake");
    uibase->AddClick(child.Find(kClose), [this](engine::GameObject* go) { close(go); });
    // Forgets the trap of an earlier panel. If TrapIndex were still 1, the first selection in
    // gongchangInit would return early, and the new panel would get no costs and no slots.
    TrapIndex = -1;
    for (const char* group : {kWorkshop, kRecreation, kKitchen, kHospital}) child.SetActive(group, false);
    if (!houseData) {
        engine::Log::Error("HouseFuncUI.Awake: no room");
        return;
    }
    heroidList = &houseData->HeroIDList;
    const int type = houseData->HouseType;
    // These defaults are the workshop's, which reaches the default case. Its slot count depends on
    // the trap, so xianjingClick sets it.
    const char* sprite = "1832";
    const char* group = kWorkshop;
    switch (type) {
        case EHouseType_recreation:
            sprite = "1830", group = kRecreation, maxHeroNum = 3;
            break;
        case EHouseType_kitchen:
            sprite = "1826", group = kKitchen, maxHeroNum = 3;
            break;
        case EHouseType_Hospital:
            sprite = "1834", group = kHospital, maxHeroNum = 5;
            break;
        default:
            break;
    }
    if (engine::GameObject* house = child.Find(kHouse)) {
        if (auto* s = house->GetComponent<engine::UISprite>()) s->spriteName = sprite;
    }
    child.SetActive(kOk, type == EHouseType_make);
    child.SetActive(group, true);
    if (type == EHouseType_make) {
        // Selects the first trap, which builds the slots too; that is why InitHero is called below
        // for the other rooms only.
        gongchangInit();
        uibase->AddClick(child.Find(kOk), [this](engine::GameObject* go) { ZhiZaoClick(go); });
    }
    child.SetText(kHouseLabel, Language::GetHouseName(type));
    if (type != EHouseType_make) InitHero();
    HeroManager::Instance().BUpdate = false;
    child.SetText(kCaption, Language::GetLanguage(Language::kediaopaixcz));
    child.SetText(kNeedLabel, Language::GetLanguage(Language::xuyao));
    child.SetText(kOkLabel, Language::GetLanguage(Language::zhizuo));
    child.SetText(std::string(kHospital) + "/Label", Language::GetLanguage(kHospitalCaption));
    for (const char* producing : {kKitchen, kRecreation}) {
        const std::string at(producing);
        child.SetText(at, Language::GetLanguage(Language::chanchu) + ":");
        child.SetText(at + "/Label", Language::GetLanguage(kOutputCaption));
        child.SetText(at + "/num/Label", "/" + Language::GetLanguage(Language::tian));
    }
}

void HouseFuncUI::gongchangInit() {
    PanelChild child(kScreen, transform.get(), "gongchangInit");
    for (int n = 1; n <= 4; ++n) {
        mono->AddClick(child.Find(TrapButtonPath(n)), [this](engine::GameObject* go) { xianjingClick(go); });
    }
    xianjingClick(child.Find(TrapButtonPath(1)));
}

void HouseFuncUI::xianjingClick(engine::GameObject* obj) {
    const auto t = obj != nullptr ? WholeNumber::InRange(obj->name(), 1, 4) : std::nullopt;
    if (!t) {
        engine::Log::Error("HouseFuncUI.xianjingClick: no trap button");
        return;
    }
    if (*t == TrapIndex) return;
    TrapIndex = *t;
    PanelChild child(kScreen, transform.get(), "xianjingClick");
    child.SetText(kTrapTip, Language::GetXianjingName(TrapIndex - 1));
    for (int n = 1; n <= 4; ++n) {
        engine::GameObject* button = child.Find(TrapButtonPath(n));
        auto* b = button != nullptr ? button->GetComponent<engine::UIButton>() : nullptr;
        if (b != nullptr) b->SetDefaultColor(n == TrapIndex ? kTrapSelected : kTrapOther);
    }
    const int* cost = use[TrapIndex - 1];
    GameData& run = GameData::Instance();
    // Power is compared as what is still free: a maximum of 10 with 7 in use leaves 3, so a trap
    // needing 4 is short.
    const int freePower = run.GetPowerMax() - run.GetPowerUse();
    // Same order as the cost columns. Having exactly the cost is enough: 20 metal against a cost
    // of 20 is not short.
    const bool short_[3] = {run.happy < cost[0], run.metal < cost[1], freePower < cost[2]};
    bhaveziyuan = true;
    for (int c = 0; c < 3; ++c) {
        child.SetText(CostPath(c + 1), std::to_string(cost[c]));
        if (engine::GameObject* label = child.Find(CostPath(c + 1))) {
            if (auto* l = label->GetComponent<engine::UILabel>())
                l->color = short_[c] ? engine::Color(1, 0, 0, 1) : engine::Color(1, 1, 1, 1);
        }
        if (short_[c]) bhaveziyuan = false;
    }
    // Traps 1 and 2 take one worker, 3 and 4 take two. Going from trap 3 to trap 1 with survivors
    // 7 and 9 listed frees 9: its AP is cleared while the list still holds the id, then the entry
    // goes, leaving 7.
    if (TrapIndex <= 2) {
        maxHeroNum = 1;
        if (heroidList != nullptr && heroidList->size() > 1) {
            if (auto second = run.GetHeroDataByID((*heroidList)[1])) second->AP = 0;
            heroidList->erase(heroidList->begin() + 1);
        }
    } else {
        maxHeroNum = 2;
    }
    InitHero();
}

std::string HouseFuncUI::SlotText(int index) const {
    if (heroidList != nullptr && index < static_cast<int>(heroidList->size())) {
        if (auto hero = GameData::Instance().GetHeroDataByID((*heroidList)[index])) return hero->GetName();
    }
    return Language::GetLanguage(Language::kongque);
}

void HouseFuncUI::InitHero() {
    PanelChild child(kScreen, transform.get(), "InitHero");
    engine::GameObject* item = child.Find(kItem);
    engine::GameObject* grid = child.Find(kHeros);
    if (item == nullptr || grid == nullptr) return;
    // Shown while it is copied and hidden again after the loop, so the copies alone stay visible.
    item->SetActive(true);
    GlobalFunction::ClearChild(grid->transform());
    for (int i = 0; i < maxHeroNum; ++i) {
        engine::GameObject* slot = engine::Instantiate(*item, grid->transform(), false);
        slot->transform()->SetLocalScale({1, 1, 1});
        // The name is the list index: ItemClick reads it back as a number and ReSetHeroList finds
        // the slot by it.
        slot->SetName(std::to_string(i));
        if (auto* label = slot->GetComponent<engine::UILabel>()) label->SetText(SlotText(i));
        mono->AddClick(slot, [this](engine::GameObject* go) { ItemClick(go); });
    }
    item->SetActive(false);
    if (auto* layout = grid->GetComponent<engine::UIGrid>()) layout->Reposition();
    ShowOutput();
}

// Rewrites the captions of the standing slots, which is enough while maxHeroNum is unchanged.
// Entries after a removed one move up: from 4, 8, 6 without 8, slot 1 shows 6 and slot 2 turns
// vacant.
void HouseFuncUI::ReSetHeroList() {
    PanelChild child(kScreen, transform.get(), "ReSetHeroList");
    for (int i = 0; i < maxHeroNum; ++i)
        child.SetText(std::string(kHeros) + "/" + std::to_string(i), SlotText(i));
    ShowOutput();
}

void HouseFuncUI::ShowOutput() {
    const char* group = houseData ? OutputGroup(houseData->HouseType) : nullptr;
    // Workshop and hospital have no output group and leave here.
    if (group == nullptr) return;
    PanelChild(kScreen, transform.get(), "ShowOutput")
        .SetText(std::string(group) + "/num",
                 std::to_string(MainUI::RoomGain(*houseData, 3, DoublingLeader(houseData->HouseType))));
}

void HouseFuncUI::ItemClick(engine::GameObject* obj) {
    const auto i = obj != nullptr ? WholeNumber::InRange(obj->name(), 0, maxHeroNum - 1) : std::nullopt;
    if (!i || heroidList == nullptr) {
        engine::Log::Error("HouseFuncUI.ItemClick: no slot");
        return;
    }
    if (*i < static_cast<int>(heroidList->size())) {
        // Must come before the erase, which would put another id, or none, at this index.
        ReSetHero((*heroidList)[*i]);
        heroidList->erase(heroidList->begin() + *i);
        ReSetHeroList();
        return;
    }
    // Any slot past the listed survivors gets here, but the choice is appended: with one survivor
    // listed, a tap on the slot named 2 fills the one named 1.
    SlideTo(kAsideX);
    // The survivor choice: in the hospital, the wounded.
    ScreenOpener::Open(EUILogicType::ChoiceHeroUI, {houseData->HouseType == EHouseType_Hospital});
}

void HouseFuncUI::SlideTo(float x) {
    if (!gameObject) return;
    if (auto* tween = engine::TweenPosition::Begin(gameObject.get(), kSlideSeconds, {x, 0, 0})) {
        tween->from = transform->localPosition();
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void HouseFuncUI::HeroChoiceBack(int id) {
    // Without a standing panel the answer is dropped, since listing the survivor would change a
    // room whose screen is gone.
    if (!mono || mono->closing() || heroidList == nullptr) {
        engine::Log::Error("HouseFuncUI.HeroChoiceBack: the room screen is not open");
        return;
    }
    // A survivor listed already, or a full room, is not listed again.
    if (std::find(heroidList->begin(), heroidList->end(), id) != heroidList->end() ||
        static_cast<int>(heroidList->size()) >= maxHeroNum)
        return;
    if (!GameData::Instance().GetHeroDataByID(id)) return;
    heroidList->push_back(id);
    ReSetHeroList();
    SetHerofunc(id);
}

void HouseFuncUI::ChoiceHeroUICLose() {
    if (!gameObject || !mono || mono->closing()) return;
    SlideTo(0);
}

// AP 1 books a workshop worker, and ReSetHero or close takes the booking back; in the other rooms
// the survivor goes on duty under the room's id.
void HouseFuncUI::SetHerofunc(int id) {
    auto hero = GameData::Instance().GetHeroDataByID(id);
    if (!hero) return;
    if (IsWorkshop()) {
        hero->AP = 1;
    } else {
        hero->SetState(HState_Oduty, houseData->ID);
    }
}

void HouseFuncUI::ReSetHero(int id) {
    auto hero = GameData::Instance().GetHeroDataByID(id);
    if (!hero) return;
    if (IsWorkshop()) {
        hero->AP = 0;
    } else {
        hero->State = HState_null;
    }
}

void HouseFuncUI::ZhiZaoClick(engine::GameObject* /*obj*/) {
    if (!IsWorkshop() || heroidList == nullptr) return;
    if (!bhaveziyuan) return Toast(Language::ziyuanbuzu, engine::Color::red());
    if (static_cast<int>(heroidList->size()) < maxHeroNum)
        return Toast(Language::traptip2, engine::Color::red());
    // Tried last because a success already adds the trap. A failure at any of the three tests
    // leaves morale, metal and crew as they were.
    if (!TrapManager::Instance().AddTrap(TrapIndex)) return Toast(Language::traptip1, engine::Color::red());
    GameData& run = GameData::Instance();
    for (int id : *heroidList) {
        if (auto hero = run.GetHeroDataByID(id)) {
            hero->AP = 1;
            hero->AddExp();
        }
    }
    run.ChangeHappy(-use[TrapIndex - 1][0]);
    // Of the three costs, this method charges morale and metal; power is not deducted here.
    run.ChangeMetal(-use[TrapIndex - 1][1]);
    // This empties the room's own list for the next opening, while the workers keep the AP of 1
    // set above.
    heroidList->clear();
    // Set before CloseUI so that a late answer from the survivor choice finds closing() true and
    // is turned away.
    mono->SetClosing(true);
    CloseUI();
    HeroManager::Instance().BUpdate = true;
    MainUI::Instance().UpdataTop();
    MainUI::Instance().UpdateDanger();
    Toast(Language::zhizuochenggong, engine::Color::green());
}

void HouseFuncUI::close(engine::GameObject* /*obj*/) {
    if (houseData && heroidList != nullptr) {
        GameData& run = GameData::Instance();
        for (int id : *heroidList) {
            auto hero = run.GetHeroDataByID(id);
            if (!hero) continue;
            if (IsWorkshop()) {
                // No trap was built, so the booking is undone; the list is emptied after the loop,
                // since erasing inside it would break the iteration.
                hero->AP = 0;
            } else {
                hero->SetState(HState_Oduty, houseData->ID);
            }
        }
        if (IsWorkshop()) heroidList->clear();
    }
    if (mono) mono->SetClosing(true);
    CloseUI();
    HeroManager::Instance().BUpdate = true;
    MainUI::Instance().UpdataTop();
}
