#pragma once

#include <functional>
#include <string>

#include "core/ProcessInstance.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "platform/RealNameCheck.h"
#include "ui/UILogicBase.h"

namespace engine {
class GameObject;
}

// The title screen: the panning title picture, new game and continue, the three save slots, the
// name box, settings and the agreement page; starting a slot fades and hands over to the main step.
class LoginUI : public UILogicBase {
public:
    static LoginUI& Instance() {
        return ProcessInstance<LoginUI>::Get([] { return new LoginUI(); });
    }

    // Widget paths below the panel.
    static constexpr const char* kInfo = "info";
    static constexpr const char* kInfoLabel = "info/Label";
    static constexpr const char* kInfoButton = "info/Button";
    static constexpr const char* kInfoButtonLabel = "info/Button/Label";
    static constexpr const char* kSlotGrid = "info/Grid/";
    static constexpr const char* kGrid = "Grid";
    static constexpr const char* kNew = "Grid/new";
    static constexpr const char* kNewLabel = "Grid/new/Label";
    static constexpr const char* kGono = "Grid/gono";
    static constexpr const char* kGonoLabel = "Grid/gono/Label";
    static constexpr const char* kNewName = "newName";
    static constexpr const char* kNewNameInput = "newName/Input";
    static constexpr const char* kNewNameCancle = "newName/cancle";
    static constexpr const char* kNewNameOk = "newName/ok";
    static constexpr const char* kNewNameTitle = "newName/Sprite/Label";
    static constexpr const char* kNewNameHint = "newName/Sprite/Label1";
    static constexpr const char* kNewNameCancleLabel = "newName/cancle/Label";
    static constexpr const char* kNewNameOkLabel = "newName/ok/Label";
    static constexpr const char* kTitle = "title";
    static constexpr const char* kTitleTexture = "title/Texture";
    static constexpr const char* kTitleLabel = "title/Label";
    static constexpr const char* kSetting = "AnchorTR/setting";
    static constexpr const char* kMore = "AnchorTR/more";
    static constexpr const char* kAnchorBR = "AnchorBR";

    // Settings keys.
    static constexpr const char* kTapShiming = "tapshiming";
    // A web address for the agreement; empty (the default): the page shipped in the content folder,
    // in the chosen language.
    static constexpr const char* kAgreementUrlSetting = "AgreementUrl";
    static constexpr const char* kAgreementFolder = "agreement";

    // The longest player name, in characters.
    static constexpr int kNameLimit = 12;
    static constexpr int kSlotCount = 3;
    // Height of a saved slot's name above the row's middle (its leader and day sit below).
    static constexpr float kSlotNameY = 18.0f;

    void Open();
    void Awake(UIBehaviourBase* uibase) override;
    // Opens the player agreement (see kAgreementUrlSetting).
    static void OpenAgreement();
    void LanguageInit();
    void Back(engine::GameObject* obj);
    void NewGame(engine::GameObject* obj);
    void GoonGame(engine::GameObject* obj);
    void LoadItemClick(engine::GameObject* obj);
    void NewNameOK(engine::GameObject* obj);
    void SettingOpen(engine::GameObject* obj);
    void InitLoad();
    void ChoiceRoleBack(int index);
    void StartGame(int index);
    void TapShiming();
    void addCommont();
    void Update();

    // A slot's save file in the data folder.
    std::string SlotFile(int index) const;
    // The typed name without line breaks, control characters or broken characters, cut to
    // kNameLimit characters.
    static std::string CleanName(const std::string& typed);
    // The stored name of a slot checked as a typed one; "存档n" when none is stored or it is blank.
    static std::string SlotName(int index);
    // A stored integer within [min, max]; `fallback` when none is stored or it is out of range.
    static int StoredInt(const std::string& key, int min, int max, int fallback);
    // "1".."3" as a slot number, else 0.
    static int ParseSlot(const std::string& name);

    bool baddd = false;
    RealNameConfig config;
    RealNameCheck::Callback callback;
    engine::Ref<engine::Transform> bgTrans;
    int moveAction = 1;
    bool bNewModel = false;
    std::string FileName = "GameData";
    int lastItemClickIndex = 0;
    std::string inputName;

private:
    LoginUI();
    void OnCheckResult(int code, const std::string& errorMsg);
    void OpenSlotList(bool newModel, const std::string& heading);
    // Logs and returns nullptr when the panel or the child is missing.
    engine::GameObject* Child(const char* path, const char* caller) const;
    void SetActive(const char* path, bool active, const char* caller) const;
    void SetText(const std::string& path, const std::string& text, const char* caller) const;
    bool AnySaveFile() const;
};
