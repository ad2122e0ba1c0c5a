/*
 * Drives the in-game panel: Awake looks up the widgets, wires clicks and presses to handlers and
 * does a first refresh. Later refreshes reread GameData, so no store or head count is kept here.
 * UpdataTop and UpdateDanger return at once unless the panel is active; DayWhilt runs both for a
 * new day. Ending the day goes from NextDay, through a confirmation when nobody is in the defence
 * room, to GotoNextDay, which raises nightStarting_, starts the fade and opens the night screens
 * from a timer. The flag blocks a second start until DayWhilt or Awake lowers it.
 */
#include "ui/MainUI.h"

#include <set>
#include <string>

#include "core/AudioTools.h"
#include "core/TimerManager.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "tables/DataManager.h"
#include "tables/Language.h"
#include "tables/LanguageConfig.h"
#include "ui/ChangeDayEffectUI.h"
#include "ui/GameOverUI.h"
#include "ui/HelpUI.h"
#include "ui/HeroBodyRenderUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/PanelManager.h"
#include "ui/PopWordUI.h"
#include "ui/ScreenOpener.h"
#include "ui/UIBehaviourBase.h"
#include "world/GameData.h"
#include "world/HeroData.h"
#include "world/HouseData.h"
#include "world/TaskData.h"
#include "world/WorldTypes.h"

namespace {

constexpr engine::Color kBlack(0, 0, 0, 1);
constexpr engine::Color kRed(1, 0, 0, 1);
constexpr engine::Color kSafeGreen(0, 1, 0.1764706f, 1);
constexpr engine::Color kWarnOrange(1, 0.5764706f, 0, 1);
// Serves two waits: from the start of the night effect to the night screens, and from the new-day
// refresh to the new-room message. Being shorter than kFadeSeconds, it opens the night screens
// before the effect's 1.3 have run out.
constexpr float kNightDelay = 0.6f;
constexpr float kFadeSeconds = 1.3f;

// Joins without a separator, so `rest` brings its own slash: Path(kFood, "/info") gives
// "AnchorT/left/food/info".
std::string Path(const char* base, const char* rest) {
    return std::string(base) + rest;
}

// Counts the ids listed in the defence room; a run without such a room counts as 0, the same as an
// empty one.
int Defenders() {
    auto defence = GameData::Instance().GetDefenceHouseData();
    return defence ? static_cast<int>(defence->HeroIDList.size()) : 0;
}

// Null is accepted here and in SetLabelText, so a missing widget costs one counter and not the
// rest of the refresh.
void SetColor(engine::UILabel* label, engine::Color color) {
    if (label != nullptr) label->color = color;
}

void SetLabelText(engine::UILabel* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

// A pulse's scale tween: played while `on`, else stopped with the sprite at its own size.
void SetPulse(engine::GameObject* sprite, bool on, bool restart) {
    if (sprite == nullptr) return;
    auto* tween = sprite->GetComponent<engine::TweenScale>();
    if (tween == nullptr) {
        engine::Log::Error("MainUI: no scale tween on " + sprite->name());
        return;
    }
    if (on) {
        // Restarting jumps back to the first frame of the pulse; merely enabling lets a tween that
        // is already running carry on, so frequent refreshes don't make it stutter.
        if (restart) {
            tween->ResetToBeginning();
            tween->PlayForward();
        } else {
            tween->SetEnabled(true);
        }
    } else {
        tween->SetEnabled(false);
        // Disabling the tween can catch the sprite in mid-pulse, so its scale is put back by hand.
        sprite->transform()->SetLocalScale({1, 1, 1});
    }
}

}  // namespace

bool MainUI::PanelOpen() const {
    engine::GameObject* panel = gameObject.get();
    return panel != nullptr && panel->activeSelf();
}

// Logs and returns null when either the panel's transform or the child is missing, so callers have
// to test the result before using it.
engine::GameObject* MainUI::Child(const char* path) const {
    engine::Transform* root = transform.get();
    engine::Transform* t = root != nullptr ? root->Find(path) : nullptr;
    if (t == nullptr) {
        engine::Log::Error(std::string("MainUI: no ") + path + " in the panel");
        return nullptr;
    }
    return t->gameObject();
}

// A missing object is already logged by Child; the message here covers an object that exists but
// carries no label.
engine::UILabel* MainUI::Label(const std::string& path) const {
    engine::GameObject* go = Child(path.c_str());
    if (go == nullptr) return nullptr;
    auto* label = go->GetComponent<engine::UILabel>();
    if (label == nullptr) engine::Log::Error("MainUI: no label at " + path);
    return label;
}

void MainUI::SetText(const std::string& path, const std::string& text) const {
    SetLabelText(Label(path), text);
}

void MainUI::Awake(UIBehaviourBase* uibase) {
    // A new panel starts with nothing pending. A nightStarting_ left over from an earlier panel
    // would make NextDay ignore its taps.
    bShowNewHouse = false;
    nightStarting_ = false;
    UILogicBase::Awake(uibase);
    uibase->AddClick(Child(kMapButton), [this](engine::GameObject* go) { OpenMapUI(go); });
    uibase->AddClick(Child(kDefenceButton), [this](engine::GameObject* go) { OpenDefenceUI(go); });

    // These references have to be filled before the UpdataTop call below, which writes through
    // them and skips the empty ones.
    happyLabel = Label(Path(kHappy, "/Label"));
    metalLabel = Label(Path(kMetal, "/Label"));
    foodLabel = Label(Path(kFood, "/Label"));
    powerLabel = Label(Path(kPower, "/Label"));
    peopleLabel = Label(Path(kPeople, "/Label"));
    peopleDefenseLabel = Label(Path(kDefense, "/Label"));
    peopleTaskLabel = Label(Path(kTask, "/Label"));
    peopleSafeLabel = Label(Path(kSafe, "/Label"));
    DayLabel = Label(kDayLabel);
    UpdataTop();

    uibase->AddClick(Child(kNextDay), [this](engine::GameObject* go) { NextDay(go); });
    uibase->AddClick(Child(kMenuButton), [this](engine::GameObject* go) { OpenMenu(go); });
    uibase->AddClick(Child(kMenuButton2), [this](engine::GameObject* go) { OpenMenu2(go); });

    HeroBodyRenderUI::Instance().Open();

    // Pairs each store counter with its press handler, so one loop can hide the tip group and
    // attach the handler.
    const struct {
        const char* counter;
        void (MainUI::*press)(engine::GameObject*, bool);
    } counters[] = {{kHappy, &MainUI::showHappyTip},
                    {kFood, &MainUI::showFoodTip},
                    {kMetal, &MainUI::showmetalTip},
                    {kPower, &MainUI::showpowerTip}};
    for (const auto& c : counters) {
        if (engine::GameObject* info = Child(Path(c.counter, "/info").c_str())) info->SetActive(false);
        // Copied to a local so the lambda holds the member pointer itself: `counters` is gone once
        // Awake returns, long before a press arrives.
        auto press = c.press;
        uibase->AddPress(Child(c.counter),
                         [this, press](engine::GameObject* go, bool state) { (this->*press)(go, state); });
    }

    UpdateDanger();

    uibase->AddClick(Child(kHelp), [this](engine::GameObject* go) { ShowHelp(go); });
    if (engine::GameObject* info = Child(Path(kPeople, "/info").c_str())) info->SetActive(false);
    uibase->AddPress(Child(kPeople),
                     [this](engine::GameObject* go, bool state) { showPeopleTip(go, state); });
    if (engine::GameObject* left = Child(kLeftGroup)) left->SetActive(false);

    // A run with no survivors left brings up the game over screen at once; the rest of the setup
    // still runs.
    if (GameData::Instance().GetHeroTotleNum() == 0) GameOverUI::Instance().Open();

    // The caption sits on kTask itself, the number on its "/Label" child. For language types from
    // 2 up, the table below replaces this text with the plain caption.
    SetText(kTask, Language::GetLanguage(Language::renwu) + "+值日");

    // Types 0 and 1 keep the captions already in the panel; the others get theirs from the
    // language table.
    if (Language::Type < 2) return;
    const struct {
        std::string path;
        int32_t id;
    } captions[] = {
        {kPower, Language::dianli},
        {kFood, Language::shiwu},
        {kMetal, Language::feijinshu},
        {kHappy, Language::happyv},
        {kPeople, Language::renkou},
        {kDefense, Language::shouwei},
        {kTask, Language::renwu},
        {kSafe, Language::kongxian},
        {Path(kHelp, "/Label"), Language::bangzhu},
        {Path(kMapButton, "/Label"), Language::renwu},
        {Path(kDefenceButton, "/Label"), Language::shouwei},
        {Path(kMenuButton, "/Label"), Language::xingxunzhe},
        {Path(kMenuButton2, "/Label"), Language::shezhi},
        {Path(kNextDay, "/Label"), Language::jieshudangtian},
        {Path(kPower, "/info/Label"), 813},
        {Path(kFood, "/info/Label"), 812},
        {Path(kMetal, "/info/Label"), 811},
        {Path(kHappy, "/info/Label"), 810},
        {Path(kPeople, "/info/Label"), 814},
        {kTideLabel, Language::shichaolaixi},
    };
    for (const auto& c : captions) SetText(c.path, Language::GetLanguage(c.id));
    // Changes the table row and not a widget, so the text applies where that row is read
    // afterwards.
    if (LanguageConfig* row = DataManager::Instance().GetLanguageConfig(Language::outTip)) {
        row->SetEn("Outgoing staff");
    }
}

int MainUI::BusyCount() {
    const GameData& run = GameData::Instance();
    int busy = 0;
    // Expeditions with Day below 1 are left out; for the others the whole party counts.
    for (const auto& task : run.TaskDataList) {
        if (task && task->Day >= 1) busy += static_cast<int>(task->HeroIDList.size());
    }
    for (const auto& hero : run.HeroDataList) {
        // One test with "or", so a survivor who is on duty and also has action points adds 1 here,
        // not 2.
        if (hero && (hero->AP >= 1 || hero->State == HState_Oduty)) ++busy;
    }
    return busy;
}

// Each room is rounded down on its own before adding: two rooms with attribute sums of 15 give 1 +
// 1 = 2, not 3.
int MainUI::DailyGain(int houseType, int att, int leader) {
    int gain = 0;
    for (const auto& room : GameData::Instance().HouseDataList) {
        if (room && room->HouseType == houseType) gain += RoomGain(*room, att, leader);
    }
    return gain;
}

int MainUI::RoomGain(const HouseData& room, int att, int leader) {
    const GameData& run = GameData::Instance();
    int sum = 0;
    // Ids are matched against the current hero list, so an id without a record simply adds 0.
    for (int id : room.HeroIDList) {
        // The dead stay listed until the next day: they add nothing.
        for (const auto& hero : run.HeroDataList) {
            if (hero && hero->ID == id) sum += hero->GetAttValue(att);
        }
    }
    // Doubling comes before the division, which keeps the remainder in play: a sum of 15 gives 30
    // / 10 = 3 with the matching leader and 1 without.
    if (run.LaderIndex == leader) sum *= 2;
    return sum / 10;
}

void MainUI::UpdataTop() {
    if (!PanelOpen()) return;
    GameData& run = GameData::Instance();
    // One cap is shared by the happy, metal and food stores; reaching it exactly already turns a
    // counter red.
    const int cap = run.GetMaxGoodsNum();
    SetLabelText(happyLabel.get(), std::to_string(run.happy));
    SetLabelText(metalLabel.get(), std::to_string(run.metal));
    SetLabelText(foodLabel.get(), std::to_string(run.food));
    SetColor(happyLabel.get(), run.happy < cap ? kBlack : kRed);
    SetColor(metalLabel.get(), run.metal < cap ? kBlack : kRed);
    // Food also warns when low: with a cap of 100, 10 to 99 is black, while 9 or less and 100 or
    // more are red.
    SetColor(foodLabel.get(), run.food < cap && run.food > 9 ? kBlack : kRed);
    SetLabelText(powerLabel.get(),
                 std::to_string(run.GetPowerUse()) + "/" + std::to_string(run.GetPowerMax()));

    const int total = run.GetHeroTotleNum();
    SetLabelText(peopleLabel.get(), std::to_string(total));
    SetLabelText(peopleDefenseLabel.get(), "0");
    SetLabelText(peopleTaskLabel.get(), "0");
    SetLabelText(peopleDefenseLabel.get(), std::to_string(Defenders()));
    SetLabelText(peopleTaskLabel.get(), std::to_string(BusyCount()));
    SetLabelText(DayLabel.get(), Language::Captioned(Language::GetLanguage(Language::tianshu), std::to_string(run.day)));
    SetLabelText(peopleSafeLabel.get(), std::to_string(run.GetNullTaskHeroList().size()));
    SetColor(peopleLabel.get(), total < run.GetHouseMaxPeoplenNum() ? kBlack : kRed);

    // Days 1 to 5 pulse the help button. No restart, since this refresh may run many times within
    // a day.
    SetPulse(Child(kHelpHint), run.day >= 1 && run.day <= 5, false);
}

void MainUI::UpdateDanger() {
    if (!PanelOpen()) return;
    GameData& run = GameData::Instance();
    const int pct = run.GetSafeHouseDangerPct();
    if (engine::UILabel* label = Label(kDamageLabel)) {
        label->SetText(Language::Captioned(Language::GetLanguage(Language::weixianzhi), std::to_string(pct) + "%"));
        label->color = DangerColor(pct);
    }
    if (engine::GameObject* tide = Child(kTideLabel)) tide->SetActive(run.BHaveMoreZombie());
    // The hint pulses while nobody is listed in the defence room, and starts over at each refresh.
    SetPulse(Child(kDefenceHint), Defenders() == 0, true);
}

// The bounds belong to the higher band: 19 is green, 20 and 89 are orange, 90 is red.
engine::Color MainUI::DangerColor(int pct) {
    if (pct < 20) return kSafeGreen;
    return pct >= 90 ? kRed : kWarnOrange;
}

// Lowering nightStarting_ makes End Day work again. This and the room message don't depend on the
// panel being open, unlike the two refreshes.
void MainUI::DayWhilt() {
    nightStarting_ = false;
    if (bShowNewHouse) {
        // Cleared before the timer is set, so one new room kind is announced once even if this
        // refresh runs again during the wait.
        bShowNewHouse = false;
        TimerManager::Instance().ScheduleOnce(kNightDelay, [this] { OnNewHouseTimer(); });
    }
    Instance().UpdataTop();
    Instance().UpdateDanger();
}

void MainUI::OnNewHouseTimer() {
    PopWordUI::Instance().Pop(Language::GetLanguage(Language::kejianshexinfangjian), engine::Color::green());
}

// Returns null only when the tip group is missing; without an alpha tween the group is still
// shown, just not faded, and the caller goes on to fill in its texts.
engine::GameObject* MainUI::ShowTip(const char* counter) const {
    engine::GameObject* info = Child(Path(counter, "/info").c_str());
    if (info == nullptr) return nullptr;
    info->SetActive(true);
    if (auto* fade = info->GetComponent<engine::TweenAlpha>()) {
        fade->ResetToBeginning();
        fade->PlayForward();
    } else {
        engine::Log::Error(std::string("MainUI: no alpha tween on ") + counter + "/info");
    }
    return info;
}

// Reacts to the press alone; on release `state` is false and nothing is done. The gain is worked
// out at each press, so it follows the current room assignments.
void MainUI::showHappyTip(engine::GameObject* /*obj*/, bool state) {
    if (!state || ShowTip(kHappy) == nullptr) return;
    GameData& run = GameData::Instance();
    SetText(Path(kHappy, "/info/num"), Language::GetLanguage(Language::meitianjia) +
                                           std::to_string(DailyGain(EHouseType_recreation, 3, 3)));
    // At or above the cap the explanation gives way to the "full" text, by the same limit that
    // turns the counter red.
    if (run.happy >= run.GetMaxGoodsNum())
        SetText(Path(kHappy, "/info/Label"), Language::GetLanguage(Language::fullTip));
}

void MainUI::showFoodTip(engine::GameObject* /*obj*/, bool state) {
    if (!state || ShowTip(kFood) == nullptr) return;
    GameData& run = GameData::Instance();
    SetText(Path(kFood, "/info/num"), Language::GetLanguage(Language::meitianjia) +
                                          std::to_string(DailyGain(EHouseType_kitchen, 3, 5)));
    if (run.food >= run.GetMaxGoodsNum())
        SetText(Path(kFood, "/info/Label"), Language::GetLanguage(Language::fullTip));
}

void MainUI::showmetalTip(engine::GameObject* /*obj*/, bool state) {
    if (!state || ShowTip(kMetal) == nullptr) return;
    GameData& run = GameData::Instance();
    if (run.metal >= run.GetMaxGoodsNum())
        SetText(Path(kMetal, "/info/Label"), Language::GetLanguage(Language::fullTip));
}

void MainUI::showpowerTip(engine::GameObject* /*obj*/, bool state) {
    if (state) ShowTip(kPower);
}

// Shows the tip just when the survivors have reached the housing limit, the condition under which
// UpdataTop paints the number red.
void MainUI::showPeopleTip(engine::GameObject* /*obj*/, bool state) {
    if (!state) return;
    GameData& run = GameData::Instance();
    if (run.GetHeroTotleNum() >= run.GetHouseMaxPeoplenNum()) ShowTip(kPeople);
}

void MainUI::OpenMapUI(engine::GameObject* /*obj*/) {
    // Through day 5 the map needs at least one defender: on day 3 with an empty room the red
    // message appears instead, while on day 6 the map opens regardless.
    if (GameData::Instance().day > 5 || Defenders() >= 1) {
        ScreenOpener::Open(EUILogicType::MapUI, {1});
    } else {
        PopWordUI::Instance().Pop(Language::GetLanguage(Language::shouweiTip), engine::Color::red());
    }
}

void MainUI::OpenDefenceUI(engine::GameObject* /*obj*/) {
    ScreenOpener::Open(EUILogicType::SafeHouseDefenceUI);
}

void MainUI::OpenMenu(engine::GameObject* /*obj*/) {
    ScreenOpener::Open(EUILogicType::MenuUI, {1});
}

void MainUI::OpenMenu2(engine::GameObject* /*obj*/) {
    ScreenOpener::Open(EUILogicType::MenuUI, {2});
}

void MainUI::ShowHelp(engine::GameObject* /*obj*/) {
    HelpUI::Instance().Open();
    if (engine::GameObject* left = Child(kLeftGroup)) left->SetActive(false);
}

// With a defender the night starts directly; otherwise the player has to confirm first, and the
// flag stays down while the box waits for its answer.
void MainUI::NextDay(engine::GameObject* /*obj*/) {
    if (nightStarting_) return;
    if (Defenders() >= 1) {
        GotoNextDay();
        return;
    }
    MessageBoxUI::Instance().OpenMassageConfim(Language::GetLanguage(Language::nexttip),
                                               [this](bool yes) { NextDayMessageBoxBack(yes); });
}

void MainUI::NextDayMessageBoxBack(bool yes) {
    if (yes) GotoNextDay();
}

void MainUI::GotoNextDay() {
    // Tested again because a confirmation may arrive after the night has already been started
    // another way; a second pass would set another timer and open the night screens twice.
    if (nightStarting_) return;
    nightStarting_ = true;
    AudioTools::StopMusic();
    ChangeDayEffectUI::Instance().Open(kFadeSeconds);
    TimerManager::Instance().ScheduleOnce(kNightDelay, [this] { OnNightTimer(); });
    AudioTools::PlaySound("night_eff_soundpkg", 1, 1);
}

// Runs kNightDelay after GotoNextDay. The map is opened with 2, where the map button passes 1, and
// the night screen follows it. nightStarting_ stays up, so End Day remains blocked until DayWhilt.
void MainUI::OnNightTimer() {
    ScreenOpener::Open(EUILogicType::MapUI, {2});
    ScreenOpener::Open(EUILogicType::NightUI);
    AudioTools::PlaySound("night_time_soundpkg", 1, 1);
}
