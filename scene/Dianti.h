#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class Door;

// One floor's segment of the elevator shaft, with its door beside it.
class Dianti : public std::enable_shared_from_this<Dianti> {
public:
    explicit Dianti(int _floor);
    // Starts loading the model; the door is made when it arrives.
    static std::shared_ptr<Dianti> Make(int _floor);

    // The segment's place under the shelter node (its layout place until the model arrives).
    engine::Vector3 GetPosition() const;
    int GetID() const { return ID; }
    void Destroy();

    int houseType = 0;
    int num = 0;
    int floor = 1;
    int ID = 0;
    std::string modelName = "house_dianti_modelpkg";
    engine::Ref<engine::GameObject> DiantiTrans;

    // The layout place of the segment of floor f.
    static engine::Vector3 LayoutPosition(int f);

private:
    void OnModelLoaded();
};
