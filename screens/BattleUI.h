#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/ProcessInstance.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "scene/BattlePlayback.h"
#include "ui/UILogicBase.h"

class BattleHero;
class EnemyController;
class HeroData;

// Plays back a battle whose outcome is already decided: the survivors in a line, the zombies walking
// in, fire opened, the zombies falling (a win) or reaching the line until the survivors run (a loss).
// Changes no game state; the caller's return action runs once the panel has faded out.
class BattleUI : public UILogicBase, public BattlePlayback {
public:
    static BattleUI& Instance() {
        return ProcessInstance<BattleUI>::Get([] { return new BattleUI(); });
    }

    // Widget paths below the panel.
    static constexpr const char* kMap = "battle/map";
    static constexpr const char* kForeground = "battle/map/1";
    static constexpr const char* kHeroParent = "battle/map/heroParent";
    static constexpr const char* kEnemyParent = "battle/map/enemyParent";
    static constexpr const char* kEnemyItem = "battle/map/enemyParent/EnemyItem";
    static constexpr const char* kCamera = "battle/Camera";
    static constexpr const char* kTextureLeft = "AnchorBL/Texture";
    static constexpr const char* kTextureRight = "AnchorBr/Texture";
    static constexpr const char* kNext = "AnchorB/Next";
    static constexpr const char* kNextLabel = "AnchorB/Next/Label";
    static constexpr const char* kMapAtlas = "BuildResData/ResUI/Atlas/battle_atlaspkg";

    static constexpr int kMaxHeroes = 9;

    std::vector<int> heroIDList;
    float difficulty = 0;
    int mapid = 1;
    bool bWin = false;
    std::function<void()> backAction;
    int AddMonsterNum = 0;
    float heroOffsety = 0;
    float heroOffsetz = 0;
    float heroOffsetx = 0;
    // The survivors' avatars, place 0 first.
    std::vector<std::shared_ptr<BattleHero>> BattleHeroList;
    std::vector<engine::Ref<EnemyController>> EnemyList;
    int battleState = 1;
    int AttackIndex = 0;
    float resultShowTime = 1;
    bool bShoot = false;

    // Copies the caller's ids (the caller may change its list afterwards) and builds the panel.
    void Open(const std::vector<int>& _heorIDList, float _difficulty, int _mapid, bool _bWin,
              std::function<void()> _backAction, int addMonsterNum);
    void Awake(UIBehaviourBase* uibase) override;
    void Destroy() override;
    engine::Transform* GetHeroParent() override;
    engine::Vector3 GetHeroPos(int uid) override;
    void Update();
    void EffectClose(engine::GameObject* obj);
    void AddAttackIndex() override;

    // The survivors of the line from a list of ids: the armed in list order, the unarmed in front
    // (the last of them first) while the line holds fewer than nine. Unknown ids are logged and skipped.
    static std::vector<std::shared_ptr<HeroData>> LineUp(const std::vector<int>& ids);
    // How far into the line a zombie falls: −DeadX drawn for the difficulty.
    static float DrawFallLine(float difficulty);

private:
    void BuildHeroes();
    void BuildEnemies();
    // Every state: the avatars' movement and their shots.
    void StepHeroes();
    void SetNoise(bool opening, float fade);
    void Show(const char* path, bool shown);
    // Each playback has its own number; a timer of an earlier one does nothing.
    int playback_ = 0;
    // Where across the survivors of this playback stand so far, in the hero parent's units.
    std::vector<float> placedX_;
};
