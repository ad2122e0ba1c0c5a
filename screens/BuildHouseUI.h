#pragma once

#include <memory>
#include <vector>

#include "core/ProcessInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "screens/SurvivorEntryPress.h"
#include "ui/UILogicBase.h"

class HeroData;

// The builders of a new room: exactly three idle survivors, chosen from the idle list into three
// slots; building types the room at once, charges it and keeps the builders busy for the day.
class BuildHouseUI : public UILogicBase {
public:
    static BuildHouseUI& Instance() {
        return ProcessInstance<BuildHouseUI>::Get([] { return new BuildHouseUI(); });
    }

    // Widget paths below the panel.
    static constexpr const char* kClose = "info/close";
    static constexpr const char* kItem = "info/item";
    static constexpr const char* kGrid = "info/ScrollViewr/Grid";
    static constexpr const char* kTeamGrid = "info/team/Grid";
    static constexpr const char* kGo = "info/team/ButtonGo";
    static constexpr const char* kGoLabel = "info/team/ButtonGo/Label";
    static constexpr const char* kAuto = "info/ButtonAutoSetTeam";
    static constexpr const char* kAutoLabel = "info/ButtonAutoSetTeam/Label";
    static constexpr const char* kTitleLabel = "info/titleLabel";
    static constexpr const char* kLabel1 = "info/label1";
    static constexpr const char* kLabel2 = "info/label2";
    static constexpr const char* kTeamLabel = "info/team/Label";

    static constexpr int kSlots = 3;
    // A builder is busy for the rest of the day.
    static constexpr int kBuilderAP = 99;

    int Buildid = 0;
    engine::Ref<engine::Transform> MaskTrans;
    std::vector<int> teamIDList;

    // Remembers the room type and builds the panel anew with empty slots.
    void Open(int buildid);
    // {buildid}
    void OpenWith(const std::vector<std::any>& args) override;
    void Awake(UIBehaviourBase* uibase) override;

    void AddTeam(engine::GameObject* obj);
    void RemoveTeam(engine::GameObject* obj);
    void QuickSetTeam(engine::GameObject* go);
    void Build(engine::GameObject* go);
    void Close(engine::GameObject* obj);
    void pressItem(engine::GameObject* go, bool state);

    void InitNoTaskHeroList();
    void initnoTaskHeroItem(engine::GameObject* go, const std::shared_ptr<HeroData>& hdata);
    void resetTeamList();
    void ShwoTeam(int heroId);
    void heroInfoInit(const HeroData& hdata);

private:
    BuildHouseUI() = default;
    void RepositionGrid();

    SurvivorEntryPress press_;
};
