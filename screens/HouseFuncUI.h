#pragma once

#include <any>
#include <array>
#include <memory>
#include <vector>

#include "core/ProcessInstance.h"
#include "engine/core/GameObject.h"
#include "ui/UILogicBase.h"

class HouseData;

// The work screen of a built room: the workshop makes traps with one or two lent workers, the
// recreation room and the kitchen post up to three workers, the hospital takes up to five wounded
// for a night. Every change goes straight into the room's own list and the survivors' records.
class HouseFuncUI : public UILogicBase {
public:
    static HouseFuncUI& Instance() {
        return ProcessInstance<HouseFuncUI>::Get([] { return new HouseFuncUI(); });
    }

    // Widget paths below the panel.
    static constexpr const char* kClose = "close";
    static constexpr const char* kHouse = "info/house";
    static constexpr const char* kHouseLabel = "info/house/Label";
    static constexpr const char* kWorkshop = "info/gongchang";
    static constexpr const char* kRecreation = "info/yule";
    static constexpr const char* kKitchen = "info/chufang";
    static constexpr const char* kHospital = "info/hospital";
    static constexpr const char* kTrapTip = "info/gongchang/tip";
    static constexpr const char* kNeedLabel = "info/gongchang/Label";
    static constexpr const char* kOk = "ok";
    static constexpr const char* kOkLabel = "ok/Label";
    static constexpr const char* kItem = "info/item";
    static constexpr const char* kHeros = "info/heros";
    static constexpr const char* kCaption = "info/Sprite/Label";

    // Where the panel slides while the picker stands beside it.
    static constexpr float kAsideX = -250;
    static constexpr float kSlideSeconds = 0.25f;

    // Trap costs by trap type 1 to 4: morale, metal, free power needed.
    static constexpr std::array<std::array<int, 3>, 4> kTrapUse = {
        {{15, 15, 0}, {25, 25, 0}, {30, 30, 20}, {40, 40, 30}}};

    // "info/gongchang/1" to "/4", "info/gongchang/use/1" to "/3".
    static std::string TrapButtonPath(int n);
    static std::string CostPath(int n);

    HouseFuncUI();

    void Open(int _houseid);
    // {room id}
    void OpenWith(const std::vector<std::any>& args) override;
    void Awake(UIBehaviourBase* uibase) override;

    // The picker's answer.
    void HeroChoiceBack(int id);
    // The picker has closed: the panel slides back.
    void ChoiceHeroUICLose();

    void close(engine::GameObject* obj);
    void ZhiZaoClick(engine::GameObject* obj);
    void xianjingClick(engine::GameObject* obj);
    void ItemClick(engine::GameObject* obj);

    void gongchangInit();
    void InitHero();
    void ReSetHeroList();
    void ReSetHero(int id);
    void SetHerofunc(int id);

    int houseid = 0;
    std::shared_ptr<HouseData> houseData;
    int maxHeroNum = 2;
    int use[4][3];
    int TrapIndex = -1;
    bool bhaveziyuan = false;
    // The room's own list (houseData's HeroIDList), not a copy.
    std::vector<int>* heroidList = nullptr;

private:
    bool IsWorkshop() const;
    void ShowOutput();
    void SlideTo(float x);
    // The panel's text at a slot: the survivor's name, or "empty".
    std::string SlotText(int index) const;
};
