#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/ProcessInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "ui/UILogicBase.h"

class HeroData;
class MapSceneData;

// Team selection. Normal mode: up to five free survivors for one point and task; "go" sends them
// and marks the expedition on the day map. Help mode: defenders for a relief squad, at least one
// kept home, handed back to the event screen.
class SetTeamUI : public UILogicBase {
public:
    static SetTeamUI& Instance() {
        return ProcessInstance<SetTeamUI>::Get([] { return new SetTeamUI(); });
    }

    // Widget paths below the panel.
    static constexpr const char* kBg = "bg";
    static constexpr const char* kDim = "bg";
    static constexpr const char* kClose = "info/close";
    static constexpr const char* kTitle = "info/titleLabel";
    static constexpr const char* kLabel1 = "info/label1";
    static constexpr const char* kLabel2 = "info/label2";
    static constexpr const char* kItem = "info/item";
    static constexpr const char* kGrid = "info/ScrollViewr/Grid";
    static constexpr const char* kMask = "info/mask";
    static constexpr const char* kHeroInfo = "info/heroinfo";
    static constexpr const char* kPortrait = "info/heroinfo/body";
    static constexpr const char* kLevel = "info/heroinfo/level";
    static constexpr const char* kHpBar = "info/heroinfo/ProgressBar";
    static constexpr const char* kSlots = "info/team/Grid/";
    static constexpr const char* kTeamLabel = "info/team/Label";
    static constexpr const char* kDuration = "info/team/1";
    static constexpr const char* kDays = "info/team/1/day";
    static constexpr const char* kDangerGroup = "info/team/2";
    static constexpr const char* kDanger = "info/team/2/danger";
    static constexpr const char* kDangerType = "info/team/2/type";
    static constexpr const char* kGo = "info/team/ButtonGo";
    static constexpr const char* kGoLabel = "info/team/ButtonGo/Label";
    static constexpr const char* kAuto = "info/ButtonAutoSetTeam";
    static constexpr const char* kAutoLabel = "info/ButtonAutoSetTeam/Label";

    static constexpr int kMaxTeam = 5;

    int sceneId = 0;
    // 1 scout, 2 search, 3 recruit.
    int taskType = 1;
    std::shared_ptr<MapSceneData> scenedata;
    bool bHelpType = false;
    engine::Ref<engine::Transform> MaskTrans;
    engine::Ref<engine::GameObject> firstnumtask;
    int noTaskHeroNum = 0;
    std::vector<int> teamIDList;

    void Open(int sceneid, int type);
    void HelpOpen();
    // {point id, task type} opens the normal mode; an empty list the help mode.
    void OpenWith(const std::vector<std::any>& args) override;
    void Awake(UIBehaviourBase* uibase) override;

    void Close(engine::GameObject* obj);
    void GoToTask(engine::GameObject* go);
    void QuickSetTeam(engine::GameObject* go);
    void AddTeam(engine::GameObject* obj);
    void pressItem(engine::GameObject* go, bool state);
    void RemoveTeam(engine::GameObject* obj);

    void InitNoTaskHeroList();
    void initnoTaskHeroItem(engine::GameObject* go, const std::shared_ptr<HeroData>& hdata);
    void resetTeamList();
    void ShwoTeam(int heroId);
    void heroInfoInit(const std::shared_ptr<HeroData>& hdata);
    void UpdateDanger();

private:
    SetTeamUI() = default;
    // The survivors the list offers: the defenders (help mode) or the idle ones.
    std::vector<std::shared_ptr<HeroData>> Candidates() const;
    void DrawSlots(int heroId);
    void RepositionGrid() const;
    void ShowSurvivor(int heroId);
    void SetSprite(const std::string& path, const std::string& sprite) const;
};
