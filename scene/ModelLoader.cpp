/*
 * Gets models into the scene in two steps: Request asks the resource manager for one by name, and
 * Create or TryCreate copies its template once it has been delivered.
 */
#include "scene/ModelLoader.h"

#include "core/GlobalFunction.h"
#include "core/ResourceManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

void ModelLoader::Request(const std::string& name, std::function<void()> loaded) {
    // The id and payload of the delivery are dropped; a requester gets the model by its name
    // through TryCreate or Create.
    ResourceManager::Instance().CreateResource(name, [loaded = std::move(loaded)](int, const std::any&) {
        if (loaded) loaded();
    });
}

engine::GameObject* ModelLoader::TryCreate(const std::string& name, engine::Transform* parent) {
    auto asset = ResourceManager::Instance().GetResource(name);
    if (asset == nullptr || asset->Template() == nullptr) return nullptr;
    engine::GameObject* go = engine::Instantiate(*asset->Template(), parent);
    if (go == nullptr) return nullptr;
    engine::Transform* t = go->transform();
    // The copy's own local placement is overwritten here, so a caller that wants another place
    // must set it afterwards, as TrapShow does.
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalEulerAngles({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    if (parent != nullptr) GlobalFunction::SetLayerRecurrence(go, parent);
    return go;
}

engine::GameObject* ModelLoader::Create(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = TryCreate(name, parent);
    if (go == nullptr) engine::Log::Error("Instance monstre failed! Asset is null!");
    return go;
}
