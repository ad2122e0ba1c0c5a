#pragma once

// Engine internals shared by the core's sources. Not for game code.

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Engine.h"
#include "engine/core/LevelLoader.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Object;
class GameObject;
class Component;
class Transform;

namespace detail {
struct RoutineState {
    Routine::Handle handle;
    Component* owner = nullptr;
    std::weak_ptr<Object::Life> ownerLife;
    std::weak_ptr<RoutineState> self;
    RoutineWait wait;
    bool done = false;
    bool running = false;
    bool stopRequested = false;
    std::vector<std::weak_ptr<RoutineState>> waiters;
    ~RoutineState();
};
// Lets go of what the routine's wait holds, then of its frame (if it still has one).
void ReleaseFrame(RoutineState& st);
}  // namespace detail

struct Engine::Impl {
    // Ownership of every game object (components belong to their object).
    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> objects;
    // Live scene roots in order.
    std::vector<GameObject*> roots;
    // Live components in creation order; dead entries are removed at the end of the frame.
    std::vector<Component*> live;
    bool liveDirty = false;

    struct PendingDestroy {
        Object* object;
        std::weak_ptr<Object::Life> life;
        double due;
    };
    std::vector<PendingDestroy> pendingDestroys;
    // Destroyed objects and components waiting to be freed at the end of the frame.
    std::vector<GameObject*> deadObjects;
    std::vector<Component*> deadComponents;

    struct InvokeEntry {
        Component* owner;
        std::weak_ptr<Object::Life> ownerLife;
        std::string name;
        std::function<void()> call;  // empty: the registered method `name`
        double due;
        double repeat;  // < 0: once
        long long seq;
        int ranFrame = -1;  // a repeating call runs at most once a frame
    };
    std::vector<InvokeEntry> invokes;
    long long invokeSeq = 0;

    std::vector<std::shared_ptr<detail::RoutineState>> routines;

    struct Level {
        int buildIndex;
        LevelLoader::Loader loader;
    };
    std::map<std::string, Level, std::less<>> levels;
    std::deque<std::unique_ptr<AsyncOperation>> operations;
    struct PendingLoad {
        std::string name;
        AsyncOperation* op;
        int frames;
    };
    std::deque<PendingLoad> loads;
    std::string loadedLevelName;
    int loadedLevel = -1;

    bool inFrame = false;
    std::uint64_t sceneRevision = 1;
    void SceneChanged() { ++sceneRevision; }
    std::optional<std::chrono::steady_clock::time_point> lastRealFrame;

    // Life cycle.
    void Register(Component* c);
    // Awake (once) and OnEnable for c if its object is active and it is enabled.
    void AwakeAndEnable(Component* c);
    // Runs the activation calls for every object in go's tree whose effective state became `active`.
    void PropagateActive(GameObject* go, bool active);
    // Brings a dormant tree into the scene: marks it live and runs Awake/OnEnable, parents first.
    void BringToLife(GameObject* root);
    // Source object or component -> its copy.
    using CopyMap = std::unordered_map<const Object*, Object*>;
    // A dormant copy of src's tree under `parent` (or free-standing), recording what became what.
    GameObject* CopyTree(const GameObject& src, GameObject* parent, CopyMap& map);
    void RelinkCopies(const CopyMap& map);
    // Puts a dormant root under `parent` (or at the scene root) and brings it to life.
    void AdoptDormant(GameObject* root, Transform* parent, bool worldPositionStays);
    void DestroyObjectNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void FreeDead();

    // Routines.
    RoutineHandle StartRoutine(Component* owner, Routine routine);
    void ResumeRoutine(const std::shared_ptr<detail::RoutineState>& st);
    void FinishRoutine(const std::shared_ptr<detail::RoutineState>& st);
    void StopRoutines(Component* owner);
    void StopRoutine(const std::shared_ptr<detail::RoutineState>& st);
    void TickRoutines();

    void CancelInvokes(Component* owner, const std::string* name);
    void TickInvokes();
    void TickLevels();
    void ActivateLevel(PendingLoad load);

    // Runs f, logging what it throws with the hook's name.
    template <class F>
    static void Guard(const char* hook, const Component* c, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            LogThrown(hook, c, e.what());
        } catch (...) {
            LogThrown(hook, nullptr, nullptr);
        }
    }
    // What a hook threw (`what` nullptr: not an exception).
    static void LogThrown(const char* hook, const Component* c, const char* what);
};

}  // namespace engine
