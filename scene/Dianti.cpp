/*
 * Builds one floor's elevator segment once its model has loaded. Make requests the model, and
 * OnModelLoaded creates the object under HouseTransParent, places it and makes the floor's door.
 * Until then DiantiTrans is empty and GetPosition answers from the layout formula.
 */
#include "scene/Dianti.h"

#include "engine/core/Transform.h"
#include "engine/ui/UIPanel.h"
#include "scene/Door.h"
#include "scene/HouseManager.h"
#include "scene/ModelLoader.h"
#include "scene/ViewParts.h"

Dianti::Dianti(int _floor) : floor(_floor) {}

std::shared_ptr<Dianti> Dianti::Make(int _floor) {
    auto segment = std::make_shared<Dianti>(_floor);
    // The callback holds only a weak pointer, so a segment released before its model arrives
    // creates nothing.
    std::weak_ptr<Dianti> weak = segment;
    ModelLoader::Request(segment->modelName, [weak] {
        if (auto self = weak.lock()) self->OnModelLoaded();
    });
    return segment;
}

// Floors count from 1 and are 165 units apart: floor 1 is at (802, 0), floor 3 at (802, 330).
engine::Vector3 Dianti::LayoutPosition(int f) {
    return {468.0f + 334.0f, 165.0f * static_cast<float>(f - 1), 0};
}

engine::Vector3 Dianti::GetPosition() const {
    if (engine::GameObject* go = DiantiTrans.get()) return go->transform()->localPosition();
    return LayoutPosition(floor);
}

void Dianti::Destroy() {
    if (engine::GameObject* go = DiantiTrans.get()) engine::Destroy(go);
    DiantiTrans = nullptr;
}

void Dianti::OnModelLoaded() {
    HouseManager& manager = HouseManager::Instance();
    engine::Transform* parent = manager.HouseTransParent.get();
    if (parent == nullptr) return;
    engine::GameObject* go = ModelLoader::Create(modelName, parent);
    if (go == nullptr) return;
    DiantiTrans = go;
    if (auto* panel = go->GetComponent<engine::UIPanel>()) panel->depth = floor + 10;
    go->transform()->SetLocalPosition(LayoutPosition(floor));
    // The door's x is 2 * 468 - 230 = 706, so floor 2 gets its door at (706, 165). Door::Make also
    // puts it in DoorList.
    Door::Make(2 * 468 - 230, 165 * (floor - 1));
    ViewParts::Show(go, "bottom", floor != 1);
}
