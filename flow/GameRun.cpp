#include "flow/GameRun.h"

#include "core/FilePath.h"
#include "core/FileUtils.h"
#include "core/GlobalFunction.h"
#include "core/ProcessInstance.h"
#include "core/Seam.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "flow/StepScreens.h"
#include "tables/Language.h"
#include "ui/MessageBoxUI.h"
#include "world/GameData.h"
#include "world/GameEventManager.h"
#include "world/MapDataManager.h"
#include "world/WorldServices.h"

namespace {

constexpr const char* kHousePath = "MapRoot_uipkg/house";

}  // namespace

GameRun& GameRun::Instance() {
    return ProcessInstance<GameRun>::Get([] { return new GameRun(); });
}

std::string GameRun::DamagedSlotText() {
    return Language::GetLanguage(kDamagedSlotText);
}

int GameRun::Start() {
    lastStartFailed_ = false;
    GameData& run = GameData::Instance();
    // A slot is named by a plain file name; an empty or unsafe name would point at the folder
    // itself or outside it, and a new game could not be saved under it.
    if (!WorldServices::IsSafeFileName(run.FileName) || run.FileName.empty()) {
        ReportDamagedSlot("no usable slot file name \"" + run.FileName + "\"");
        return 0;
    }
    std::string path = FilePath::GetDataFilePath(run.FileName);
    if (FileUtils::FileExists(path)) {
        // The file exists: it is the slot's run or nothing. A new game is never written over it.
        if (!run.Load()) {
            ReportDamagedSlot("slot file does not read: " + path);
            return 0;
        }
    } else {
        run.InitANewGameData();
    }
    live_ = true;
    return run.day;
}

void GameRun::ReportDamagedSlot(const std::string& reason) {
    lastStartFailed_ = true;
    live_ = false;
    engine::Log::Error("GameRun.Start: " + reason);
    // Whatever Load read in part is dropped; the file stays untouched.
    Clean();
    MessageBoxUI::Instance().OpenMassageTip(DamagedSlotText(),
                                            [] { Seam<StepScreens>::Get().OpenLoginUI(); });
}

void GameRun::Clean() {
    live_ = false;
    // The rooms' scene objects, and with them the camera target, live under the shelter node.
    if (engine::GameObject* house = engine::GameObject::Find(kHousePath)) {
        GlobalFunction::ClearChild(house->transform());
    }
    MapDataManager::Instance().ClearData();
    GameData::Instance().Clear();
    GameEventManager::Instance().InitGame();
}
