#pragma once

#include <array>
#include <string>

#include "core/ProcessInstance.h"
#include "ui/UILogicBase.h"

namespace engine {
class GameObject;
}

// The leader choice of a new game: six leaders, three of them locked until progress or rewarded
// videos unlock them; confirming an available one hands it back to the title screen.
class ChoiceLeaderUI : public UILogicBase {
public:
    static ChoiceLeaderUI& Instance() {
        return ProcessInstance<ChoiceLeaderUI>::Get([] { return new ChoiceLeaderUI(); });
    }

    // Widget paths below the panel ("info/<n>/box", "info/<n>/mask" per leader node n = 1..6).
    static constexpr const char* kClose = "close";
    static constexpr const char* kTitleLabel = "titleLabel";
    static constexpr const char* kInfo = "info/";
    static constexpr const char* kChoice = "choice";
    static constexpr const char* kChoiceTitle = "choice/titleLabel";
    static constexpr const char* kChoiceDesc = "choice/desc";
    static constexpr const char* kPortrait = "choice/ScrollView/Sprite";
    static constexpr const char* kCancle = "choice/cancle";
    static constexpr const char* kCancleLabel = "choice/cancle/Label";
    static constexpr const char* kOk = "choice/ok";
    static constexpr const char* kOkLabel = "choice/ok/Label";
    static constexpr const char* kOkTip = "choice/ok/tip";

    static constexpr int kLeaderCount = 6;
    static constexpr std::array<int, kLeaderCount> adlocknum = {0, 0, 0, 3, 5, 5};

    void Open();
    void Awake(UIBehaviourBase* uibase) override;
    void ShowChoice(engine::GameObject* obj);
    void CloseChoice(engine::GameObject* obj);
    void ChoiceOK(engine::GameObject* obj);
    void Close(engine::GameObject* obj);
    bool AdBack();

    // Whether leader i may be chosen now.
    static bool Available(int index);
    // "1".."6" as a leader index 0..5, else -1.
    static int ParseLeaderNode(const std::string& name);

    int choiceIndex = 0;

private:
    ChoiceLeaderUI() = default;
    engine::GameObject* Child(const std::string& path, const char* caller) const;
    void SetText(const std::string& path, const std::string& text, const char* caller) const;
    void SetActive(const std::string& path, bool active, const char* caller) const;
};
