#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The garage in the ground floor's last slot: its button leads to the world map; the car drives out
// when a team leaves and back when one returns.
class Garage : public std::enable_shared_from_this<Garage> {
public:
    Garage(int _x, int _y);
    // Builds the view and starts loading its model.
    static std::shared_ptr<Garage> Make(int _x, int _y);

    void AddAction();
    void PlayCarAni();
    void PlayCarBackAni();
    // The garage button's click.
    void OnClick();

    int x = 0;
    int y = 0;
    int backIndex = 0;
    engine::Ref<engine::GameObject> GarageTrans;
    engine::Ref<engine::GameObject> ActionObj;

private:
    void OnModelLoaded();
    void ShowReturners();
};
