#pragma once

#include "core/LogicSceneBase.h"

// The battle step and its level "BattleScene" (nothing in the game asks for it).
class LogicBattleScene : public LogicSceneBase {
public:
    void OnInit() override;
    void OnDestroy() override { LogicSceneBase::OnDestroy(); }
    void Active() override { LoadScene("BattleScene"); }
    void Deactive() override;
    void Update() override;
    void LoadSceneFinish() override {
        isLoading = true;
        count = 0;
    }
    void UpdateLoadProgress();
    void InitGameBattle() {}

    float Progress() const { return fprogress; }
    bool IsLoading() const { return isLoading; }

private:
    int count = 0;
    int AllCount = 40;
    float fprogress = 0;
    bool isLoading = true;
    int MaxCount = 40;
};
