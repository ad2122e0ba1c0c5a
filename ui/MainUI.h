#pragma once

#include "core/ProcessInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UILabel.h"
#include "ui/UILogicBase.h"

class HouseData;

// The day's heads-up display: stores, people and day at the top, danger, tide notice, help and
// End Day at the bottom left, map, defence room and the two menu entries at the bottom right.
// It has no Open: the run creates its panel and the rest of the game calls the three refreshes.
class MainUI : public UILogicBase {
public:
    static MainUI& Instance() {
        return ProcessInstance<MainUI>::Get([] { return new MainUI(); });
    }

    // Widget paths below the panel.
    static constexpr const char* kMapButton = "AnchorB/right/Button1";
    static constexpr const char* kDefenceButton = "AnchorB/right/Button2";
    static constexpr const char* kDefenceHint = "AnchorB/right/Button2/Sprite";
    static constexpr const char* kMenuButton = "AnchorB/right/Button3";
    static constexpr const char* kMenuButton2 = "AnchorB/right/Button4";
    static constexpr const char* kNextDay = "AnchorBL/nextDay";
    static constexpr const char* kHelp = "AnchorBL/help";
    static constexpr const char* kHelpHint = "AnchorBL/help/Sprite";
    static constexpr const char* kDamageLabel = "AnchorBL/damageLabel";
    static constexpr const char* kTideLabel = "AnchorBL/shichaoLabel";
    static constexpr const char* kDayLabel = "AnchorT/Label";
    static constexpr const char* kHappy = "AnchorT/left/happy";
    static constexpr const char* kFood = "AnchorT/left/food";
    static constexpr const char* kMetal = "AnchorT/left/metal";
    static constexpr const char* kPower = "AnchorT/left/power";
    static constexpr const char* kPeople = "AnchorT/right/people";
    static constexpr const char* kDefense = "AnchorT/right/defense";
    static constexpr const char* kTask = "AnchorT/right/task";
    static constexpr const char* kSafe = "AnchorT/right/safe";
    static constexpr const char* kLeftGroup = "AnchorL";

    void Awake(UIBehaviourBase* uibase) override;
    void Destroy() override {}

    // Stores, people, day and the help pulse; nothing while the panel is not open.
    void UpdataTop();
    // Danger text and colour, tide notice and the defence hint; nothing while the panel is not open.
    void UpdateDanger();
    // The new-day refresh: announces a new room kind, then both refreshes.
    void DayWhilt();

    void OpenMapUI(engine::GameObject* obj);
    void OpenDefenceUI(engine::GameObject* obj);
    void OpenMenu(engine::GameObject* obj);
    void OpenMenu2(engine::GameObject* obj);
    void ShowHelp(engine::GameObject* obj);
    void NextDay(engine::GameObject* obj);
    void showHappyTip(engine::GameObject* obj, bool state);
    void showFoodTip(engine::GameObject* obj, bool state);
    void showmetalTip(engine::GameObject* obj, bool state);
    void showpowerTip(engine::GameObject* obj, bool state);
    void showPeopleTip(engine::GameObject* obj, bool state);
    void NextDayMessageBoxBack(bool yes);
    void GotoNextDay();

    // The daily gain of the survivors in rooms of a type: per room the sum of their attribute
    // `att`, doubled for the leader `leader`, divided by 10.
    static int DailyGain(int houseType, int att, int leader);
    // The same for one room, whatever its type.
    static int RoomGain(const HouseData& room, int att, int leader);
    // The danger text's colour: green below 20, red from 90, orange between.
    static engine::Color DangerColor(int pct);
    // Survivors on expeditions still out, plus those working or with action points left.
    static int BusyCount();

    bool bShowNewHouse = false;
    engine::Ref<engine::UILabel> happyLabel, metalLabel, foodLabel, powerLabel;
    engine::Ref<engine::UILabel> peopleLabel, peopleDefenseLabel, peopleTaskLabel, peopleSafeLabel;
    engine::Ref<engine::UILabel> DayLabel;

private:
    bool PanelOpen() const;
    engine::GameObject* Child(const char* path) const;
    engine::UILabel* Label(const std::string& path) const;
    void SetText(const std::string& path, const std::string& text) const;
    // Shows a counter's tip group and plays its fade from the start.
    engine::GameObject* ShowTip(const char* counter) const;
    void OnNightTimer();
    void OnNewHouseTimer();

    // Set from End Day until the next day's refresh or panel: a second tap starts nothing.
    bool nightStarting_ = false;
};
