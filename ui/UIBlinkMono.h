#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// Shows the objects of its list one after another, changeTime seconds each.
class UIBlinkMono : public engine::MonoBehaviour {
public:
    // Layouts name the objects by their paths below this object.
    std::vector<std::string> objPaths;
    std::vector<engine::Ref<engine::GameObject>> objList;
    float changeTime = 0.2f;
    float lTime = 0;
    int index = 0;

    void Awake() override;
    void Update() override;

    static void RegisterComponent();
};
