/*
 * Opens and closes a door by the distance of the nearest walker. Make lists the door and requests
 * its model; once DoorObj is set, Update polls the distance and calls ChangeOpen or ChangeClose,
 * which record the state and run the leaf's tween through PlayLeaf.
 */
#include "scene/Door.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/TweenPosition.h"
#include "scene/HouseManager.h"
#include "scene/ModelLoader.h"
#include "scene/ShelterWalkers.h"
#include "scene/ViewParts.h"

namespace {

constexpr const char* kDoorModel = "house_door_modelpkg";
constexpr float kTick = 0.2f;
constexpr float kOpenDistance = 60.0f;
// The leaf slides 252 - 130 = 122 units along y.
const engine::Vector3 kLeafClosed{2, 130, 0};
const engine::Vector3 kLeafOpen{2, 252, 0};

}  // namespace

Door::Door(int _x, int _y) : x(_x), y(_y) {}

std::shared_ptr<Door> Door::Make(int _x, int _y) {
    auto door = std::make_shared<Door>(_x, _y);
    HouseManager::Instance().DoorList.push_back(door);
    // The reset comes before the request, because OnModelLoaded increments this counter.
    door->backIndex = 0;
    std::weak_ptr<Door> weak = door;
    ModelLoader::Request(kDoorModel, [weak] {
        if (auto self = weak.lock()) self->OnModelLoaded();
    });
    return door;
}

void Door::OnModelLoaded() {
    ++backIndex;
    engine::Transform* parent = HouseManager::Instance().HouseTransParent.get();
    if (parent == nullptr) return;
    engine::GameObject* go = ModelLoader::Create(kDoorModel, parent);
    if (go == nullptr) return;
    go->transform()->SetLocalPosition(Position());
    DoorObj = go;
}

void Door::Update() {
    if (!DoorObj) return;
    TickTime -= engine::Time::deltaTime();
    if (!(TickTime < 0)) return;
    TickTime = kTick;
    // A distance of exactly 60 counts as near. Testing DoorState as well keeps the tween from
    // restarting at each check while nothing has changed.
    float d = ShelterWalkers::Get().GetHeorMinDistance(Position());
    if (d > kOpenDistance && DoorState == EDoorState::EDoor_open) {
        ChangeClose();
    } else if (d <= kOpenDistance && DoorState == EDoorState::EDoor_close) {
        ChangeOpen();
    }
}

void Door::ChangeOpen() {
    DoorState = EDoorState::EDoor_open;
    PlayLeaf(kLeafClosed, kLeafOpen);
}

void Door::ChangeClose() {
    DoorState = EDoorState::EDoor_close;
    PlayLeaf(kLeafOpen, kLeafClosed);
}

void Door::PlayLeaf(engine::Vector3 from, engine::Vector3 to) {
    auto* tween = ViewParts::Part<engine::TweenPosition>(DoorObj.get(), "door");
    if (tween == nullptr) return;
    // Both ends are set before the reset, so that the tween starts from the new position.
    tween->from = from;
    tween->to = to;
    tween->ResetToBeginning();
    tween->PlayForward();
}
