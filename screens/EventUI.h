#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/ProcessInstance.h"
#include "ui/UILogicBase.h"

namespace engine {
class GameObject;
}
class TaskData;

// The dialog of one night event: a picture and a text by event type, the morale, metal and food of
// the moment, and the buttons "go", "cancle" and "Next". It carries out the trader's deal and hands
// the fights to the world's mission rules, then lets the night go on.
class EventUI : public UILogicBase {
public:
    static EventUI& Instance() {
        return ProcessInstance<EventUI>::Get([] { return new EventUI(); });
    }

    // Widget paths below the panel.
    static constexpr const char* kBg = "bg";
    static constexpr const char* kGo = "info/go";
    static constexpr const char* kGoCost1 = "info/go/1";
    static constexpr const char* kGoCost2 = "info/go/2";
    static constexpr const char* kGoLabel = "info/go/Label";
    static constexpr const char* kCancle = "info/cancle";
    static constexpr const char* kCancleLabel = "info/cancle/Label";
    static constexpr const char* kNext = "info/Next";
    static constexpr const char* kNextLabel = "info/Next/Label";
    static constexpr const char* kItems = "info/items";
    static constexpr const char* kTexture = "info/Texture";
    static constexpr const char* kAttackPicture = "info/attack";
    static constexpr const char* kTipLabel = "info/tipLabel";
    static constexpr const char* kBigInfo = "info/bigInfo";
    static constexpr const char* kShop = "info/shop";
    static constexpr const char* kShop1 = "info/shop/1";
    static constexpr const char* kShop2 = "info/shop/2";
    static constexpr const char* kShop1Label = "info/shop/1/Label1";
    static constexpr const char* kShop2Label = "info/shop/2/Label1";
    static constexpr const char* kShopAd = "info/shopad";

    // The delay before the night goes on once the dialog is settled.
    static constexpr float kResumeDelay = 0.3f;
    // The rewarded video's type for the trader.
    static constexpr int kTraderVideo = 2;

    int Type = 1;
    int shopIndex = 0;
    std::shared_ptr<TaskData> taskData;
    int HerpPeopleNum = 1;

    void Open(int type);
    void ShopOpen(int shopindex);
    void Open(int type, std::shared_ptr<TaskData> taskdata);
    // {type} or {type, std::shared_ptr<TaskData>}.
    void OpenWith(const std::vector<std::any>& args) override;
    void Awake(UIBehaviourBase* uibase) override;
    void Go(engine::GameObject* obj);
    void Cancle(engine::GameObject* obj);
    void AdBack();
    // The relief chosen in the help-mode team selection (a copy: the caller's list may change).
    void HelpTeamBack(std::vector<int> helpHeroId);

    // Whether the dialog is up and takes input.
    bool IsOpen() const;

private:
    EventUI() = default;

    void Build();
    void LayOut(UIBehaviourBase* uibase);
    void ShowPicture(UIBehaviourBase* uibase, const std::string& resource, int width, int height);
    // Stands the picture at `path` left of the text panel and keeps the two inside the screen.
    void PlaceBesideFrame(const char* path);
    void ShowLanguageCaptions();
    std::string RobberText() const;
    void RequestVideo(engine::GameObject* obj);
    // Closes the dialog; it takes no input from here on.
    void Close();
    void ShelterAttack();
    void ResumeNightLater();
    void ShowAlive(const std::vector<int>& ids);

    // Each built panel has its own number; a video asked from one panel pays only into it.
    int panelSerial_ = 0;
    int videoPanel_ = 0;
    int videoRequest_ = 0;
};
