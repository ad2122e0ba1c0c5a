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

// The defence room: idle survivors on the right, each with a button to post him on guard, the
// defenders on the left, each with a button to take him off; the defender count, tonight's danger
// in its warning colour and the trap count above. Every change is written to the run at once.
class SafeHouseDefenceUI : public UILogicBase {
public:
    static SafeHouseDefenceUI& Instance() {
        return ProcessInstance<SafeHouseDefenceUI>::Get([] { return new SafeHouseDefenceUI(); });
    }

    // Widget paths below the panel.
    static constexpr const char* kClose = "info/close";
    static constexpr const char* kItem = "info/item";
    static constexpr const char* kIdleGrid = "info/ScrollViewr/Grid";
    static constexpr const char* kGuardGrid = "info/ScrollViewl/Grid";
    static constexpr const char* kCount = "info/label1";
    static constexpr const char* kCaption = "info/label2";
    static constexpr const char* kTitle = "info/titleLabel";
    static constexpr const char* kDangerCaption = "info/right/danger";
    static constexpr const char* kDanger = "info/right/dangerlabel";
    static constexpr const char* kTraps = "info/right/xianjing";

    void Open();
    void OpenWith(const std::vector<std::any>& args) override;
    void Awake(UIBehaviourBase* uibase) override;
    // Does nothing: the panel handles read absent once the panel is gone.
    void Destroy() override {}

    void AddDefenceHero(engine::GameObject* obj);
    void removeDefenceHero(engine::GameObject* obj);
    void pressItem(engine::GameObject* go, bool state);
    void Close(engine::GameObject* obj);

    void InitNoTaskHeroList();
    void InitDefenceHeroList();
    engine::GameObject* initnoTaskHeroItem(engine::GameObject* go, const std::shared_ptr<HeroData>& hdata);
    engine::GameObject* initDefenceHeroItem(engine::GameObject* go, const std::shared_ptr<HeroData>& hdata);
    void updateDangerValue();
    void heroInfoInit(const HeroData& hdata);

    // The danger text: caption, a blank only in English, the figure and "%".
    static std::string DangerText(int pct);

    engine::Ref<engine::Transform> MaskTrans;
    engine::Ref<engine::GameObject> nulltaskgo;

private:
    SafeHouseDefenceUI() = default;
    // A clone of the entry template under `grid`, filled for the survivor; nullptr without a template.
    engine::GameObject* MakeEntry(const char* grid, const std::shared_ptr<HeroData>& hdata, bool guard);
    // The id of the entry a button sits in, when it names a survivor.
    std::shared_ptr<HeroData> EntryHero(engine::GameObject* button, const char* handler) const;
    void Relayout(const char* grid) const;
    void ShowCount();

    SurvivorEntryPress press_;
};
