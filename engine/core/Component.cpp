/*
 * Forwards a component's routines, delayed calls and enable switching to the engine's shared
 * state. Delayed calls are entries in one engine-wide list, each tagged with its owner, so queries
 * filter that list. Factories go to the component registry instead.
 */
#include "engine/core/Component.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EngineImpl.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
Engine::Impl& Im() {
    return Engine::Instance().impl();
}
// name() returns a reference, so the empty result needs storage that outlives the call.
const std::string kNoName;
}  // namespace

Component::Component() = default;
Component::~Component() = default;

Transform* Component::transform() const {
    return gameObject_ != nullptr ? gameObject_->transform() : nullptr;
}

const std::string& Component::name() const {
    return gameObject_ != nullptr ? gameObject_->name() : kNoName;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && alive() && gameObject_ != nullptr && !gameObject_->isTemplate() &&
           gameObject_->activeInHierarchy();
}

void Component::SetEnabledState(bool enabled) {
    if (enabled_ == enabled) return;
    // The flag is stored even when the object is inactive, a template or dead; in those cases no
    // hook runs here.
    enabled_ = enabled;
    if (gameObject_ == nullptr || gameObject_->isTemplate() || !alive() || !gameObject_->activeInHierarchy())
        return;
    if (enabled) {
        Im().AwakeAndEnable(this);
    } else if (onEnableCalled_) {
        // OnDisable runs only to match an earlier OnEnable. The flag is cleared first, so code
        // called from the hook already sees the pair as closed.
        onEnableCalled_ = false;
        Engine::Impl::Guard("OnDisable", this, [this] { OnDisable(); });
    }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    return Im().StartRoutine(this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& routine) {
    // An empty handle, or one for another component's routine, is ignored.
    if (routine.state() && routine.state()->owner == this) Im().StopRoutine(routine.state());
}

void Component::StopAllCoroutines() {
    Im().StopRoutines(this);
}

void Component::Invoke(const std::string& method, float seconds) {
    // The -1 in place of a repeat rate marks a single call; the overload taking a function stores
    // the same.
    InvokeRepeating(method, seconds, -1);
}

void Component::Invoke(const std::string& name, std::function<void()> call, float seconds) {
    Engine::Impl& im = Im();
    // At time 10, a delay of 0.5 stores 10.5 as the due time. life() lets the list tell when the
    // owner is gone, which the raw pointer can't, and invokeSeq numbers entries in the order they
    // were made.
    im.invokes.push_back(Engine::Impl::InvokeEntry{this, life(), name, std::move(call),
                                                   Time::timeExact() + seconds, -1, im.invokeSeq++});
}

void Component::InvokeRepeating(const std::string& method, float seconds, float repeatRate) {
    Engine::Impl& im = Im();
    // The empty function leaves only the name to find the method by when the call falls due.
    im.invokes.push_back(Engine::Impl::InvokeEntry{this,
                                                   life(),
                                                   method,
                                                   {},
                                                   Time::timeExact() + seconds,
                                                   static_cast<double>(repeatRate),
                                                   im.invokeSeq++});
}

void Component::CancelInvoke() {
    Im().CancelInvokes(this, nullptr);
}
void Component::CancelInvoke(const std::string& name) {
    Im().CancelInvokes(this, &name);
}

bool Component::IsInvoking() const {
    for (const auto& e : Im().invokes)
        if (e.owner == this && !e.ownerLife.expired()) return true;
    return false;
}

bool Component::IsInvoking(const std::string& name) const {
    for (const auto& e : Im().invokes)
        if (e.owner == this && e.name == name && !e.ownerLife.expired()) return true;
    return false;
}

void Component::RememberFactory(std::type_index type, const char* typeName, Component* (*make)()) {
    ComponentRegistry::Instance().RememberFactory(type, typeName, make);
}

}  // namespace engine
