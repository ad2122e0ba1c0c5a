/*
 * Runs the night screen: a fast clock, then a sequence of steps that reports what happened and
 * hands over to the next day. The panel's per-frame action drives the clock first and then the
 * CheckState steps: events, the expedition countdown, paced results, the shelter attack and the
 * next button. An event stops that action while its calls are in the list, and TaskAttackedBack
 * starts it again once the list is empty. Tapping an entry either starts a rescue or opens a
 * report page filled from the expedition's data. Delayed work remembers the panel_ value it was
 * scheduled under and does nothing if that has changed.
 */
#include "screens/NightUI.h"

#include <utility>

#include "core/AudioTools.h"
#include "core/GlobalFunction.h"
#include "core/Seam.h"
#include "core/TimerManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "scene/HouseManager.h"
#include "screens/MapUI.h"
#include "tables/Language.h"
#include "ui/ChangeDayEffectUI.h"
#include "ui/MainUI.h"
#include "ui/PanelManager.h"
#include "ui/UIBehaviourBase.h"
#include "ui/WholeNumber.h"
#include "world/EquipItem.h"
#include "world/GameData.h"
#include "world/GameEventManager.h"
#include "world/HeroData.h"
#include "world/MapDataManager.h"
#include "world/MapSceneData.h"
#include "world/NightCountdown.h"
#include "world/TaskData.h"
#include "world/WorldScreens.h"
#include "world/WorldTypes.h"

namespace {

// The clock counts in minutes of the day: 60 is 01:00 and 420 is 07:00. At 160 minutes a second
// the 360 minutes pass in 2.25 seconds.
constexpr float kClockStart = 60;
constexpr float kClockEnd = 420;
// Must stay above kClockEnd: Update tells the running clock from the later steps by comparing time
// with kClockEnd alone.
constexpr float kClockEnded = 9999;
constexpr float kMinutesPerSecond = 160;
// Paces, in seconds: kResultPace between two results, kResumeDelay before the night goes on after
// the last call, kNextDelay from the next button to the day change. kNextDelay is shorter than
// kFadeSeconds, so the day changes before the fade's time is up.
constexpr float kResultPace = 0.4f;
constexpr float kResumeDelay = 0.3f;
constexpr float kNextDelay = 0.6f;
constexpr float kFadeSeconds = 1.3f;
// Selects the entry that leads to TianyingRescue instead of TaskPHClick, and its own heading, in
// AddTaskEventPH.
constexpr int kFinalPoint = 93;

constexpr int kTextQuietNight = 151;
constexpr int kTextNext = 193;
constexpr int kTextLost = 1001;
constexpr int kTextRooms = 1002;
constexpr int kTextKilled = 1003;

// The link texts that end the list entries: reports use kTextView, attacked teams
// kTextTapToRescue, and the entries of AddTaskEventPH kTextRescue.
constexpr int kTextView = 1080;
constexpr int kTextTapToRescue = 1081;
constexpr int kTextRescue = 1082;

// The pages ShowExpeditionPage switches between. kSafePage is not among them, so SafeHouseBattle
// shows that one itself.
const char* const kExpeditionPages[] = {NightUI::kSeePage, NightUI::kSearchPage, NightUI::kCallPage,
                                        NightUI::kFailPage};
const char* const kAllPages[] = {NightUI::kSeePage, NightUI::kSearchPage, NightUI::kCallPage,
                                 NightUI::kFailPage, NightUI::kSafePage};

std::string L(int id) { return Language::GetLanguage(id); }

// The underlined link that ends an entry of the list.
std::string Link(int id) { return " [u]" + L(id) + "[/u]"; }

std::string Join(const std::string& page, const char* child) { return page + "/" + child; }

// Gives an empty name for a point without data, so the texts built from it are still shown, just
// without the name.
std::string PointName(int sceneId) {
    auto scene = MapDataManager::Instance().GetSceneData(sceneId);
    return scene ? scene->GetName() : std::string();
}

// Turns 0-255 channels into the engine's 0-1 range: Rgb(54, 102, 14) gives about 0.21, 0.40 and
// 0.05, fully opaque.
engine::Color Rgb(int r, int g, int b) { return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1); }

// The children of a grid that still take a place in it.
int LiveChildren(engine::Transform* t) {
    // A destroyed entry can still be among the children for a while. Counting it would make
    // TaskAttackedBack believe that a call is still waiting.
    int n = 0;
    for (engine::Transform* child : t->children())
        if (!child->gameObject()->pendingDestroy()) ++n;
    return n;
}

}  // namespace

// The separator between joined words: only language type 3 puts a space there, the others run the
// words together.
std::string NightUI::Sp() { return Language::Type == 3 ? " " : ""; }

// The serial is raised before the new panel is requested, so timers of the old panel are void even
// before Awake raises it again.
void NightUI::Open() {
    PanelManager* manager = PanelManager::Instance();
    if (manager == nullptr) {
        engine::Log::Error("NightUI.Open: no panel manager");
        return;
    }
    // A panel still there (or closing) is dropped; the night starts on a new one.
    ++panel_;
    manager->CreatePanelAnew(EUILogicType::NightUI);
}

// The night takes its data from the game state, so a call with arguments is treated as a caller's
// mistake: it is logged and nothing opens.
void NightUI::OpenWith(const std::vector<std::any>& args) {
    if (!args.empty()) {
        engine::Log::Error("NightUI.Open: takes no arguments, got " + std::to_string(args.size()));
        return;
    }
    Open();
}

// Binds the new panel and resets the night's state. All per-night fields must be set here, because
// the same NightUI object serves one panel after another.
void NightUI::Awake(UIBehaviourBase* uibase) {
    UILogicBase::Awake(uibase);
    ++panel_;
    nextTaken_ = false;
    engine::GameObject* timeLabel = Child(kTimeLabel);
    TimeLabel = timeLabel ? timeLabel->GetComponent<engine::UILabel>() : nullptr;
    if (TimeLabel) {
        TimeLabel->SetText("01:00");
    } else {
        engine::Log::Error("NightUI: the panel has no clock label");
    }
    time = kClockStart;
    // Clears the event manager's day state before Run can start the steps that query it,
    // CheckEvent and the shelter attack flags.
    GameEventManager::Instance().ResetDay();
    const int serial = panel_;
    // The clock starts a second after the panel is built. The serial check keeps a timer of a
    // dropped panel from starting the clock of its successor.
    TimerManager::Instance().ScheduleOnce(1.0f, [this, serial] {
        if (serial == panel_ && mono) Run();
    });
    engine::GameObject* next = Child(kNext);
    if (next != nullptr) next->SetActive(false);
    uibase->AddClick(next, [this](engine::GameObject* go) { NextClick(go); });
    // -1 matches no step. Clock sets 0 when it reaches the end, and NextClick refuses every state
    // but 5.
    CheckState = -1;
    bHaveEvent = false;
    Show(kNoEvent, false);
    Show(kItem, false);
    for (const char* page : kAllPages) {
        uibase->AddClick(Child(Join(page, "okbtn")), [this](engine::GameObject* go) { TaskConfim(go); });
        Show(page, false);
    }
    SetText(kNoEvent, L(kTextQuietNight));
    for (const char* page : {kSearchPage, kSeePage, kCallPage, kFailPage, kSafePage})
        SetText(Join(page, "okbtn/Label"), L(Language::haode));
    SetText(Join(kSafePage, "1"), L(kTextLost));
    SetText(Join(kSafePage, "2"), L(kTextRooms));
    SetText(Join(kSafePage, "3"), L(kTextKilled));
    SetText(kNextLabel, L(kTextNext));
    // Keeps the height the fail text has in the panel's layout. ShowTaskFail enlarges the label
    // for a failed recruiting and needs this value to put it back for the next report.
    engine::GameObject* failTip = Child(Join(kFailPage, "tip1"));
    auto* failLabel = failTip ? failTip->GetComponent<engine::UILabel>() : nullptr;
    failTipHeight_ = failLabel ? failLabel->height : 0;
}

void NightUI::Destroy() {
    // A dropped panel goes after its successor was built: the handles are the new panel's.
    if (gameObject && !gameObject->pendingDestroy()) return;
    // Reached only when the handles are empty or their object is already going away, so a living
    // successor keeps its clock label and base state.
    UILogicBase::Destroy();
    TimeLabel.reset();
}

// Marks the panel as closing first, which makes Run refuse it, and raises the serial so that
// pending timers do nothing.
void NightUI::CloseUI() {
    if (UIBehaviourBase* behaviour = mono.get()) behaviour->SetClosing(true);
    ++panel_;
    UILogicBase::CloseUI();
}

// Attaches Update to the panel. It changes neither time nor CheckState, so after a Stop the night
// goes on at the step where it was held.
void NightUI::Run() {
    UIBehaviourBase* behaviour = mono.get();
    if (behaviour == nullptr || behaviour->closing()) {
        engine::Log::Error("NightUI.Run: the night panel is not open");
        return;
    }
    behaviour->UpdateAction = [this] { Update(); };
}

void NightUI::Stop() {
    if (UIBehaviourBase* behaviour = mono.get()) behaviour->UpdateAction = nullptr;
}

// Clock leaves time at kClockEnded, so from the next frame on the steps run and the clock is not
// touched again.
void NightUI::Update() {
    if (time <= kClockEnd) {
        Clock();
    } else {
        NightStep();
    }
}

void NightUI::Clock() {
    time += engine::Time::deltaTime() * kMinutesPerSecond;
    if (time <= kClockEnd) {
        // The leading "0" is enough because the hour stays between 1 and 7. A time of 125.6 gives
        // h = 2 and m = 5, shown as "02:05".
        const int h = static_cast<int>(time / 60);
        const int m = static_cast<int>(time) % 60;
        if (TimeLabel) TimeLabel->SetText("0" + std::to_string(h) + ":" + (m < 10 ? "0" : "") + std::to_string(m));
        return;
    }
    // A frame usually overshoots 420, so the final text is written outright instead of being
    // computed from time.
    time = kClockEnded;
    if (TimeLabel) TimeLabel->SetText("07:00");
    CheckState = 0;
    AudioTools::PlayMusic("night_bg_soundpkg", 0.8f, true);
}

// Advances at most one step per frame. State 2 lasts over many frames, and state 5 is the resting
// state that waits for the next button.
void NightUI::NightStep() {
    switch (CheckState) {
        case 0:
            // CheckState stays 0 when an event occurs, so CheckEvent is asked again after the
            // resume. The night moves on to the countdown only once it answers false.
            if (GameEventManager::Instance().CheckEvent()) {
                bHaveEvent = true;
                Stop();
            } else {
                CheckState = 1;
            }
            break;
        case 1:
            // Leaving state 1 here makes the countdown run once per night. It has to come before
            // ShowResults, which picks the expeditions by their Day.
            CheckState = 2;
            taskTickTime = kResultPace;
            taskTickIndex = 0;
            NightCountdown::CountDown();
            break;
        case 2:
            ShowResults();
            break;
        case 3: {
            // The state is moved on before the attack test, so the early break for a quiet shelter
            // still leads to the next button.
            MapRefresh();
            CheckState = 4;
            const GameEventManager& events = GameEventManager::Instance();
            if (!events.bSafeHouseAttacked) break;
            if (engine::GameObject* entry = NewEntry(kSafeEntry, &NightUI::SafeHouseBattle)) {
                SetEntry(entry, L(Language::anquanwuba) + Link(kTextView), events.bSafeHouseAttackedSuccess ? "safe" : "taskfail",
                         nullptr, false);
                // SetEntry has just hidden the attacked marker. For the shelter it goes back to
                // whatever the entry template has.
                if (engine::Transform* marker = entry->transform()->Find(kEntryAttacked)) {
                    const engine::GameObject* tmpl = Child(Join(kItem, kEntryAttacked));
                    marker->gameObject()->SetActive(tmpl != nullptr && tmpl->activeSelf());
                }
            }
            break;
        }
        case 4:
            CheckState = 5;
            // bHaveEvent is set when CheckEvent reports something or a result is listed. If
            // neither happened, the quiet-night text is shown.
            if (!bHaveEvent) Show(kNoEvent, true);
            Show(kNext, true);
            break;
        default:
            break;
    }
}

// Handles at most one expedition per call, with taskTickIndex keeping the place between frames.
// After the last result one more pace passes before state 3, while an empty list moves on at once.
void NightUI::ShowResults() {
    const auto& tasks = GameData::Instance().TaskDataList;
    if (tasks.empty()) {
        CheckState = 3;
        return;
    }
    taskTickTime -= engine::Time::deltaTime();
    if (taskTickTime > 0) return;
    if (taskTickIndex >= static_cast<int>(tasks.size())) {
        CheckState = 3;
        return;
    }
    std::shared_ptr<TaskData> task = tasks[static_cast<size_t>(taskTickIndex)];
    ++taskTickIndex;
    // Teams still under way are skipped without a pause. With Day values 2 and 0, the first is
    // passed after 0.4 seconds and the second is reported on the next frame.
    if (task->Day != 0) {
        taskTickTime = 0;
        return;
    }
    taskTickTime = kResultPace;
    bHaveEvent = true;
    MapShowTaskResult(task->SceneID, task->ResultType);
    AddTaskEvent(task, false);
}

// Adds a call for help when bAttackedModel is set, otherwise a finished result. The entry is named
// after the point id, which is how EntryTask finds the expedition again on a tap.
void NightUI::AddTaskEvent(const std::shared_ptr<TaskData>& tdata, bool bAttackedModel) {
    if (!tdata) {
        engine::Log::Error("NightUI.AddTaskEvent: no expedition");
        return;
    }
    if (!gameObject) {
        engine::Log::Error("NightUI.AddTaskEvent: the night panel is not open");
        return;
    }
    const std::string name = PointName(tdata->SceneID);
    const std::string lead = tdata->GetTaskName() + Sp() + L(Language::xiaodui);
    if (bAttackedModel) {
        engine::GameObject* entry = NewEntry(std::to_string(tdata->SceneID), &NightUI::TaskAttackedClick);
        if (entry == nullptr) return;
        // The icon of a call carries the size of the team; a result passes nullptr and leaves that
        // label as the template has it.
        const std::string members = std::to_string(tdata->HeroIDList.size());
        SetEntry(entry, lead + L(Language::teamAttacked) + Link(kTextTapToRescue), "task", &members, true);
        MapShowTaskAttacked(tdata, true);
        return;
    }
    engine::GameObject* entry = NewEntry(std::to_string(tdata->SceneID), &NightUI::EventItemClick);
    if (entry == nullptr) return;
    SetEntry(entry, Language::Captioned(lead, name) + Link(kTextView), tdata->ResultType == ETaskResult_Success ? "safe" : "taskfail",
             nullptr, false);
}

// Adds the calls from special points. The heading depends on the point: kFinalPoint has its own,
// the hospital has its own, and any other point gets the power heading.
void NightUI::AddTaskEventPH(const std::shared_ptr<TaskData>& tdata) {
    if (!tdata) {
        engine::Log::Error("NightUI.AddTaskEventPH: no expedition");
        return;
    }
    if (!gameObject) {
        engine::Log::Error("NightUI.AddTaskEventPH: the night panel is not open");
        return;
    }
    const bool final = tdata->SceneID == kFinalPoint;
    engine::GameObject* entry =
        NewEntry(std::to_string(tdata->SceneID), final ? &NightUI::TianyingRescue : &NightUI::TaskPHClick);
    if (entry == nullptr) return;
    int heading = Language::powerrenwu;
    if (final) {
        heading = Language::faxiantianyinghao;
    } else if (tdata->SceneID == GameData::HospitalSceneID) {
        heading = Language::jijiurenwu;
    }
    const std::string members = std::to_string(tdata->HeroIDList.size());
    SetEntry(entry, Language::Captioned(L(heading), PointName(tdata->SceneID)) + Link(kTextRescue), "task", &members, true);
    MapShowTaskAttacked(tdata, true);
}

// Copies the hidden entry template into the list and ties a tap on its background to the given
// handler. Returns nullptr, after logging, when the panel lacks the template or the list, so
// callers must check it.
engine::GameObject* NightUI::NewEntry(const std::string& name, void (NightUI::*handler)(engine::GameObject*)) {
    engine::GameObject* tmpl = Child(kItem);
    engine::GameObject* grid = Child(kEventGrid);
    if (tmpl == nullptr || grid == nullptr || !mono) {
        engine::Log::Error("NightUI: the panel has no night list");
        return nullptr;
    }
    engine::GameObject* entry = engine::Instantiate(*tmpl, grid->transform(), false);
    entry->SetName(name);
    entry->transform()->SetLocalScale({1, 1, 1});
    // The template is kept inactive, so the copy has to be switched on itself.
    entry->SetActive(true);
    // The tap handler looks the entry up through this reference and does nothing once it is empty,
    // instead of keeping a bare pointer to an object that can be destroyed.
    engine::Ref<engine::GameObject> bound(entry);
    engine::Transform* bg = entry->transform()->Find(kEntryBg);
    mono->AddClick(bg ? bg->gameObject() : nullptr, [this, bound, handler](engine::GameObject*) {
        if (engine::GameObject* e = bound.get()) (this->*handler)(e);
    });
    RelayoutList();
    return entry;
}

// Fills whichever parts the entry has and passes over missing ones. A null iconText leaves the
// icon's label alone, but the attacked marker is set either way.
void NightUI::SetEntry(engine::GameObject* entry, const std::string& text, const std::string& sprite,
                       const std::string* iconText, bool attacked) const {
    engine::Transform* t = entry->transform();
    if (engine::Transform* label = t->Find(kEntryLabel)) {
        if (auto* l = label->GetComponent<engine::UILabel>()) l->SetText(text);
    }
    if (engine::Transform* icon = t->Find(kEntryIcon)) {
        if (auto* s = icon->GetComponent<engine::UISprite>()) s->spriteName = sprite;
    }
    if (iconText != nullptr) {
        if (engine::Transform* label = t->Find(kEntryIconLabel)) {
            if (auto* l = label->GetComponent<engine::UILabel>()) l->SetText(*iconText);
        }
    }
    if (engine::Transform* marker = t->Find(kEntryAttacked)) marker->gameObject()->SetActive(attacked);
}

void NightUI::RelayoutList() const {
    if (engine::GameObject* grid = Child(kEventGrid)) {
        if (auto* g = grid->GetComponent<engine::UIGrid>()) g->Reposition();
    }
}

// Reads the point id back from the entry's name. A name that is no whole number and an id without
// an expedition both end in a logged nullptr.
std::shared_ptr<TaskData> NightUI::EntryTask(engine::GameObject* entry, const char* caller) const {
    const auto id = WholeNumber::Parse(entry->name());
    std::shared_ptr<TaskData> task = id ? GameData::Instance().GetTaskBySceneID(*id) : nullptr;
    if (!task) engine::Log::Error(std::string("NightUI.") + caller + ": no expedition for entry " + entry->name());
    return task;
}

void NightUI::TaskAttackedClick(engine::GameObject* obj) { RescueClick(obj, Event_TeamRescue, "TaskAttackedClick"); }

void NightUI::TaskPHClick(engine::GameObject* obj) { RescueClick(obj, Event_PH_take, "TaskPHClick"); }

void NightUI::TianyingRescue(engine::GameObject* obj) { RescueClick(obj, Event_tianying_Rescue, "TianyingRescue"); }

// Shared path of the three rescue taps. The list stays hidden while the event is handled, until
// TaskAttackedBack shows it again.
void NightUI::RescueClick(engine::GameObject* obj, int eventType, const char* caller) {
    // Destruction is not immediate, so a second tap can still arrive for an entry already used; it
    // must not open the event twice.
    if (obj == nullptr || obj->pendingDestroy()) return;  // taken already
    Show(kEventGrid, false);
    RelayoutList();
    // The expedition is looked up before the entry is destroyed because its id exists only in the
    // entry's name. The entry is destroyed before TaskAttackedBack can run, so it no longer counts
    // as waiting.
    std::shared_ptr<TaskData> task = EntryTask(obj, caller);
    engine::Destroy(obj);
    if (!task) {
        // Nothing to rescue: the night goes on as after a declined call.
        TaskAttackedBack();
        return;
    }
    Seam<WorldScreens>::Get().EventUIOpenTask(eventType, task);
    MapShowTaskMapCenter(task);
}

// Shows the list again after a call and lets the night continue once no call is left. With two
// calls, the first return finds one entry and stops here; the second finds none and resumes after
// 0.3 seconds.
void NightUI::TaskAttackedBack() {
    engine::GameObject* grid = Child(kEventGrid);
    if (grid == nullptr) {
        engine::Log::Error("NightUI.TaskAttackedBack: the night panel is not open");
        return;
    }
    grid->SetActive(true);
    RelayoutList();
    // Does nothing if the map was not centred, as when RescueClick comes here without an
    // expedition.
    MapReturnFromCentre();
    if (LiveChildren(grid->transform()) > 0) return;
    // Works on a copy of the list, so the loop does not depend on the game's own list staying
    // unchanged. It takes the attacked markers off the map only after the last call.
    const auto tasks = GameData::Instance().TaskDataList;
    for (const auto& t : tasks)
        if (t->BAttacked) MapShowTaskAttacked(t, false);
    const int serial = panel_;
    TimerManager::Instance().ScheduleOnce(kResumeDelay, [this, serial] {
        if (serial == panel_ && mono) Run();
    });
}

void NightUI::EventItemClick(engine::GameObject* obj) {
    // A result entry is hidden, not destroyed, and its active flag is what marks it as read. This
    // also keeps the morale bonus of a report from being rolled twice.
    if (obj == nullptr || !obj->activeSelf()) return;  // shown once
    obj->SetActive(false);
    RelayoutList();
    std::shared_ptr<TaskData> task = EntryTask(obj, "EventItemClick");
    if (!task) return;
    // Failure is tested before the task type, so one fail page serves all types. A recruiting that
    // succeeded but brought nobody also goes there, with its result still marked a success.
    if (task->ResultType == ETaskResult_Fail) {
        ShowTaskFail(task);
        return;
    }
    switch (task->TaskType) {
        case ETask_Search:
            TaskSeatchInfo(task);
            break;
        case ETask_See:
            TaskSeeInfo(task);
            break;
        case ETask_Call:
            if (task->CallHeroIDList.empty()) {
                ShowTaskFail(task);
            } else {
                TaskCallInfo(task);
            }
            break;
        default:
            break;
    }
}

void NightUI::ShowExpeditionPage(const char* page) {
    // Compares pointers, not text: the argument must be one of the page constants, as an equal
    // string from elsewhere would hide all four pages.
    for (const char* other : kExpeditionPages) Show(other, other == page);
}

// Writes the lines that the three success pages share. It must come before a page's own texts,
// since TaskCallInfo replaces the result line afterwards.
void NightUI::CommonLines(const std::string& page, const std::shared_ptr<TaskData>& tdata) const {
    SetText(Join(page, "titleLabel"), L(Language::renwubaogao));
    SetText(Join(page, "resultLabel"), tdata->GetTaskName() + Sp() + L(Language::success));
    SetText(Join(page, "nameLabel"), L(Language::zhijing) + "  " + GameData::Instance().PlayerName);
    SetText(Join(page, "teamname"), tdata->GetTeamHeroName());
}

std::string NightUI::LeadLine(const std::shared_ptr<TaskData>& tdata, int closing) {
    // The bracketed codes set the text colour: brown for the point's name, then back to black for
    // the rest.
    return "[000000]" + L(Language::womenzai) + " [84360D]" + PointName(tdata->SceneID) + "[000000] " + L(closing);
}

void NightUI::TaskSeeInfo(const std::shared_ptr<TaskData>& tdata) {
    if (!tdata) return;
    const std::string page = kSeePage;
    CommonLines(page, tdata);
    SetText(Join(page, "tip1"), LeadLine(tdata, Language::zhenchadaowuzi));
    auto scene = MapDataManager::Instance().GetSceneData(tdata->SceneID);
    // A point without data counts as one where nobody was found.
    const bool people = scene && scene->people_num != 0;
    Show(Join(page, "info/1"), people);
    SetText(Join(page, "nohero"), L(people ? Language::findhero : Language::notfindhero));
    SetText(Join(page, "tip2"), L(Language::safecomeback));
    SetText(Join(page, "tip3"), L(Language::yishangjiushi));
    SetText(Join(page, "tip4"), L(Language::zhenchengzhijing));
    ShowExpeditionPage(kSeePage);
    MoraleBonus(page);
}

void NightUI::TaskSeatchInfo(const std::shared_ptr<TaskData>& tdata) {
    if (!tdata) return;
    const std::string page = kSearchPage;
    CommonLines(page, tdata);
    SetText(Join(page, "tip1"), LeadLine(tdata, Language::souxundaowuzi));
    engine::GameObject* item = Child(Join(page, "item"));
    engine::GameObject* grid = Child(Join(page, "Grid"));
    if (item != nullptr) item->SetActive(false);
    // The page is reused for each search report, so the pieces of the previous one are cleared
    // even if this team found none.
    if (grid != nullptr) GlobalFunction::ClearChild(grid->transform());
    if (tdata->EquipIdList.empty()) {
        SetText(Join(page, "equiptip"), "");
    } else {
        SetText(Join(page, "equiptip"), L(Language::equipfindtip));
        for (int id : tdata->EquipIdList) {
            auto piece = GameData::Instance().GetEquipItem(id);
            // A piece that cannot be shown is logged and skipped; the others still appear.
            if (!piece || item == nullptr || grid == nullptr) {
                engine::Log::Error("NightUI.TaskSeatchInfo: no item " + std::to_string(id) + " to show");
                continue;
            }
            engine::GameObject* copy = engine::Instantiate(*item, grid->transform(), false);
            copy->transform()->SetLocalScale({1, 1, 1});
            copy->transform()->SetLocalEulerAngles({0, 0, 0});
            copy->SetActive(true);
            engine::Transform* icon = copy->transform()->Find("icon");
            auto* texture = icon ? icon->GetComponent<engine::UITexture>() : nullptr;
            if (mono) mono->SetUITextureNow(texture, piece->GetIcon());
        }
        // The grid is laid out once, after all copies are in it.
        if (grid != nullptr) {
            if (auto* g = grid->GetComponent<engine::UIGrid>()) g->Reposition();
        }
    }
    // An amount of zero or less hides its line; 12 is shown as "+12".
    const bool food = tdata->food_num > 0;
    Show(Join(page, "info/3"), food);
    if (food) SetText(Join(page, "info/3"), "+" + std::to_string(tdata->food_num));
    const bool metal = tdata->metal_num > 0;
    Show(Join(page, "info/2"), metal);
    if (metal) SetText(Join(page, "info/2"), "+" + std::to_string(tdata->metal_num));
    SetText(Join(page, "tip2"), L(Language::safecomeback));
    SetText(Join(page, "tip3"), L(Language::yishangjiushi));
    SetText(Join(page, "tip4"), L(Language::zhenchengzhijing));
    SetText(Join(page, "ps"), Language::GetPsTip());
    ShowExpeditionPage(kSearchPage);
    MoraleBonus(page);
}

void NightUI::TaskCallInfo(const std::shared_ptr<TaskData>& tdata) {
    if (!tdata) return;
    const std::string page = kCallPage;
    CommonLines(page, tdata);
    // Overrides the plain result line written by CommonLines.
    SetText(Join(page, "resultLabel"), tdata->GetTaskName() + Sp() + L(Language::success) + "!!");
    SetText(Join(page, "tip21"), LeadLine(tdata, Language::quanshuos));
    SetText(Join(page, "tip1"), L(Language::haoxiaoxi));
    SetText(Join(page, "tip2"), L(Language::hengaoxing));
    SetText(Join(page, "herotip"), L(Language::mingdans));
    SetText(Join(page, "tip3"), L(Language::yishangjiushi));
    SetText(Join(page, "tip4"), L(Language::zhenchengzhijing));
    ShowExpeditionPage(kCallPage);
    FillNames(page, tdata->CallHeroIDList);
}

// Serves two cases. A real failure lists the team's members under a general text; a success
// without recruits replaces that text with the reason and shows no names.
void NightUI::ShowTaskFail(const std::shared_ptr<TaskData>& tdata) {
    if (!tdata) return;
    const std::string page = kFailPage;
    ShowExpeditionPage(kFailPage);
    SetText(Join(page, "titleLabel"), PointName(tdata->SceneID) + " " + L(Language::renwubaogao));
    SetText(Join(page, "resultLabel"), tdata->GetTaskName() + Sp() + L(Language::fail));
    SetText(Join(page, "nameLabel"), L(Language::zhijing) + "  " + GameData::Instance().PlayerName);
    SetText(Join(page, "tip1"), Language::GetTaskFailTip());
    engine::GameObject* tip = Child(Join(page, "tip1"));
    auto* tipLabel = tip ? tip->GetComponent<engine::UILabel>() : nullptr;
    if (tdata->ResultType != ETaskResult_Success) {
        // Undoes the 400 that an earlier empty recruiting may have left on this shared label.
        if (tipLabel != nullptr) tipLabel->height = failTipHeight_;
        Show(Join(page, "herotip"), true);
        FillNames(page, tdata->HeroIDList);
        return;
    }
    // A recruiting team that came back without anyone: why nobody came.
    if (tipLabel != nullptr) tipLabel->height = 400;
    auto scene = MapDataManager::Instance().GetSceneData(tdata->SceneID);
    GameData& run = GameData::Instance();
    // The order decides the reason: nobody at the point comes first, then room left in the
    // shelter, then a full shelter. With people there, 5 heroes for 8 places gives GetCallfailTip,
    // and 8 for 8 gives callfaildes1.
    if (!scene || scene->people_num <= 0) {
        SetText(Join(page, "tip1"), L(Language::callfaildes2));
    } else if (run.GetHeroTotleNum() < run.GetHouseMaxPeoplenNum()) {
        SetText(Join(page, "tip1"), Language::GetCallfailTip());
    } else {
        SetText(Join(page, "tip1"), L(Language::callfaildes1));
    }
    Show(Join(page, "herotip"), false);
    Show(Join(page, "item"), false);
    // Removes names that an earlier failure left on this page.
    if (engine::GameObject* grid = Child(Join(page, "Grid"))) GlobalFunction::ClearChild(grid->transform());
}

// Rebuilds a page's name list from hero ids. The old names are cleared first, and ids without a
// hero leave no gap because the grid is laid out at the end.
void NightUI::FillNames(const std::string& page, const std::vector<int>& ids) {
    engine::GameObject* item = Child(Join(page, "item"));
    engine::GameObject* grid = Child(Join(page, "Grid"));
    if (item == nullptr || grid == nullptr) {
        engine::Log::Error("NightUI: the page " + page + " has no name list");
        return;
    }
    GlobalFunction::ClearChild(grid->transform());
    item->SetActive(true);
    for (int id : ids) {
        auto hero = GameData::Instance().GetHeroDataByID(id);
        if (!hero) continue;  // logged by the lookup
        engine::GameObject* copy = engine::Instantiate(*item, grid->transform(), false);
        copy->transform()->SetLocalScale({1, 1, 1});
        copy->transform()->SetLocalEulerAngles({0, 0, 0});
        copy->SetActive(true);
        if (engine::Transform* label = copy->transform()->Find("Label")) {
            if (auto* l = label->GetComponent<engine::UILabel>()) l->SetText(hero->GetName());
        }
    }
    // The template goes back to hidden so that it does not appear beside its copies.
    item->SetActive(false);
    if (auto* g = grid->GetComponent<engine::UIGrid>()) g->Reposition();
}

// Rolls a chance bonus and applies it to the game at once, so showing the report changes the
// morale. The value written on the page is the same one passed to ChangeHappy.
void NightUI::MoraleBonus(const std::string& page) {
    const std::string tip = Join(page, "happytip");
    if (engine::Random::Range(0, 10) >= 2) {
        Show(tip, false);
        return;
    }
    Show(tip, true);
    const int v = engine::Random::Range(8, 15);
    SetText(Join(page, "happytip/Label"), std::to_string(v));
    GameData::Instance().ChangeHappy(v);
    SetText(tip, L(Language::getHeartTip1));
}

// Fills the shelter report from the event manager's figures. The flag bSafeHouseAttackedSuccess
// means that the defence was won, and it picks the texts, colour and stamp.
void NightUI::SafeHouseBattle(engine::GameObject* obj) {
    if (obj == nullptr || !obj->activeSelf()) return;
    obj->SetActive(false);
    RelayoutList();
    for (const char* page : kExpeditionPages) Show(page, false);
    Show(kSafePage, true);
    const GameEventManager& events = GameEventManager::Instance();
    const std::string page = kSafePage;
    SetText(Join(page, "1/Label"), std::to_string(events.SafeHouseBattleDieHero));
    SetText(Join(page, "2/Label"), std::to_string(events.SafeHouseBattleDestroyHouse));
    const bool won = events.bSafeHouseAttackedSuccess;
    // The number killed is drawn here for display and stored nowhere. The entry opens only once,
    // so the player sees a single figure.
    const int killed = won ? engine::Random::Range(50, 100) : engine::Random::Range(10, 20);
    SetText(Join(page, "3/Label"), std::to_string(killed));
    SetText(Join(page, "resultLabel"), L(won ? Language::zhandoushengli : Language::zhandoushibai));
    if (engine::GameObject* result = Child(Join(page, "resultLabel"))) {
        if (auto* l = result->GetComponent<engine::UILabel>()) l->color = won ? Rgb(54, 102, 14) : Rgb(151, 4, 12);
    }
    SetText(Join(page, "tip1"), L(won ? Language::huolexialai : Language::zhandoushibaides));
    if (engine::GameObject* stamp = Child(Join(page, "stamp"))) {
        if (auto* s = stamp->GetComponent<engine::UISprite>()) s->spriteName = won ? "stamp_ok" : "stamp_fail";
    }
}

void NightUI::TaskConfim(engine::GameObject* /*obj*/) {
    for (const char* page : kAllPages) Show(page, false);
}

void NightUI::NextClick(engine::GameObject* /*obj*/) {
    // nextTaken_ stops a second tap during the delay from scheduling the day change twice; the
    // state test stops one before the night is over.
    if (nextTaken_ || CheckState != 5) return;
    nextTaken_ = true;
    Show(kNext, false);
    ChangeDayEffectUI::Instance().Open(kFadeSeconds);
    AudioTools::StopMusic();
    const int serial = panel_;
    TimerManager::Instance().ScheduleOnce(kNextDelay, [this, serial] {
        if (serial == panel_ && mono) NextDayTimer();
    });
}

// Closes the map and the night panel before the game state moves on. Ended expeditions are removed
// before NextDay, and the car's return is played only if RemoveEndTask reports true.
void NightUI::NextDayTimer() {
    MapClose();
    CloseUI();
    GameData& run = GameData::Instance();
    if (run.RemoveEndTask()) HouseManager::Instance().PlayCarBackAni();
    AudioTools::PlayMusic("bg1_soundpkg", 1, true);
    run.NextDay();
    MainUI::Instance().DayWhilt();
}

// Finds an object by its path below the panel. Gives nullptr when there is no panel or no such
// path, so callers need no check of their own for an open panel.
engine::GameObject* NightUI::Child(const std::string& path) const {
    engine::Transform* root = transform.get();
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// A missing label is logged, unlike in Show, which passes over a missing object silently because
// not every page has every part.
void NightUI::SetText(const std::string& path, const std::string& text) const {
    engine::GameObject* go = Child(path);
    auto* label = go ? go->GetComponent<engine::UILabel>() : nullptr;
    if (label == nullptr) {
        engine::Log::Error("NightUI: no label " + path);
        return;
    }
    label->SetText(text);
}

void NightUI::Show(const std::string& path, bool shown) const {
    if (engine::GameObject* go = Child(path)) go->SetActive(shown);
}

void NightUI::MapShowTaskResult(int sceneId, int resultType) { MapUI::Instance().ShowTaskResult(sceneId, resultType); }

// This and MapShowTaskMapCenter hand the map a reference, so an empty pointer has to be stopped
// here before it is dereferenced.
void NightUI::MapShowTaskAttacked(const std::shared_ptr<TaskData>& tdata, bool attacked) {
    if (tdata) MapUI::Instance().ShowTaskAttacked(*tdata, attacked);
}

void NightUI::MapRefresh() { MapUI::Instance().RefreshMap(); }

void NightUI::MapShowTaskMapCenter(const std::shared_ptr<TaskData>& tdata) {
    if (tdata) MapUI::Instance().ShowTaskMapCenter(*tdata);
}

void NightUI::MapReturnFromCentre() { MapUI::Instance().ReturnFromCentre(); }

void NightUI::MapClose() { MapUI::Instance().CloseUI(); }
