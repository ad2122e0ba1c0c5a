/*
 * Creates game objects, hands their ownership to the engine's object table and keeps two values on
 * each node that are worked out on first read: its path and its effective active state. Both are
 * derived through the parent and forgotten downwards when a name or an active flag changes.
 * Components come in through Attach, which registers and wakes them only on a live object. Find
 * and the visiting methods walk the transform hierarchy and pass over destroyed objects.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EngineImpl.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
Engine::Impl& Im() {
    return Engine::Instance().impl();
}

// Empty segments are dropped: "/a//b/" gives "a" and "b", while "" and "/" give an empty list. The
// views point into `path`, so its text must outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string_view::npos ? path.size() : slash;
        if (end > start) parts.push_back(path.substr(start, end - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return parts;
}

GameObject* ActiveChild(const GameObject* parent, std::string_view name) {
    for (Transform* t : parent->transform()->children()) {
        GameObject* g = t->gameObject();
        if (g->alive() && g->activeSelf() && g->name() == name) return g;
    }
    return nullptr;
}

// Walks the rest of the path from `from` through active children.
GameObject* Descend(GameObject* from, const std::vector<std::string_view>& parts, std::size_t i) {
    // When `i` already equals the number of parts the object itself is returned, which is how a
    // one-name path matches.
    for (; from != nullptr && i < parts.size(); ++i) from = ActiveChild(from, parts[i]);
    return from;
}

// Tries a node before its children. A matching name whose remaining path fails does not end the
// search: for "a/b", an "a" with no active "b" is passed over and its own children are searched
// next.
GameObject* SearchActive(GameObject* go, const std::vector<std::string_view>& parts) {
    if (!go->alive() || !go->activeSelf()) return nullptr;
    if (go->name() == parts[0])
        if (GameObject* hit = Descend(go, parts, 1)) return hit;
    for (Transform* t : go->transform()->children())
        if (GameObject* hit = SearchActive(t->gameObject(), parts)) return hit;
    return nullptr;
}
}  // namespace

// The transform goes in first, so components_ is never empty and begins with it. components_ owns
// it; transform_ is a plain pointer to the same object.
GameObject::GameObject(std::string name, bool dormant) : name_(std::move(name)), dormant_(dormant) {
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    transform_->gameObject_ = this;
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

void GameObject::SetName(std::string name) {
    name_ = std::move(name);
    ForgetPath();
}

const std::string& GameObject::path() const {
    if (!pathKnown_) {
        // A known path has every path above it known too, so a rename or a move forgets the nodes
        // below only while they are known.
        if (const GameObject* parent = parentObject()) {
            // Asking the parent first fills in the paths above as well: reading the path of "c"
            // under "a/b" leaves "a", "a/b" and "a/b/c" all known.
            const std::string& above = parent->path();
            path_.assign(above).append(1, '/').append(name_);
        } else {
            path_.assign(name_);
        }
        pathKnown_ = true;
    }
    return path_;
}

void GameObject::ForgetBelow(bool GameObject::*known) {
    if (!(this->*known)) return;
    this->*known = false;
    for (Transform* child : transform_->children()) child->gameObject()->ForgetBelow(known);
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Engine::Impl& im = Im();
    if (parent != nullptr && !parent->alive()) {
        Log::Error("GameObject::Create under a destroyed parent: " + name);
        parent = nullptr;
    }
    // Dormancy is inherited from the parent, so a child made under a template gets no life-cycle
    // calls, while an object without a parent starts live.
    const bool dormant = parent != nullptr && parent->gameObject()->dormant_;
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), dormant));
    GameObject* go = owned.get();
    im.objects.emplace(go, std::move(owned));
    if (parent != nullptr) {
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
    } else {
        im.roots.push_back(go);
    }
    im.SceneChanged();
    return go;
}

// The object goes into the owning table but not into the roots, so Find, which starts from the
// roots, does not reach it.
GameObject* GameObject::CreateTemplate(std::string name) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), true));
    GameObject* go = owned.get();
    Im().objects.emplace(go, std::move(owned));
    return go;
}

GameObject* GameObject::Find(std::string_view path) {
    const auto parts = SplitPath(path);
    if (parts.empty()) return nullptr;
    const Engine::Impl& im = Im();
    const bool anchored = !path.empty() && path.front() == '/';
    // A match that starts at a root wins over a deeper one: for "a/b", a root "a" with child "b"
    // is returned even if an earlier root holds another "a/b" further down. Unanchored paths then
    // fall back to the full search.
    for (GameObject* root : im.roots) {
        if (!root->alive() || !root->activeSelf()) continue;
        if (anchored || parts.size() > 1) {
            if (root->name() == parts[0])
                if (GameObject* hit = Descend(root, parts, 1)) return hit;
        }
    }
    if (anchored) return nullptr;
    for (GameObject* root : im.roots)
        if (GameObject* hit = SearchActive(root, parts)) return hit;
    return nullptr;
}

bool GameObject::activeInHierarchy() const {
    if (!activeKnown_) {
        const GameObject* parent = parentObject();
        // An object that is itself switched off is answered without asking its parent, so it can
        // be known below a parent that is not. Its value stays right, since no change above can
        // make it active.
        activeInTree_ = activeSelf_ && (parent == nullptr || parent->activeInHierarchy());
        activeKnown_ = true;
    }
    return activeInTree_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // The effective state is compared before and after, because the own flag alone does not decide
    // it. Switching an object on under an inactive parent gives false both times, so nothing is
    // propagated.
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    ForgetBelow(&GameObject::activeKnown_);
    const bool now = activeInHierarchy();
    if (!dormant_ && alive() && was != now) Im().PropagateActive(this, now);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // The back pointer must be set before registering and waking, so that a hook can already reach
    // its object.
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    Engine::Impl& im = Im();
    im.SceneChanged();
    if (dormant_ || !alive()) return;
    im.Register(c);
    // On an inactive object the component is registered but not woken here; a later SetActive that
    // changes the effective state propagates to it.
    if (activeInHierarchy()) im.AwakeAndEnable(c);
}

Component* GameObject::AddComponent(std::string_view typeName) {
    const auto* entry = ComponentRegistry::Instance().Find(typeName);
    if (entry == nullptr) {
        Log::Error("AddComponent: unknown component type \"" + std::string(typeName) + "\" on " + name_);
        return nullptr;
    }
    Component* c = entry->make();
    Attach(std::unique_ptr<Component>(c));
    return c;
}

std::vector<Component*> GameObject::components() const {
    std::vector<Component*> out;
    for (const auto& c : components_)
        if (c->alive()) out.push_back(c.get());
    return out;
}

bool GameObject::SendMessage(std::string_view method, bool requireReceiver) {
    bool any = false;
    const auto& registry = ComponentRegistry::Instance();
    // components() returns a separate list, so a called method may add components without
    // upsetting this loop; those added meanwhile do not get the message.
    for (Component* c : components()) {
        const auto* entry = registry.Find(*c);
        if (entry == nullptr) continue;
        auto it = entry->methods.find(method);
        if (it == entry->methods.end()) continue;
        any = true;
        Engine::Impl::Guard("SendMessage", c, [&] { it->second(*c); });
    }
    if (!any && requireReceiver)
        Log::Error("SendMessage " + std::string(method) + " has no receiver on " + name_);
    return any;
}

GameObject* GameObject::parentObject() const {
    return transform_->parent_ != nullptr ? transform_->parent_->gameObject_ : nullptr;
}

// A false result from `visit` is passed up through each level and ends the whole walk. A destroyed
// child is skipped together with everything below it.
bool GameObject::VisitChildren(bool includeInactive,
                               const std::function<bool(const GameObject&)>& visit) const {
    for (Transform* t : transform_->children_) {
        const GameObject* g = t->gameObject_;
        if (!g->alive()) continue;
        if (!g->VisitTree(includeInactive, visit)) return false;
    }
    return true;
}

}  // namespace engine
