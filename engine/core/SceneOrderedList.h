#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

template <class T>
class ListedInScene;

// Components of one kind that list themselves from creation to destruction (ListedInScene), handed out in
// scene order: roots in order, each object before its children, an object's components in order.
// Only those on live objects of the scene count (no templates, no dormant copies), active or not.
// The order is found again, with one walk of the scene, only after the scene's shape has changed.
template <class T>
class SceneOrderedList {
public:
    struct Entry {
        T* item;
        const Component* component;
        const Behaviour* behaviour;  // the component as a behaviour, when it is one
    };

    // The one list of this kind.
    static SceneOrderedList& Of() {
        static auto* list = new SceneOrderedList();  // never destroyed: components may outlive statics
        return *list;
    }

    // A member is still being built when it comes: what it is is found out later.
    void Add(ListedInScene<T>* member) {
        members_.push_back(member);
        dirty_ = true;
    }
    void Remove(ListedInScene<T>* member) {
        std::erase(members_, member);
        dirty_ = true;
        ordered_.clear();
    }

    // True when a walk from the roots that stops at switched-off objects and objects being destroyed
    // reaches `go`.
    static bool Reached(const GameObject& go) {
        for (const Transform* t = go.transform(); t != nullptr; t = t->parent()) {
            const GameObject* g = t->gameObject();
            if (!g->activeSelf() || g->pendingDestroy()) return false;
        }
        return true;
    }

    const std::vector<Entry>& InOrder() {
        const std::uint64_t revision = Engine::Instance().sceneRevision();
        if (dirty_ || revision != revision_) Rebuild(revision);
        return ordered_;
    }

private:
    void Rebuild(std::uint64_t revision) {
        std::unordered_map<const Component*, T*> byComponent;
        byComponent.reserve(members_.size());
        for (ListedInScene<T>* member : members_) {
            const auto* c = dynamic_cast<const Component*>(member);
            T* item = dynamic_cast<T*>(member);
            if (c != nullptr && item != nullptr) byComponent.emplace(c, item);
        }
        ordered_.clear();
        if (!byComponent.empty())
            for (GameObject* root : Engine::Instance().rootObjects()) Collect(*root, byComponent);
        revision_ = revision;
        dirty_ = false;
    }
    void Collect(const GameObject& go, const std::unordered_map<const Component*, T*>& byComponent) {
        for (const Component* c : go.components()) {
            if (!c->alive()) continue;
            auto it = byComponent.find(c);
            if (it != byComponent.end())
                ordered_.push_back(Entry{it->second, c, dynamic_cast<const Behaviour*>(c)});
        }
        for (const Transform* child : go.transform()->children())
            if (child->gameObject()->alive()) Collect(*child->gameObject(), byComponent);
    }

    std::vector<ListedInScene<T>*> members_;
    std::vector<Entry> ordered_;
    std::uint64_t revision_ = 0;
    bool dirty_ = true;
};

}  // namespace engine
