/*
 * Builds a survivor's actor from its loaded model and decides frame by frame whether it waits,
 * walks, rides the elevator or works. The model has to be loaded before Instance can build the
 * actor. Update then advances the movement, finishes a pending ride, and hands over to UpdateAI
 * when the record's state is not HState_null. IdleTime is the shared clock: a new walk is chosen
 * only when the actor is idle and the clock has run below zero. bWorkLayer and lastSetYHouseID
 * remember a lift onto a work place, so a step that takes the actor away has to settle both.
 */
#include "scene/Hero.h"

#include <cmath>

#include "core/GlobalFunction.h"
#include "core/ResourceManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/io/Resources.h"
#include "engine/render/Animator.h"
#include "engine/render/CharacterDrawOrder.h"
#include "engine/render/CharacterRig.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/io/Resources.h"
#include "scene/AvatarDresser.h"
#include "scene/AvatarSprites.h"
#include "scene/HeroManager.h"
#include "scene/House.h"
#include "scene/HouseManager.h"
#include "world/EquipItem.h"
#include "world/GameData.h"
#include "world/HeroData.h"
#include "world/HeroDataMaker.h"
#include "world/HouseData.h"
#include "world/WorldServices.h"
#include "world/WorldTypes.h"

namespace {

bool IsWorkRoom(int type) {
    return type == EHouseType_kitchen || type == EHouseType_Hospital;
}

}  // namespace

// The id is read for the base class before the body moves the pointer into the member; a null
// record gives id 0.
Hero::Hero(std::shared_ptr<HeroData> _herodata) : Unit(_herodata ? _herodata->ID : 0, EUnitType::Hero) {
    herodata = std::move(_herodata);
}

void Hero::LoadInstanceResrouces(ResourceLoadFinish callback, std::shared_ptr<void> param) {
    // Emptied first so that a repeated call does not list the model twice.
    m_szInstanceResList.clear();
    m_szInstanceResList.push_back(modelstr);
    Unit::LoadInstanceResrouces(std::move(callback), std::move(param));
}

void Hero::Instance() {
    auto asset = ResourceManager::Instance().GetResource(modelstr);
    if (!asset || asset->Template() == nullptr) {
        engine::Log::Error("Instance hero failed! Asset is null!");
        return;
    }
    engine::Transform* parent = HeroManager::Instance().HeroTransParent.get();
    auto* root = engine::GameObject::Create("herobase", parent);
    auto* model = engine::Instantiate(*asset->Template(), root->transform());
    // Depth follows the id in steps of 3, which keeps the actors apart: id 1 lies at -57 and id 5
    // at -45.
    model->transform()->SetLocalPosition({0, 0, 3.0f * static_cast<float>(herodata->ID) - 60});
    model->transform()->SetLocalScale({35, 35, 1});
    root->transform()->SetLocalPosition(HeroManager::Instance().GetHeroBornPos(*herodata));
    root->transform()->SetLocalScale({1, 1, 1});
    if (parent != nullptr) GlobalFunction::SetLayerRecurrence(root, parent);
    SetRootTrans(root->transform());
    SetModelTrans(model->transform());
    MoveSpeed = 100;
    Character = model->GetComponent<engine::CharacterRig>();
    if (!Character) engine::Log::Error("Hero.Instance: the model has no character rig");
    if (auto* anim = model->transform()->Find("Animation")) {
        animator_ = anim->gameObject()->GetComponent<engine::Animator>();
    }
    if (!animator_) engine::Log::Error("Hero.Instance: the model has no \"Animation\" animator");
    if (Character) Character->UpdateAnimation();
    // The next steps rely on the parts found above: the draw order on the model, the idle state on
    // the animator, and the clothes on the character rig.
    SetLayerNormal();
    setLifeState(ELifeState::Idle);
    InitAvatar();
    Unit::Instance();
}

void Hero::SetAnimatorBool(const std::string& name, bool value) {
    if (auto* a = animator_.get()) a->SetBool(name, value);
}

void Hero::setLifeState(ELifeState p_state) {
    Unit::setLifeState(p_state);
    if (p_state == ELifeState::Move) {
        SetAnimatorBool("Walk", true);
    } else if (p_state == ELifeState::Idle) {
        IdleTime = static_cast<float>(engine::Random::Range(3, 7));
        // A worker in a kitchen or hospital gets no pause, so UpdateAI can put it on its place in
        // the next frame instead of seconds after it arrives.
        if (herodata && herodata->State == HState_Oduty) {
            auto room = HouseManager::Instance().GetHouse(herodata->HouseID);
            if (room != nullptr && IsWorkRoom(room->houseType)) IdleTime = 0;
        }
        SetAnimatorBool("Idle", true);
        SetAnimatorBool("Walk", false);
    }
}

void Hero::StandForPortrait() {
    if (m_eUnitState != ELifeState::Move) return;
    // Cleared before going idle, since Update takes an idle actor with a pending floor as one
    // whose walk to the elevator has ended.
    gotoFloor = -1;
    setLifeState(ELifeState::Idle);
}

void Hero::InitAvatar() {
    if (herodata) AvatarDresser::Dress(Character.get(), *herodata);
}

void Hero::SetEquip(int id) { AvatarDresser::Equip(Character.get(), id); }

void Hero::SetEquipinfo(int id) { AvatarDresser::EquipInfo(Character.get(), id); }

void Hero::SetHelmet(int id) { AvatarDresser::Helmet(Character.get(), id); }

void Hero::ApplyOrder(int offset, int group) {
    auto* model = modelTransform.get();
    if (model == nullptr) return;
    auto* order = model->gameObject()->GetComponent<engine::CharacterDrawOrder>();
    if (order == nullptr) {
        engine::Log::Error("Hero: the model has no draw-order component");
        return;
    }
    order->ReadOrders();
    order->SetOffset(offset);
    order->SetGroupOrder(group);
    order->Apply();
}

void Hero::SetLayerNormal() {
    // The offset grows with the id, so actor 7 gets 207 in group 200, while workers all share 5 in
    // group 5.
    if (modelTransform) ApplyOrder(m_iUniqueID + 200, 200);
    if (auto* bubble = QipaoObj.get()) engine::Destroy(bubble);
    QipaoObj.reset();
    // Withdraws a bubble that is still loading; the callback in ShowHeart checks this flag.
    heartRequested_ = false;
}

void Hero::SetLayerWork() {
    if (modelTransform) ApplyOrder(5, 5);
}

void Hero::WalkTo(engine::Vector3 target) {
    StartMove(std::make_shared<std::vector<engine::Vector3>>(1, target), nullptr);
}

void Hero::GoToFloor(int floor) {
    // Only notes the floor and starts the walk to the elevator at the actor's present height;
    // Update does the ride once that walk ends.
    gotoFloor = floor;
    WalkTo(HouseManager::Instance().GetDiantiFloorPosition(Position()));
}

void Hero::Update() {
    if (!BShow) return;
    UpdateUnitState(engine::Time::deltaTime());
    // A pending ride comes before other decisions, so neither duty nor wandering can replace the
    // walk to the elevator.
    if (gotoFloor >= 1) {
        if (m_eUnitState != ELifeState::Idle) return;
        engine::Vector3 t = HouseManager::Instance().GetDiantiFloorPosition(gotoFloor);
        // Only x is compared, because the two floors differ in height. An actor that stopped 5 or
        // more units away stays on its floor and the ride is dropped.
        if (std::fabs(t.x - Position().x) < 5) {
            SetPosition(t);
            diantiCDTime = engine::Time::time();
        }
        gotoFloor = -1;
        IdleTime = 1;
        return;
    }
    if (herodata->State != HState_null) {
        UpdateAI();
        return;
    }
    if (m_eUnitState != ELifeState::Idle) return;
    IdleTime -= engine::Time::deltaTime();
    if (IdleTime >= 0) return;
    if (bWorkLayer) {
        bWorkLayer = false;
        SetLayerNormal();
        // The walk chosen below keeps the current height, so without this the actor would wander
        // on 15 units above the floor.
        if (lastSetYHouseID > 0) {
            if (auto room = HouseManager::Instance().GetHouse(lastSetYHouseID)) {
                SetPosition({Position().x, room->Position().y, 0});
            }
            lastSetYHouseID = 0;
        }
    }
    // The heart belongs to recreation duty only.
    if (QipaoObj || heartRequested_) SetLayerNormal();
    int floors = GameData::Instance().HouseFloor;
    // A ride needs a second floor, more than 10 s since the last ride and a draw below 30 out of
    // 100. Drawing the floor it is already on falls through to a plain walk.
    if (floors > 1 && engine::Time::time() - diantiCDTime > 10 && engine::Random::Range(0, 100) < 30) {
        int f = engine::Random::Range(1, floors + 1);
        if (f != HouseManager::Instance().GetCurrentFloor(Position())) {
            GoToFloor(f);
            return;
        }
    }
    WalkTo({static_cast<float>(engine::Random::Range(-150, 1550)), Position().y, 0});
}

void Hero::ShowAgain() {
    BShow = true;
    if (auto* root = RootTrans()) root->gameObject()->SetActive(true);
    // The old path and its end action are dropped so that nothing from before the absence carries
    // on.
    m_vMovePath = std::make_shared<std::vector<engine::Vector3>>();
    m_movebackAction = nullptr;
    gotoFloor = -1;
    setLifeState(ELifeState::Idle);
}

void Hero::ComeHome(engine::Vector3 pos, float idleTime) {
    ShowAgain();
    SetPosition(pos);
    if (bWorkLayer) {
        bWorkLayer = false;
        SetLayerNormal();
    }
    lastSetYHouseID = 0;
    // Set last, because going idle in ShowAgain draws a pause of its own.
    IdleTime = idleTime;
}

void Hero::ShowHeart() {
    if (auto* bubble = QipaoObj.get()) {
        bubble->transform()->SetLocalPosition({0, 110, 0});
        if (auto* heart = bubble->transform()->Find("heart")) heart->gameObject()->SetActive(true);
        if (auto* food = bubble->transform()->Find("food")) food->gameObject()->SetActive(false);
        return;
    }
    if (heartRequested_) return;
    heartRequested_ = true;
    auto place = WhileAlive([this]() {
        // SetLayerNormal may have withdrawn the request during the load, or an earlier request may
        // already have made the bubble.
        if (!heartRequested_ || QipaoObj) return;
        // Cleared before the checks below, so that a failed load can be requested again.
        heartRequested_ = false;
        auto asset = ResourceManager::Instance().GetResource("qipao_uipkg");
        auto* root = rootTransform.get();
        if (!asset || asset->Template() == nullptr || root == nullptr) {
            engine::Log::Error("Hero: the heart bubble qipao_uipkg is missing");
            return;
        }
        auto* bubble = engine::Instantiate(*asset->Template(), root);
        bubble->transform()->SetLocalPosition({0, 110, 0});
        bubble->transform()->SetLocalScale({1, 1, 1});
        GlobalFunction::SetLayerRecurrence(bubble, root);
        QipaoObj = bubble;
        // With QipaoObj now set, this call takes the first branch, which turns the heart on and
        // the food off.
        ShowHeart();
    });
    ResourceManager::Instance().CreateResource("qipao_uipkg", [place](int, const std::any&) { place(); });
}

void Hero::UpdateAI() {
    int state = herodata->State;
    if (state != HState_Oduty && state != HState_Defence) return;
    if (m_eUnitState != ELifeState::Idle) return;
    IdleTime -= engine::Time::deltaTime();
    if (IdleTime >= 0) return;
    auto room = HouseManager::Instance().GetHouse(herodata->HouseID);
    if (room == nullptr) {
        engine::Log::Error("HState_Oduty  house =null id=" + std::to_string(herodata->HouseID));
        return;
    }
    engine::Vector3 roomPos = room->Position();
    engine::Vector3 pos = Position();
    int type = room->houseType;
    if (type != EHouseType_recreation && (QipaoObj || heartRequested_)) SetLayerNormal();
    // The margin of 20 leaves room for the work lift of 15, so a lifted worker still counts as
    // standing on its room's floor.
    if (std::fabs(pos.y - roomPos.y) < 20) {
        if (!IsWorkRoom(type)) {
            WalkTo({roomPos.x + static_cast<float>(engine::Random::Range(-160, 160)), roomPos.y, 0});
            if (type == EHouseType_recreation) ShowHeart();
            return;
        }
        int index = 0;
        auto record = GameData::Instance().GetHouseData(herodata->HouseID);
        bool found = false;
        if (record) {
            for (size_t i = 0; i < record->HeroIDList.size(); ++i) {
                if (record->HeroIDList[i] == herodata->ID) {
                    index = static_cast<int>(i);
                    found = true;
                    break;
                }
            }
        }
        if (!found) engine::Log::Error("hero  house  not same");
        // Places lie 50 apart in the order of the room's hero list. With the room at x 800, index
        // 2 stands at 736 in a kitchen (800 - 164 + 100) and at 830 in a hospital (800 - 70 +
        // 100). An actor missing from the list takes index 0.
        float placeX =
            roomPos.x + (type == EHouseType_kitchen ? -164.0f : -70.0f) + 50.0f * static_cast<float>(index);
        // Within 5 units the actor is snapped onto its place and lifted. The first pass changes
        // the draw order; later ones, about a second apart, only turn it, to the left roughly 3
        // times in 10.
        if (std::fabs(pos.x - placeX) < 5) {
            SetPosition({placeX, roomPos.y + kWorkLift, 0});
            if (!bWorkLayer) {
                bWorkLayer = true;
                lastSetYHouseID = herodata->HouseID;
                SetLayerWork();
            } else if (engine::Random::Range(0, 10) < 3) {
                SetLeft();
            } else {
                SetRight();
            }
            IdleTime = 1;
            return;
        }
        // This walk stays at floor height; the lift comes on a later pass, once the place is
        // reached.
        WalkTo({placeX, roomPos.y, 0});
        return;
    }
    // A worker lifted onto its place drops back to its floor before riding elsewhere.
    if (bWorkLayer) {
        bWorkLayer = false;
        SetLayerNormal();
        // Done before GoToFloor, which looks up the elevator from the actor's current position.
        SetPosition({pos.x, pos.y - kWorkLift, 0});
        lastSetYHouseID = 0;
    }
    GoToFloor(room->floor);
}
