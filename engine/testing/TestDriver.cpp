#include "engine/testing/TestDriver.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LevelLoader.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/ProcessInstances.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/ViewModule.h"

namespace engine {

TestDriver::TestDriver() {
    Engine::Instance().Reset();
    // The game's managers and screens start afresh too, after the objects that may still call them.
    ProcessInstances::DropAll();
    Engine::Instance().SetBackend(nullptr);
    Physics2D::RegisterComponents();
    ViewModule::Init();
}

TestDriver::~TestDriver() {
    Engine::Instance().Reset();
    ProcessInstances::DropAll();
}

void TestDriver::Boot() {
    Engine::Instance().Reset();
}

bool TestDriver::Boot(const std::string& levelName, int maxFrames) {
    AsyncOperation* op = LevelLoader::LoadLevelAsync(levelName);
    if (op == nullptr) return false;
    if (!RunUntil([op] { return op->isDone(); }, maxFrames)) {
        Log::Error("TestDriver: level " + levelName + " did not finish loading");
        return false;
    }
    return true;
}

std::vector<GameObject*> TestDriver::BootJson(std::string_view sceneJson, std::string_view source) {
    return ObjectTree::BuildSceneText(sceneJson, source);
}

void TestDriver::Step(int frames, double dt) {
    for (int i = 0; i < frames; ++i) {
        Engine::Instance().Step(dt);
        ++frames_;
    }
}

bool TestDriver::RunUntil(const std::function<bool()>& pred, int maxFrames, double dt) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        Step(1, dt);
    }
    return pred();
}

bool TestDriver::RunUntilSeconds(const std::function<bool()>& pred, double maxSeconds, double dt) {
    if (dt <= 0) return pred();
    return RunUntil(pred, static_cast<int>(std::ceil(maxSeconds / dt - 1e-9)), dt);
}

void TestDriver::RunFor(double seconds, double dt) {
    if (dt <= 0) return;
    Step(static_cast<int>(std::ceil(seconds / dt - 1e-9)), dt);
}

GameObject* TestDriver::Find(std::string_view path) const {
    return GameObject::Find(path);
}

GameObject* TestDriver::FindAny(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (GameObject* root : Engine::Instance().rootObjects()) {
        if (root->name() != rootName) continue;
        if (slash == std::string_view::npos) return root;
        if (Transform* t = root->transform()->Find(path.substr(slash + 1))) return t->gameObject();
    }
    return nullptr;
}

}  // namespace engine
