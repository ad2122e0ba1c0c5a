#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "scene/EDoorState.h"

// A sliding door of a room, the garage or the elevator: it opens while a survivor is within 60 units
// on its level, checked every 0.2 s.
class Door : public std::enable_shared_from_this<Door> {
public:
    // A closed door at (x, y) under the shelter node. Use Door::Make: it adds the door to the
    // HouseManager's DoorList and starts loading its model.
    Door(int _x, int _y);
    static std::shared_ptr<Door> Make(int _x, int _y);

    void Update();
    void ChangeOpen();
    void ChangeClose();

    engine::Vector3 Position() const { return {static_cast<float>(x), static_cast<float>(y), 0}; }

    EDoorState DoorState = EDoorState::EDoor_close;
    int x = 0;
    int y = 0;
    int backIndex = 0;
    engine::Ref<engine::GameObject> DoorObj;
    float TickTime = 0.2f;

private:
    void OnModelLoaded();
    void PlayLeaf(engine::Vector3 from, engine::Vector3 to);
};
