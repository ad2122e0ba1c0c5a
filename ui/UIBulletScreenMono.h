#pragma once

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "ui/ELabel.h"

// A comment line flying right to left from `from` until its end passes to.x; longer lines fly faster.
class UIBulletScreenMono : public engine::MonoBehaviour {
public:
    engine::Vector3 from{};
    engine::Vector3 to{};
    int posIndex = 0;
    float speed = 80;
    bool move = false;
    bool showAll = false;
    bool end = false;
    float moveX = 0;
    engine::Ref<ELabel> label;
    float labelWidth = 0;

    void Start() override;
    void Update() override;
    void Init();

    static void RegisterComponent();
};
