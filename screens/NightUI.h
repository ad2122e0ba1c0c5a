#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/ProcessInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "ui/UILogicBase.h"

namespace engine {
class UILabel;
}
class TaskData;

// The night between two days: a clock from 01:00 to 07:00, then the night's events one at a time,
// the expeditions counted down and their results listed one by one, the shelter attack, and
// "Next" to the change of day. The night list also takes the director's rescue calls.
class NightUI : public UILogicBase {
public:
    static NightUI& Instance() {
        return ProcessInstance<NightUI>::Get([] { return new NightUI(); });
    }

    // Widget paths below the panel.
    static constexpr const char* kTimeLabel = "TimeLabel";
    static constexpr const char* kNext = "AnchorB/Next";
    static constexpr const char* kNextLabel = "AnchorB/Next/Label";
    static constexpr const char* kNoEvent = "noEvent";
    static constexpr const char* kItem = "item";
    static constexpr const char* kEventGrid = "EventGrid";
    static constexpr const char* kSeePage = "taskinfo";
    static constexpr const char* kSearchPage = "taskinfo2";
    static constexpr const char* kCallPage = "taskinfo3";
    static constexpr const char* kFailPage = "taskfail";
    static constexpr const char* kSafePage = "safebattle";
    // A night-list entry's children.
    static constexpr const char* kEntryBg = "bg";
    static constexpr const char* kEntryLabel = "Label";
    static constexpr const char* kEntryIcon = "icon";
    static constexpr const char* kEntryIconLabel = "icon/Label";
    static constexpr const char* kEntryAttacked = "attacked";
    // The shelter entry's name.
    static constexpr const char* kSafeEntry = "safe";
    static constexpr const char* kNightAtlas = "BuildResData/ResUI/Atlas/night_atlaspkg";

    // The clock in minutes after midnight; 9999 once it has ended.
    float time = 60;
    engine::Ref<engine::UILabel> TimeLabel;
    bool bHaveEvent = false;
    int CheckState = -1;
    float taskTickTime = 0;
    int taskTickIndex = 0;

    // Builds the panel anew, dropping one that is still there or on its way out.
    void Open();
    // ScreenOpener's Open: no arguments.
    void OpenWith(const std::vector<std::any>& args) override;
    void Awake(UIBehaviourBase* uibase) override;
    // Clears the handles only when they still name the panel that went.
    void Destroy() override;
    // The panel takes no input from here on.
    void CloseUI() override;

    void Run();
    void Stop();
    void Update();

    void AddTaskEvent(const std::shared_ptr<TaskData>& tdata, bool bAttackedModel);
    void AddTaskEventPH(const std::shared_ptr<TaskData>& tdata);
    void TaskAttackedBack();

    // Tap handlers, each given the tapped entry or button.
    void NextClick(engine::GameObject* obj);
    void EventItemClick(engine::GameObject* obj);
    void TaskAttackedClick(engine::GameObject* obj);
    void TaskPHClick(engine::GameObject* obj);
    void TianyingRescue(engine::GameObject* obj);
    void SafeHouseBattle(engine::GameObject* obj);
    void TaskConfim(engine::GameObject* obj);

    // Report fillers.
    void TaskSeeInfo(const std::shared_ptr<TaskData>& tdata);
    void TaskSeatchInfo(const std::shared_ptr<TaskData>& tdata);
    void TaskCallInfo(const std::shared_ptr<TaskData>& tdata);
    void ShowTaskFail(const std::shared_ptr<TaskData>& tdata);

    // " " in English, nothing in Chinese: the blank between a task's name and the next word.
    static std::string Sp();

private:
    engine::GameObject* Child(const std::string& path) const;
    void SetText(const std::string& path, const std::string& text) const;
    void Show(const std::string& path, bool shown) const;
    void Clock();
    void NightStep();
    void ShowResults();
    // A copy of the entry template under the list, named and shown, with its tap handler.
    engine::GameObject* NewEntry(const std::string& name, void (NightUI::*handler)(engine::GameObject*));
    void SetEntry(engine::GameObject* entry, const std::string& text, const std::string& sprite,
                  const std::string* iconText, bool attacked) const;
    void RelayoutList() const;
    // The expedition an entry names, or nullptr (logged).
    std::shared_ptr<TaskData> EntryTask(engine::GameObject* entry, const char* caller) const;
    void RescueClick(engine::GameObject* obj, int eventType, const char* caller);
    void ShowExpeditionPage(const char* page);
    void CommonLines(const std::string& page, const std::shared_ptr<TaskData>& tdata) const;
    static std::string LeadLine(const std::shared_ptr<TaskData>& tdata, int closing);
    void MoraleBonus(const std::string& page);
    void FillNames(const std::string& page, const std::vector<int>& ids);
    void NextDayTimer();

    // The map's night view.
    void MapShowTaskResult(int sceneId, int resultType);
    void MapShowTaskAttacked(const std::shared_ptr<TaskData>& tdata, bool attacked);
    void MapRefresh();
    void MapShowTaskMapCenter(const std::shared_ptr<TaskData>& tdata);
    void MapReturnFromCentre();
    void MapClose();

    // Each built panel has its own number; a timer of an earlier one does nothing.
    int panel_ = 0;
    bool nextTaken_ = false;
    // The failure page's text height in the layout (a recruiting report without recruits enlarges it).
    int failTipHeight_ = 0;
};
