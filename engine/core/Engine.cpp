/*
 * Drives the scene: Step advances a frame and calls the component hooks, then the delayed calls,
 * routines, level swaps and due destroys work on the same Impl lists. Hooks may create, disable or
 * destroy objects while those lists are being walked, so the loops go by index, walk a copy or
 * search again after each call. Destruction has two stages: DestroyObjectNow and
 * DestroyComponentNow run the hooks and clear the alive flag, and FreeDead releases the memory at
 * the end of Step. Raw pointers taken during a frame therefore stay readable until then, but
 * alive() must be checked before use.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EngineImpl.h"
#include "engine/core/FatalError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/Resources.h"

namespace engine {

namespace {
// The seed a fresh process starts from.
constexpr std::uint32_t kDefaultSeed = 5489u;
}  // namespace

Engine& Engine::Instance() {
    static Engine* engine = new Engine();  // never destroyed: objects may outlive static destruction order
    return *engine;
}

Engine::Engine() : impl_(std::make_unique<Impl>()) {}
// Defined here because Impl is only forward declared in Engine.h, and unique_ptr needs the
// complete type to delete it.
Engine::~Engine() = default;

// Formats "[Update] Player: message" for an exception thrown on a component named Player. A null
// what means something other than a std::exception was thrown, and then no component is named.
void Engine::Impl::LogThrown(const char* hook, const Component* c, const char* what) {
    if (what == nullptr) {
        Log::Exception(std::string("[") + hook + "] unknown exception");
        return;
    }
    std::string where = std::string("[") + hook + "] ";
    if (c != nullptr) where += c->name() + ": ";
    Log::Exception(where + what);
}

// ---- life cycle ----

void Engine::Impl::Register(Component* c) {
    live.push_back(c);
}

// Each flag is set before its hook runs, so a hook that throws or leads back here is not called
// twice. Awake does not depend on enabled_, so a disabled component on an active object still
// wakes.
void Engine::Impl::AwakeAndEnable(Component* c) {
    if (!c->awoken_) {
        c->awoken_ = true;
        Guard("Awake", c, [c] { c->Awake(); });
    }
    // Tested after Awake, which may have destroyed or disabled the component or switched its
    // object off.
    if (c->alive() && c->enabled_ && !c->onEnableCalled_ && c->gameObject_->activeInHierarchy()) {
        c->onEnableCalled_ = true;
        Guard("OnEnable", c, [c] { c->OnEnable(); });
    }
}

void Engine::Impl::PropagateActive(GameObject* go, bool active) {
    // Copies, since hooks may change the lists.
    const auto comps = go->components();
    for (Component* c : comps) {
        if (!c->alive() || c == go->transform()) continue;
        if (active) {
            // Asked again for each component, since an earlier hook in this loop may have switched
            // the object off.
            if (go->activeInHierarchy()) AwakeAndEnable(c);
        } else {
            // Routines stop even on a component that never got OnEnable; OnDisable is sent only to
            // pair with an OnEnable that was sent.
            StopRoutines(c);
            if (c->onEnableCalled_) {
                c->onEnableCalled_ = false;
                Guard("OnDisable", c, [c] { c->OnDisable(); });
            }
        }
    }
    const auto children = go->transform()->children();
    for (Transform* t : children) {
        GameObject* child = t->gameObject();
        // A child switched off by itself is skipped with its whole subtree: its effective state
        // was inactive before and stays so.
        if (child->alive() && child->activeSelf()) PropagateActive(child, active);
    }
}

// Works in two passes over a parents-first list. The whole tree is made non-dormant and registered
// before the first Awake, so an Awake in the parent already finds the children in the scene.
// Merging the passes would expose a half-registered tree.
void Engine::Impl::BringToLife(GameObject* root) {
    SceneChanged();
    std::vector<GameObject*> order;
    std::function<void(GameObject*)> collect = [&](GameObject* g) {
        order.push_back(g);
        for (Transform* t : g->transform()->children()) collect(t->gameObject());
    };
    collect(root);
    for (GameObject* g : order) {
        g->dormant_ = false;
        for (Component* c : g->components())
            if (c != g->transform()) Register(c);
    }
    for (GameObject* g : order) {
        if (!g->alive() || !g->activeInHierarchy()) continue;
        // Repeats the alive and active checks because an Awake or OnEnable run just before may
        // have destroyed or deactivated this object.
        for (Component* c : g->components())
            if (c != g->transform() && c->alive() && g->activeInHierarchy()) AwakeAndEnable(c);
    }
}

void Engine::Impl::AdoptDormant(GameObject* root, Transform* parent, bool worldPositionStays) {
    SceneChanged();
    Transform* t = root->transform();
    // A free-standing root has no parent, so its local position is also its world position. It is
    // read before linking and set again after ParentChanged; without worldPositionStays the same
    // numbers become an offset from the new parent.
    const Vector3 worldPos = t->localPosition();
    if (parent != nullptr) {
        t->parent_ = parent;
        parent->children_.push_back(t);
        t->ParentChanged();
        if (worldPositionStays) t->SetPosition(worldPos);
    } else {
        roots.push_back(root);
    }
    BringToLife(root);
}

// Goes in strict phases: collect the tree and flag it, send OnDisable to all, send OnDestroy to
// all, then detach and mark dead. During the hooks the objects still count as alive, so an
// OnDestroy can reach its siblings and children. The destroying_ flags make a nested call on the
// same object return at once.
void Engine::Impl::DestroyObjectNow(GameObject* go) {
    if (go == nullptr || !go->alive() || go->destroying_) return;
    // Parents first; objects and components already on their way out (a hook destroying again) are
    // left to the call that is destroying them.
    std::vector<GameObject*> order;
    std::vector<Component*> hooks;
    std::function<void(GameObject*)> collect = [&](GameObject* g) {
        if (g->destroying_) return;
        order.push_back(g);
        g->destroying_ = true;
        for (Component* c : g->components()) {
            if (c == g->transform() || c->destroying_) continue;
            c->destroying_ = true;
            hooks.push_back(c);
        }
        for (Transform* t : g->transform()->children())
            if (t->alive()) collect(t->gameObject());
    };
    collect(go);
    for (Component* c : hooks) {
        StopRoutines(c);
        CancelInvokes(c, nullptr);
        if (c->onEnableCalled_) {
            c->onEnableCalled_ = false;
            Guard("OnDisable", c, [c] { c->OnDisable(); });
        }
    }
    // A component that never woke, for example on an object that was never active, gets no
    // OnDestroy.
    for (Component* c : hooks)
        if (c->awoken_) Guard("OnDestroy", c, [c] { c->OnDestroy(); });
    go->transform()->Detach();
    for (GameObject* g : order) {
        for (Component* c : g->components()) c->life()->alive = false;
        g->life()->alive = false;
        deadObjects.push_back(g);
    }
    liveDirty = true;
    SceneChanged();
}

// Same order as for an object, for one component. The owning pointer stays in the object's
// components_ until FreeDead removes it, so c remains valid for the caller during the frame.
void Engine::Impl::DestroyComponentNow(Component* c) {
    if (c == nullptr || !c->alive() || c->destroying_) return;
    c->destroying_ = true;
    StopRoutines(c);
    CancelInvokes(c, nullptr);
    if (c->onEnableCalled_) {
        c->onEnableCalled_ = false;
        Guard("OnDisable", c, [c] { c->OnDisable(); });
    }
    if (c->awoken_) Guard("OnDestroy", c, [c] { c->OnDestroy(); });
    c->life()->alive = false;
    deadComponents.push_back(c);
    liveDirty = true;
    SceneChanged();
}

// live is purged first so that it holds no pointer to freed memory. Components go before objects
// because the loop reads c->gameObject_ and that object's alive flag, which must still be
// allocated.
void Engine::Impl::FreeDead() {
    if (liveDirty) {
        live.erase(std::remove_if(live.begin(), live.end(), [](Component* c) { return !c->alive(); }),
                   live.end());
        liveDirty = false;
    }
    routines.erase(std::remove_if(routines.begin(), routines.end(), [](const auto& r) { return r->done; }),
                   routines.end());
    // Taken out of the member first, so anything a destructor adds waits for the next pass instead
    // of changing the list being walked.
    auto comps = std::move(deadComponents);
    deadComponents.clear();
    for (Component* c : comps) {
        GameObject* g = c->gameObject_;
        if (g == nullptr || !g->alive()) continue;  // freed with its object
        auto& list = g->components_;
        list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }),
                   list.end());
    }
    auto objs = std::move(deadObjects);
    deadObjects.clear();
    for (GameObject* g : objs) objects.erase(g);
    if (!comps.empty() || !objs.empty()) SceneChanged();
}

// ---- delayed calls ----

void Engine::Impl::CancelInvokes(Component* owner, const std::string* name) {
    invokes.erase(std::remove_if(invokes.begin(), invokes.end(),
                                 [&](const InvokeEntry& e) {
                                     return e.owner == owner && (name == nullptr || e.name == *name);
                                 }),
                  invokes.end());
}

void Engine::Impl::TickInvokes() {
    const double now = Time::timeExact();
    const int frame = Time::frameCount();
    for (;;) {
        // The earliest due entry; entries added by calls run in this pass when they are due too.
        auto best = invokes.end();
        for (auto it = invokes.begin(); it != invokes.end(); ++it) {
            // A repeating entry runs once a frame even when several periods have passed, and
            // catches up later. Due at 1.0 with a period of 0.5, a frame at 2.2 runs it once and
            // moves it to 1.5; the next frame runs it again and moves it to 2.0.
            if (it->due > now || it->ranFrame == frame) continue;
            if (best == invokes.end() || it->due < best->due || (it->due == best->due && it->seq < best->seq))
                best = it;
        }
        if (best == invokes.end()) return;
        // Copied, and rescheduled or erased before the call, because the call may add or cancel
        // entries and invalidate the iterator.
        InvokeEntry e = *best;
        if (e.repeat > 0) {
            best->due += e.repeat;
            best->seq = invokeSeq++;
            best->ranFrame = frame;
        } else {
            invokes.erase(best);
        }
        auto life = e.ownerLife.lock();
        // The owner pointer may dangle, so its life record is checked before it is used.
        if (!life || !life->alive) continue;
        Component* c = e.owner;
        if (e.call) {
            Guard("Invoke", c, e.call);
        } else if (!ComponentRegistry::Instance().CallMethod(*c, e.name)) {
            Log::Error("Invoke: " + ComponentRegistry::Instance().TypeName(*c) + " has no method " + e.name +
                       " (on " + c->name() + ")");
            // Drops the owner's other entries of this name too, so a repeating call to an unknown
            // method does not log again each period.
            CancelInvokes(c, &e.name);
        }
    }
}

// ---- levels ----

void Engine::Impl::TickLevels() {
    // Only the front load advances; later ones wait their turn.
    if (loads.empty()) return;
    PendingLoad& load = loads.front();
    load.frames += 1;
    // Progress stops at 0.9 until activation: halfway through the load frames it reads 0.45, and
    // it stays at 0.9 while allowSceneActivation is false.
    const float p = std::min(0.9f, 0.9f * static_cast<float>(load.frames) / LevelLoader::kLoadFrames);
    load.op->SetProgress(p);
    if (load.frames < LevelLoader::kLoadFrames || !load.op->allowSceneActivation()) return;
    // Copied because pop_front destroys the entry that load refers to.
    PendingLoad done = load;
    loads.pop_front();
    ActivateLevel(done);
}

// Old roots not marked to survive are destroyed before the loader runs, so the new level's objects
// are not caught by the sweep. An unregistered name has no loader to run and gets build index -1.
void Engine::Impl::ActivateLevel(PendingLoad load) {
    auto it = levels.find(load.name);
    const auto oldRoots = roots;
    for (GameObject* g : oldRoots)
        if (g->alive() && !g->surviveLoad_) DestroyObjectNow(g);
    if (it != levels.end() && it->second.loader) Guard("LoadLevel", nullptr, it->second.loader);
    loadedLevelName = load.name;
    loadedLevel = it != levels.end() ? it->second.buildIndex : -1;
    load.op->Complete();
    const int index = loadedLevel;
    const auto snapshot = live;
    // Reaches surviving and new components alike, and disabled ones too, as long as they have
    // woken and their object is active.
    for (Component* c : snapshot) {
        if (!c->alive() || !c->awoken_ || !c->gameObject_->activeInHierarchy()) continue;
        Guard("OnLevelWasLoaded", c, [c, index] { c->OnLevelWasLoaded(index); });
    }
}

// ---- the frame ----

void Engine::Step(double dt) {
    Impl& im = *impl_;
    im.inFrame = true;
    if (backend_ != nullptr) {
        backend_->KeepScreenAwake(Time::sleepTimeout() == Time::kNeverSleep);
        // A false result only requests the quit; this frame still runs to its end and Run stops
        // afterwards.
        if (!backend_->BeginFrame()) quitRequested_ = true;
        backend_->PollInput();
    }
    Input::Advance();
    Time::BeginFrame(dt);

    // The size is read on each turn so that components added by a Start are started in the same
    // pass.
    for (std::size_t i = 0; i < im.live.size(); ++i) {
        Component* c = im.live[i];
        if (c->started_ || !c->alive() || !c->awoken_ || !c->enabled_ || !c->gameObject_->activeInHierarchy())
            continue;
        c->started_ = true;
        Impl::Guard("Start", c, [c] { c->Start(); });
    }
    // Fixed before the first Update, so components added from here on are not visited by Update or
    // LateUpdate this frame.
    const std::size_t count = im.live.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = im.live[i];
        if (!c->started_ || !c->enabled_ || !c->alive() || !c->gameObject_->activeInHierarchy()) continue;
        Impl::Guard("Update", c, [c] { c->Update(); });
    }
    im.TickInvokes();
    im.TickRoutines();
    for (std::size_t i = 0; i < count && i < im.live.size(); ++i) {
        Component* c = im.live[i];
        if (!c->started_ || !c->enabled_ || !c->alive() || !c->gameObject_->activeInHierarchy()) continue;
        Impl::Guard("LateUpdate", c, [c] { c->LateUpdate(); });
    }
    im.TickLevels();

    const double now = Time::timeExact();
    for (;;) {
        // Searches from the beginning each time, since the hooks may queue more destroys. One
        // queued without delay by an OnDestroy is already due and is handled in this same loop.
        auto due = std::find_if(im.pendingDestroys.begin(), im.pendingDestroys.end(),
                                [now](const Impl::PendingDestroy& p) { return p.due <= now; });
        if (due == im.pendingDestroys.end()) break;
        Impl::PendingDestroy p = *due;
        im.pendingDestroys.erase(due);
        auto life = p.life.lock();
        // Skips entries whose object is already gone, such as the second of two Destroy calls.
        if (!life || !life->alive) continue;
        if (auto* go = dynamic_cast<GameObject*>(p.object))
            im.DestroyObjectNow(go);
        else if (auto* c = dynamic_cast<Component*>(p.object))
            im.DestroyComponentNow(c);
    }
    im.FreeDead();
    im.inFrame = false;

    if (backend_ != nullptr) {
        backend_->EndFrame();
        backend_->Present();
    }
}

// The time between frames is measured after the wait, so the sleep counts towards dt. At 50 frames
// per second a frame that took 5 ms sleeps about 15 ms and passes on about 0.02.
void Engine::StepRealtime() {
    using Clock = std::chrono::steady_clock;
    const int fps = Time::targetFrameRate();
    if (!impl_->lastRealFrame) {
        // The first frame lasts one frame of the target rate (30 per second without one).
        impl_->lastRealFrame = Clock::now();
        Step(1.0 / (fps > 0 ? fps : 30));
        return;
    }
    Clock::time_point& last = *impl_->lastRealFrame;
    if (fps > 0) {
        const auto frame = std::chrono::duration<double>(1.0 / fps);
        const auto next = last + std::chrono::duration_cast<Clock::duration>(frame);
        if (Clock::now() < next) std::this_thread::sleep_until(next);
    }
    const auto now = Clock::now();
    double dt = std::chrono::duration<double>(now - last).count();
    // Written before Step, because a Reset during the frame empties the optional that last refers
    // to.
    last = now;
    // After a stall of 2 seconds the game advances by only a third of a second.
    if (dt > 1.0 / 3.0) dt = 1.0 / 3.0;
    Step(dt);
}

// A negative maxFrames means no limit; 0 runs no frame but still sends OnApplicationQuit.
void Engine::Run(int maxFrames) {
    for (int frame = 0; !quitRequested_ && (maxFrames < 0 || frame < maxFrames); ++frame) StepRealtime();
    SendApplicationQuit();
}

// Keeps a bare pointer without owning it, so the backend must outlive its use here. With nullptr,
// Step runs without the backend calls.
void Engine::SetBackend(Backend* backend) {
    backend_ = backend;
}

void Engine::SendApplicationPause(bool paused) {
    // Walks a copy because a hook may add components and reallocate live.
    const auto snapshot = impl_->live;
    for (Component* c : snapshot)
        if (c->alive() && c->awoken_)
            Impl::Guard("OnApplicationPause", c, [c, paused] { c->OnApplicationPause(paused); });
}

void Engine::SendApplicationQuit() {
    const auto snapshot = impl_->live;
    for (Component* c : snapshot)
        if (c->alive() && c->awoken_) Impl::Guard("OnApplicationQuit", c, [c] { c->OnApplicationQuit(); });
}

// Routines are stopped first, while their owners still exist. The backend stays attached.
void Engine::Reset() {
    Impl& im = *impl_;
    FatalError::Reset();
    // Mark every routine first so that none is resumed by another one ending.
    // The list is taken first: destructors in the frames may start routines.
    while (!im.routines.empty()) {
        auto stopping = std::move(im.routines);
        im.routines.clear();
        for (auto& r : stopping) r->stopRequested = true;
        for (auto& r : stopping) im.StopRoutine(r);
    }
    im.lastRealFrame.reset();
    im.invokes.clear();
    im.pendingDestroys.clear();
    // All lives are marked dead before the first object is freed, so a destructor checking another
    // object sees it as dead.
    for (auto& [ptr, owned] : im.objects) {
        for (Component* c : owned->components()) c->life()->alive = false;
        owned->life()->alive = false;
    }
    im.objects.clear();
    im.roots.clear();
    im.live.clear();
    im.deadObjects.clear();
    im.deadComponents.clear();
    im.liveDirty = false;
    im.levels.clear();
    im.loads.clear();
    im.operations.clear();
    im.loadedLevelName.clear();
    im.loadedLevel = -1;
    // The revision goes on counting instead of restarting, so a value remembered from before the
    // reset does not match the new scene.
    im.SceneChanged();
    quitRequested_ = false;
    Time::Reset();
    Input::Reset();
    Random::Seed(kDefaultSeed);
    Resources::UnloadAll();
}

std::uint64_t Engine::sceneRevision() const {
    return impl_->sceneRevision;
}

std::vector<GameObject*> Engine::rootObjects() const {
    std::vector<GameObject*> out;
    for (GameObject* g : impl_->roots)
        if (g->alive()) out.push_back(g);
    return out;
}

// ---- free functions ----

void Destroy(Object* object, float delay) {
    if (object == nullptr || !object->alive()) return;
    if (dynamic_cast<Transform*>(object) != nullptr) {
        Log::Error("Destroy: a transform cannot be destroyed; destroy its game object (" + object->name() +
                   ")");
        return;
    }
    Engine::Impl& im = Engine::Instance().impl();
    if (auto* go = dynamic_cast<GameObject*>(object); go != nullptr && go->isTemplate()) {
        // Templates get no life cycle; they go at once (their memory with the frame).
        im.DestroyObjectNow(go);
        return;
    }
    // An object waiting out a delay stays whole (drawn, updated, found) until its time comes.
    if (delay <= 0) object->pendingDestroy_ = true;
    // The entry holds the life record, so an object destroyed earlier by other means is skipped
    // when it falls due. A delay of 2 at time 10 gives 12, and the first frame to reach 12
    // destroys it; of several entries the earliest takes effect.
    im.pendingDestroys.push_back(
        Engine::Impl::PendingDestroy{object, object->life(), Time::timeExact() + delay});
}

// Hooks run before this returns, but the memory is released only by FreeDead at the end of the
// current or next Step.
void DestroyImmediate(Object* object) {
    if (object == nullptr || !object->alive()) return;
    if (dynamic_cast<Transform*>(object) != nullptr) {
        Log::Error("DestroyImmediate: a transform cannot be destroyed (" + object->name() + ")");
        return;
    }
    Engine::Impl& im = Engine::Instance().impl();
    if (auto* go = dynamic_cast<GameObject*>(object))
        im.DestroyObjectNow(go);
    else if (auto* c = dynamic_cast<Component*>(object))
        im.DestroyComponentNow(c);
}

void DontDestroyOnLoad(GameObject* go) {
    if (go == nullptr || !go->alive()) return;
    // The mark goes on the root because ActivateLevel looks only at roots; passing a child
    // therefore keeps its entire tree.
    go->transform()->root()->gameObject()->surviveLoad_ = true;
}

}  // namespace engine
