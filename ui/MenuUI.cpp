#include "ui/MenuUI.h"

#include <algorithm>

#include <charconv>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/AudioTools.h"
#include "core/GlobalFunction.h"
#include "core/Seam.h"
#include "core/TimerManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/io/Settings.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"
#include "scene/HouseManager.h"
#include "tables/Language.h"
#include "ui/ChangeDayEffectUI.h"
#include "ui/MainUI.h"
#include "ui/PanelManager.h"
#include "ui/PopWordUI.h"
#include "ui/RunControl.h"
#include "ui/ScreenOpener.h"
#include "ui/SurvivorGear.h"
#include "ui/UIBehaviourBase.h"
#include "world/EquipItem.h"
#include "world/GameData.h"
#include "world/HeroData.h"
#include "world/HouseData.h"
#include "world/WorldTypes.h"

namespace {

constexpr float kLeaveDelay = 0.5f;
constexpr float kFadeSeconds = 1.3f;
constexpr int kIdleForFloor = 5;
constexpr int kBuildersForFloor = 4;

engine::Color Rgb(int r, int g, int b) {
    return engine::Color(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                         static_cast<float>(b) / 255.0f, 1);
}

// A whole decimal name in [lo, hi]; anything else is no number.
std::optional<int> NameNumber(const engine::GameObject* obj, int lo, int hi) {
    if (obj == nullptr) return std::nullopt;
    const std::string& name = obj->name();
    int value = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), value);
    if (ec != std::errc() || end != name.data() + name.size() || value < lo || value > hi)
        return std::nullopt;
    return value;
}

engine::GameObject* Parent(engine::GameObject* obj) {
    engine::Transform* t = obj != nullptr ? obj->transform()->parent() : nullptr;
    return t != nullptr ? t->gameObject() : nullptr;
}

bool OnExpedition(const HeroData& hero) {
    return hero.State == HState_Task_See || hero.State == HState_Task_Search ||
           hero.State == HState_Task_Call;
}

void RedToast(int32_t textId) {
    PopWordUI::Instance().Pop(Language::GetLanguage(textId), engine::Color::red());
}

std::optional<engine::Color> RoomTint(int houseType) {
    switch (houseType) {
        case EHouseType_make:
            return Rgb(168, 150, 55);
        case EHouseType_recreation:
            return Rgb(140, 44, 46);
        case EHouseType_kitchen:
            return Rgb(156, 107, 61);
        case EHouseType_Power:
            return Rgb(84, 138, 76);
        case EHouseType_WearHouse:
            return Rgb(69, 55, 153);
        case EHouseType_Hospital:
            return Rgb(37, 99, 162);
        default:
            return std::nullopt;
    }
}

bool SettingOn(const char* key) {
    return engine::Settings::GetString(key, "1") != "0";
}

}  // namespace

void MenuUI::Open(int t) {
    type = t;
    if (PanelManager* manager = PanelManager::Instance()) manager->CreatePanel(EUILogicType::MenuUI);
}

void MenuUI::OpenWith(const std::vector<std::any>& args) {
    const int* t = args.empty() ? nullptr : std::any_cast<int>(&args[0]);
    Open(t != nullptr ? *t : 1);
}

engine::GameObject* MenuUI::Child(const std::string& path) const {
    engine::Transform* root = transform.get();
    engine::Transform* t = root != nullptr ? root->Find(path) : nullptr;
    if (t == nullptr) {
        engine::Log::Error("MenuUI: no " + path + " in the panel");
        return nullptr;
    }
    return t->gameObject();
}

void MenuUI::SetText(const std::string& path, const std::string& text) const {
    engine::GameObject* go = Child(path);
    auto* label = go != nullptr ? go->GetComponent<engine::UILabel>() : nullptr;
    if (label != nullptr) {
        label->SetText(text);
    } else if (go != nullptr) {
        engine::Log::Error("MenuUI: no label at " + path);
    }
}

void MenuUI::SetLabelColor(const std::string& path, engine::Color color) const {
    engine::GameObject* go = Child(path);
    if (auto* widget = go != nullptr ? go->GetComponent<engine::UIWidget>() : nullptr) widget->color = color;
}

void MenuUI::Awake(UIBehaviourBase* uibase) {
    UILogicBase::Awake(uibase);
    leaving_ = false;
    uibase->AddClick(Child(kClose), [this](engine::GameObject* go) { Close(go); });
    uibase->AddClick(Child(kBg), [this](engine::GameObject* go) { Close(go); });
    for (int e = 1; e <= 4; ++e)
        uibase->AddClick(Child("Grid/" + std::to_string(e)),
                         [this](engine::GameObject* go) { TabClick(go); });
    lastTabIndex = -1;
    equipShowType = 2;
    bInitHero = false;
    if (engine::GameObject* item = Child(kHeroItem)) item->SetActive(false);
    if (engine::GameObject* house = Child(kHouse)) house->SetActive(false);
    uibase->AddClick(Child(kBuildButton), [this](engine::GameObject* go) { BuildNewFloor(go); });
    if (engine::GameObject* item = Child(kEquipItem)) item->SetActive(false);
    SetText("heroitem/1/Label", Language::GetLanguage(Language::zhuangbeitoukui));
    SetText("heroitem/2/Label", Language::GetLanguage(Language::zhuangbeiwuqi));
    SetText("package/1/Label", Language::GetLanguage(Language::zhuangbeitoukui));
    SetText("package/2/Label", Language::GetLanguage(Language::zhuangbeiwuqi));
    TabClick(Child(type == 1 ? "Grid/1" : "Grid/4"));
    uibase->AddClick(Child("package/1"), [this](engine::GameObject* go) { packageShowChange(go); });
    uibase->AddClick(Child("package/2"), [this](engine::GameObject* go) { packageShowChange(go); });
    uibase->AddClick(Child("setting/1"), [this](engine::GameObject* go) { musicSet(go); });
    uibase->AddClick(Child("setting/2"), [this](engine::GameObject* go) { soundSet(go); });
    uibase->AddClick(Child("setting/3"), [this](engine::GameObject* go) { End(go); });
    if (Language::Type == 1) return;
    SetText("Grid/1/Label", Language::GetLanguage(Language::xingxunzhe));
    SetText("Grid/2/Label", Language::GetLanguage(98));
    SetText("Grid/3/Label", Language::GetLanguage(433));
    SetText("Grid/4/Label", Language::GetLanguage(Language::shezhi));
    SetText("setting/1/Label", Language::GetLanguage(Language::yinyue));
    SetText("setting/2/Label", Language::GetLanguage(Language::yinxiao));
    SetText("setting/3/Label", Language::GetLanguage(Language::likaiyouxi));
    SetText("house/buildButton/Label", Language::GetLanguage(Language::jianzaoxinlouceng));
    SetText("house/need/Label", Language::GetLanguage(Language::xuyao));
    if (engine::GameObject* label = Child("setting/Label")) label->SetActive(false);
}

void MenuUI::TabClick(engine::GameObject* obj) {
    const std::optional<int> index = NameNumber(obj, 1, 4);
    if (!index || *index == lastTabIndex) return;
    for (const char* group : {kInfo, kPackage, kHouse, kSetting})
        if (engine::GameObject* go = Child(group)) go->SetActive(false);
    for (int e = 1; e <= 4; ++e) {
        const std::string tab = "Grid/" + std::to_string(e);
        const bool selected = e == *index;
        SetLabelColor(tab, selected ? Rgb(181, 181, 181) : engine::Color::white());
        SetLabelColor(tab + "/Label", selected ? Rgb(200, 200, 200) : engine::Color::white());
        engine::Color sprite = selected ? Rgb(200, 200, 200) : engine::Color::white();
        if (e == 4) sprite = selected ? Rgb(118, 129, 133) : Rgb(150, 165, 170);
        SetLabelColor(tab + "/Sprite", sprite);
    }
    lastTabIndex = *index;
    if (*index == 3) {
        InitHouseUI();
    } else if (*index == 2) {
        InitPackage();
    } else if (*index == 1) {
        InitHeroUI();
    } else {
        ShowSetting();
    }
}

void MenuUI::WriteAtts(int heroId) const {
    auto hero = GameData::Instance().GetHeroDataByID(heroId);
    if (!hero) return;
    const std::string entry = std::string(kHeroGrid) + "/" + std::to_string(heroId) + "/att/";
    for (int k = 1; k <= 4; ++k) SetText(entry + std::to_string(k), std::to_string(hero->GetAttValue(k - 1)));
}

void MenuUI::SetSlotIcon(int heroId, int slot, const std::string& icon) const {
    const std::string path =
        std::string(kHeroGrid) + "/" + std::to_string(heroId) + "/" + std::to_string(slot) + "/icon";
    engine::GameObject* go = Child(path);
    UIBehaviourBase* behaviour = mono.get();
    if (go == nullptr || behaviour == nullptr) return;
    behaviour->SetUITexture(go->GetComponent<engine::UITexture>(), icon);
    // The take-off mark only on a slot that holds something.
    if (engine::GameObject* mark = Child(path.substr(0, path.size() - 4) + "x")) mark->SetActive(!icon.empty());
}

void MenuUI::InitHeroUI() {
    if (engine::GameObject* info = Child(kInfo)) info->SetActive(true);
    if (bInitHero) return;
    bInitHero = true;
    engine::GameObject* tmpl = Child(kHeroItem);
    engine::GameObject* grid = Child(kHeroGrid);
    UIBehaviourBase* behaviour = mono.get();
    if (tmpl == nullptr || grid == nullptr || behaviour == nullptr) return;
    GameData& run = GameData::Instance();
    static const int32_t kStateText[] = {
        0, Language::zhiri, Language::fangshou, Language::zhencha, Language::souxun, Language::zhaomu};
    for (const auto& hero : run.HeroDataList) {
        if (!hero || hero->HP < 1) continue;
        engine::GameObject* entry = engine::Instantiate(*tmpl, grid->transform(), false);
        entry->SetActive(true);
        entry->transform()->SetLocalScale({1, 1, 1});
        entry->SetName(std::to_string(hero->ID));
        const std::string at = std::string(kHeroGrid) + "/" + entry->name() + "/";
        SetText(at + "name", hero->GetName());
        SetText(at + "level", std::to_string(hero->Level));
        if (engine::GameObject* bar = Child(at + "ProgressBar"))
            if (auto* progress = bar->GetComponent<engine::UIProgressBar>())
                progress->SetValue(hero->GetHpProgress());
        WriteAtts(hero->ID);
        if (engine::GameObject* state = Child(at + "state")) {
            if (hero->State == 0) {
                state->SetActive(false);
            } else if (hero->State >= 1 && hero->State <= 5) {
                SetText(at + "state", Language::GetLanguage(kStateText[hero->State]));
            }
        }
        for (const char* slot : {"1", "2"}) {
            behaviour->AddClick(Child(at + slot), [this](engine::GameObject* go) { AddEquip(go); });
            behaviour->AddClick(Child(at + slot + "/x"), [this](engine::GameObject* go) { RemoveEquip(go); });
        }
        auto helmet = hero->EquipID1 >= 1 ? run.GetEquipItem(hero->EquipID1) : nullptr;
        auto weapon = hero->EquipID2 >= 1 ? run.GetEquipItem(hero->EquipID2) : nullptr;
        SetSlotIcon(hero->ID, 1, helmet ? helmet->GetIcon() : std::string());
        SetSlotIcon(hero->ID, 2, weapon ? weapon->GetIcon() : std::string());
    }
    if (auto* layout = grid->GetComponent<engine::UIGrid>()) layout->Reposition();
}

void MenuUI::AddEquip(engine::GameObject* obj) {
    const std::optional<int> heroId = NameNumber(Parent(obj), 0, 1 << 30);
    const std::optional<int> slot = NameNumber(obj, 1, 2);
    if (!heroId || !slot) return;
    selectHeroId = *heroId;
    auto hero = GameData::Instance().GetHeroDataByID(selectHeroId);
    if (!hero) return;
    if (OnExpedition(*hero)) {
        RedToast(Language::outTip);
        return;
    }
    const int worn = *slot == 1 ? hero->EquipID1 : hero->EquipID2;
    if (worn > 0) return;
    std::function<void(int)> back = [this](int id) { SelectEquipBack(id); };
    ScreenOpener::Open(EUILogicType::SelectEquipUI, {*slot, back});
}

void MenuUI::SelectEquipBack(int id) {
    auto item = SurvivorGear::PutOn(selectHeroId, id, "MenuUI.SelectEquipBack");
    if (!item) return;
    SetSlotIcon(selectHeroId, item->type, item->GetIcon());
    WriteAtts(selectHeroId);
}

void MenuUI::RemoveEquip(engine::GameObject* obj) {
    engine::GameObject* slotObj = Parent(obj);
    const std::optional<int> heroId = NameNumber(Parent(slotObj), 0, 1 << 30);
    const std::optional<int> slot = NameNumber(slotObj, 1, 2);
    if (!heroId || !slot) return;
    selectHeroId = *heroId;
    GameData& run = GameData::Instance();
    auto hero = run.GetHeroDataByID(selectHeroId);
    if (!hero) return;
    const int worn = *slot == 1 ? hero->EquipID1 : hero->EquipID2;
    if (worn == 0) return;
    if (worn > 0 && OnExpedition(*hero)) {
        RedToast(Language::outTip);
        return;
    }
    if (!SurvivorGear::TakeOff(selectHeroId, *slot)) return;
    SetSlotIcon(selectHeroId, *slot, std::string());
    WriteAtts(selectHeroId);
}

void MenuUI::InitPackage() {
    if (engine::GameObject* package = Child(kPackage)) package->SetActive(true);
    engine::GameObject* grid = Child(kEquipGrid);
    engine::GameObject* tmpl = Child(kEquipItem);
    UIBehaviourBase* behaviour = mono.get();
    if (grid == nullptr || tmpl == nullptr || behaviour == nullptr) return;
    GlobalFunction::ClearChild(grid->transform());
    for (const auto& item : GameData::Instance().EquipItemList) {
        if (!item || item->type != equipShowType || item->HeroID != 0) continue;
        engine::GameObject* entry = engine::Instantiate(*tmpl, grid->transform(), false);
        entry->SetActive(true);
        entry->transform()->SetLocalScale({1, 1, 1});
        entry->SetName(std::to_string(item->ID));
        auto label = [entry](const char* path) {
            engine::Transform* t = entry->transform()->Find(path);
            return t != nullptr ? t->GetComponent<engine::UILabel>() : nullptr;
        };
        if (auto* name = label("name")) name->SetText(item->GetName());
        if (auto* desc = label("desc")) desc->SetText(item->GetDesc());
        if (engine::Transform* icon = entry->transform()->Find("icon"))
            behaviour->SetUITexture(icon->GetComponent<engine::UITexture>(), item->GetIcon());
    }
    if (auto* layout = grid->GetComponent<engine::UIGrid>()) layout->Reposition();
}

void MenuUI::packageShowChange(engine::GameObject* obj) {
    const std::optional<int> shown = NameNumber(obj, 1, 2);
    if (!shown) return;
    equipShowType = *shown;
    SetLabelColor("package/" + std::to_string(*shown) + "/Label", engine::Color::white());
    SetLabelColor("package/" + std::to_string(3 - *shown) + "/Label", Rgb(184, 198, 207));
    InitPackage();
}

void MenuUI::ShowSlotRoom(const std::string& slot, int roomId) const {
    GameData& run = GameData::Instance();
    std::shared_ptr<HouseData> room;
    for (const auto& h : run.HouseDataList)
        if (h && h->ID == roomId) room = h;
    if (!room) {
        engine::Log::Error("MenuUI: no room " + std::to_string(roomId));
        return;
    }
    if (room->HouseType != EHouseType_null) {
        SetText(slot + "/Label", Language::GetHouseName(room->HouseType));
        SetLabelColor(slot + "/Label", engine::Color::white());
    } else {
        SetText(slot + "/Label", Language::GetLanguage(Language::fangjian));
    }
    if (std::optional<engine::Color> tint = RoomTint(room->HouseType)) SetLabelColor(slot + "/Sprite", *tint);
}

void MenuUI::InitHouseUI() {
    if (engine::GameObject* house = Child(kHouse)) house->SetActive(true);
    GameData& run = GameData::Instance();
    SetText("house/f1/1/Label", Language::GetLanguage(Language::fangyu));
    SetText("house/f1/4/Label", Language::GetLanguage(Language::cheku));
    ShowSlotRoom("house/f1/2", 11);
    ShowSlotRoom("house/f1/3", 12);
    for (int floor = 2; floor <= GameData::kMaxHouseFloor; ++floor) {
        const std::string group = "house/f" + std::to_string(floor);
        const bool built = run.HouseFloor >= floor;
        if (engine::GameObject* go = Child(group)) go->SetActive(built);
        if (!built) continue;
        for (int s = 1; s <= 4; ++s) ShowSlotRoom(group + "/" + std::to_string(s), floor * 10 + s - 1);
    }
    // The built floors stand from the top of the panel down, the highest first, as in the shelter.
    const int built = std::clamp(run.HouseFloor, 1, GameData::kMaxHouseFloor);
    for (int floor = 1; floor <= built; ++floor) {
        if (engine::GameObject* go = Child("house/f" + std::to_string(floor))) {
            const engine::Vector3 at = go->transform()->localPosition();
            go->transform()->SetLocalPosition({at.x, kTopFloorY - kFloorStep * static_cast<float>(built - floor), at.z});
        }
    }
    // The next floor to build waits, locked, below the built ones.
    const int next = run.HouseFloor + 1;
    if (engine::GameObject* row = Child("house/next")) {
        row->SetActive(next <= GameData::kMaxHouseFloor);
        if (next <= GameData::kMaxHouseFloor) {
            row->transform()->SetLocalPosition({0, kTopFloorY - kFloorStep * static_cast<float>(built), 0});
            SetText("house/next/tag", std::to_string(next) + "F");
            SetText("house/next/Label", Language::GetLanguage(kNextFloorText));
        }
    }
    if (run.HouseFloor >= GameData::kMaxHouseFloor) {
        for (const char* need : {"house/need/1", "house/need/2", "house/need/3"}) SetText(need, "--");
        return;
    }
    const int cost = run.HouseFloor * 100;
    const engine::Color red = engine::Color::red(), white = engine::Color::white();
    const bool idleShort = static_cast<int>(run.GetNullTaskHeroList().size()) < kIdleForFloor;
    SetLabelColor("house/need/1", idleShort ? red : white);
    SetText("house/need/2", std::to_string(cost));
    SetLabelColor("house/need/2", run.happy < cost ? red : white);
    SetText("house/need/3", std::to_string(cost));
    SetLabelColor("house/need/3", run.metal < cost ? red : white);
}

void MenuUI::BuildNewFloor(engine::GameObject* /*obj*/) {
    GameData& run = GameData::Instance();
    if (run.HouseFloor >= GameData::kMaxHouseFloor) {
        RedToast(Language::maxfloor);
        return;
    }
    const int cost = run.HouseFloor * 100;
    if (run.happy < cost || run.metal < cost) {
        RedToast(Language::ziyuanbuzu);
        return;
    }
    auto idle = run.GetNullTaskHeroList();
    if (static_cast<int>(idle.size()) < kIdleForFloor) {
        RedToast(Language::buildtip2);
        return;
    }
    for (int i = 0; i < kBuildersForFloor; ++i) {
        auto& builder = idle[idle.size() - 1 - static_cast<std::size_t>(i)];
        builder->AP = 100;
        builder->AddExp();
    }
    run.ChangeHappy(-cost);
    run.ChangeMetal(-cost);
    HouseManager::Instance().CreateNewFloor();
    CloseUI();
    MainUI::Instance().UpdataTop();
}

void MenuUI::ShowSetting() {
    if (engine::GameObject* setting = Child(kSetting)) setting->SetActive(true);
    SetText(
        "setting/1/Labels",
        Language::GetLanguage(SettingOn(AudioTools::kMusicSetting) ? Language::kaiqi : Language::guangbi));
    SetText(
        "setting/2/Labels",
        Language::GetLanguage(SettingOn(AudioTools::kSoundSetting) ? Language::kaiqi : Language::guangbi));
}

void MenuUI::musicSet(engine::GameObject* /*obj*/) {
    if (!SettingOn(AudioTools::kMusicSetting)) {
        engine::Settings::SetString(AudioTools::kMusicSetting, "1");
        AudioTools::SetMusic(true);
        SetText("setting/1/Labels", Language::GetLanguage(Language::kaiqi));
    } else {
        AudioTools::SetMusic(false);
        engine::Settings::SetString(AudioTools::kMusicSetting, "0");
        SetText("setting/1/Labels", Language::GetLanguage(Language::guangbi));
    }
}

void MenuUI::soundSet(engine::GameObject* /*obj*/) {
    if (!SettingOn(AudioTools::kSoundSetting)) {
        engine::Settings::SetString(AudioTools::kSoundSetting, "1");
        AudioTools::SetSound(true);
        SetText("setting/2/Labels", Language::GetLanguage(Language::kaiqi));
    } else {
        engine::Settings::SetString(AudioTools::kSoundSetting, "0");
        AudioTools::SetSound(false);
        SetText("setting/2/Labels", Language::GetLanguage(Language::guangbi));
    }
}

void MenuUI::End(engine::GameObject* /*obj*/) {
    if (leaving_) return;
    leaving_ = true;
    CloseUI();
    ChangeDayEffectUI::Instance().Open(kFadeSeconds);
    TimerManager::Instance().ScheduleOnce(kLeaveDelay, [this] { OnLeaveTimer(); });
}

void MenuUI::OnLeaveTimer() {
    Seam<RunControl>::Get().CleanGame();
    Seam<RunControl>::Get().OpenLoginUI();
}

void MenuUI::Close(engine::GameObject* /*obj*/) {
    MainUI::Instance().UpdateDanger();
    CloseUI();
}
