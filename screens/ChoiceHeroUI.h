#pragma once

#include <any>
#include <memory>
#include <vector>

#include "core/ProcessInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "screens/SurvivorEntryPress.h"
#include "ui/UILogicBase.h"

class HeroData;

// Picks one idle survivor for an empty slot of the room screen, which has slid aside: a scrolling
// list with the pressed survivor's portrait and details. The answer goes to the room screen.
class ChoiceHeroUI : public UILogicBase {
public:
    static ChoiceHeroUI& Instance() {
        return ProcessInstance<ChoiceHeroUI>::Get([] { return new ChoiceHeroUI(); });
    }

    // Widget paths below the panel.
    static constexpr const char* kClose = "close";
    static constexpr const char* kBg = "bg";
    static constexpr const char* kItem = "info/item";
    static constexpr const char* kGrid = "info/ScrollView/Grid";
    static constexpr const char* kCaption = "info/Sprite/Label";
    // Says why the list is empty, in place of the details.
    static constexpr const char* kNone = "info/none";
    static constexpr const char* kDetails = "info/heroinfo";

    // Where the panel stands, beside the room screen.
    static constexpr float kPanelX = 240;

    // Normal mode: every idle survivor.
    void Open();
    // Hospital mode: only the wounded idle survivors.
    void HospitalOpen();
    // {} normal mode, {true} hospital mode.
    void OpenWith(const std::vector<std::any>& args) override;
    void Awake(UIBehaviourBase* uibase) override;

    void AddHero(engine::GameObject* obj);
    void pressItem(engine::GameObject* go, bool state);
    void Close(engine::GameObject* obj);
    void InitNoTaskHeroList();
    void initnoTaskHeroItem(engine::GameObject* go, const std::shared_ptr<HeroData>& hdata);
    void heroInfoInit(const HeroData& hdata);

    bool bHospital = false;
    engine::Ref<engine::Transform> MaskTrans;

private:
    ChoiceHeroUI() = default;
    void Create();

    SurvivorEntryPress press_;
};
