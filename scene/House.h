#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

// The view of one room slot: base with wall and floor, the content model of its type, its door,
// its button and, for workshop, recreation room and kitchen, a demolish button.
class House : public std::enable_shared_from_this<House> {
public:
    House(int _type, int id, int _floor);
    // Builds a view and starts loading its models.
    static std::shared_ptr<House> Make(int _type, int id, int _floor);

    int GetID() const { return ID; }
    engine::Vector3 Position() const;
    void SetPosition(engine::Vector3 p);

    void ShowBuildEffect(int type);
    void XiaohuiConfimBack(bool a);
    void ResetAction();
    void ReBuildHouse();
    void AddAction();

    // The base's local place of a slot: 468 * slot (+170 from slot 2), 165 * (floor - 1).
    static engine::Vector3 LayoutPosition(int slot, int floor);
    // The content model of a type; an empty room draws its number below emptyLimit (exclusive).
    std::string ContentModel(int type, int emptyLimit);

    int houseType = 0;
    int num = 0;
    int floor = 1;
    std::array<std::string, 5> wallRes = {"1871", "1873", "1875", "1877", "1879"};
    std::array<std::string, 5> floorRes = {"1888", "1890", "1892", "1894", "1896"};
    std::array<std::string, 4> happyHouse = {"house_happy3_modelpkg", "house_happy3_modelpkg",
                                             "house_happy6_modelpkg", "house_happy6_modelpkg"};
    int ID = 0;
    int houseIndex = 0;
    std::string baseName = "housebase_modelpkg";
    std::string modelName;
    int backIndex = 0;
    engine::Ref<engine::GameObject> BaseTrans;
    engine::Ref<engine::GameObject> HouseTrans;
    engine::Ref<engine::GameObject> ActionObj;
    engine::Ref<engine::GameObject> CancleObj;
    // The build effect while it shows.
    engine::Ref<engine::GameObject> BuildEffect;

private:
    void OnModelLoaded();
    void Build();
    void MakeButton();
    void MakeCancleButton();
    void SetButtonAnchor(const char* anchor, int textId);
    void OnEffectLoaded();
    void OpenEffect();
};
