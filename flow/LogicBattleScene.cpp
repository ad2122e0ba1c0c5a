/*
 * Counts updates as loading progress for the battle step: while isLoading is set, each Update adds
 * one until the progress reaches 1.
 */
#include "flow/LogicBattleScene.h"

#include <algorithm>

void LogicBattleScene::OnInit() {
    count = 0;
    fprogress = 0;
    isInit = true;
    isLoading = true;
    MaxCount = 40;
}

void LogicBattleScene::Deactive() {
    OnDestroy();
    isInit = false;
    count = 0;
}

void LogicBattleScene::Update() {
    if (isLoading) UpdateLoadProgress();
}

void LogicBattleScene::UpdateLoadProgress() {
    if (!isLoading) return;
    // A count of 10 gives 10 / 40 = 0.25; the fortieth update gives 1 and clears isLoading.
    count = std::min(count + 1, MaxCount);
    fprogress = static_cast<float>(count) / static_cast<float>(AllCount);
    if (fprogress >= 1) isLoading = false;
}
