/*
 * Copies an object tree in two passes and then places the result. CopyTree builds dormant objects
 * and components and records each pair of source and copy in the map; RelinkCopies then redirects
 * references through that map. The second pass has to wait for the whole tree, because a component
 * may refer to something copied after it. Under a template parent the copy stays dormant;
 * otherwise AdoptDormant takes it over.
 */
#include <functional>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EngineImpl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

GameObject* Engine::Impl::CopyTree(const GameObject& src, GameObject* parent, CopyMap& map) {
    GameObject* copy = GameObject::CreateTemplate(src.name());
    if (parent != nullptr) copy->transform()->SetParent(parent->transform(), false);
    copy->SetLayer(src.layer());
    // The copy is dormant, so this changes the flag without waking or disabling anything.
    copy->SetActive(src.activeSelf());
    map.emplace(&src, copy);
    const Transform* st = src.transform();
    Transform* ct = copy->transform();
    ct->SetLocalPosition(st->localPosition());
    ct->SetLocalEulerAngles(st->localEulerAngles());
    ct->SetLocalScale(st->localScale());
    const auto& registry = ComponentRegistry::Instance();
    for (Component* c : src.components()) {
        // The new object already has a transform from its constructor, and its local values were
        // copied above.
        if (c == st) continue;
        Component* made = registry.MakeLike(*c);
        if (made == nullptr) {
            Log::Warning("Instantiate: component " + registry.TypeName(*c) + " on " + src.name() +
                         " cannot be copied (no default constructor known)");
            continue;
        }
        std::unique_ptr<Component> owned(made);
        made->enabled_ = c->enabled();
        // The copy is dormant, so attaching runs no life-cycle hook; fields are set once the component
        // has its object, because setters may reach for it (a bar's value redraws its sprite).
        copy->Attach(std::move(owned));
        registry.SetFields(*made, registry.GetFields(*c), src.name());
        map.emplace(c, made);
    }
    for (Transform* child : st->children())
        if (child->alive()) CopyTree(*child->gameObject(), copy, map);
    return copy;
}

void Engine::Impl::RelinkCopies(const CopyMap& map) {
    const auto& registry = ComponentRegistry::Instance();
    for (const auto& [src, made] : map) {
        const auto* srcComponent = dynamic_cast<const Component*>(src);
        // The map holds game objects as well as components; only components have registered
        // fields.
        if (srcComponent == nullptr) continue;
        const auto* entry = registry.Find(*srcComponent);
        if (entry == nullptr) continue;
        for (const auto& [name, field] : entry->fields) {
            if (!field.isReference()) continue;
            Object* target = field.getRef(*srcComponent);
            // If a field refers to A and A was copied as A2, the copy's field gets A2. A target
            // outside the copied tree, or null, is not in the map and is kept unchanged.
            if (auto it = map.find(target); it != map.end()) target = it->second;
            // The cast holds because CopyTree pairs a source component only with a component.
            field.setRef(*static_cast<Component*>(made), target);
        }
    }
}

GameObject* Instantiate(const GameObject& tmpl, Transform* parent) {
    return Instantiate(tmpl, parent, false);
}

GameObject* Instantiate(const GameObject& tmpl, Transform* parent, bool worldPositionStays) {
    if (!tmpl.alive()) {
        Log::Error("Instantiate: the template is destroyed");
        return nullptr;
    }
    // A destroyed parent counts as none, so the copy is still made and is adopted without a
    // parent.
    if (parent != nullptr && !parent->alive()) parent = nullptr;
    Engine::Impl& im = Engine::Instance().impl();
    Engine::Impl::CopyMap map;
    GameObject* copy = im.CopyTree(tmpl, nullptr, map);
    // References inside the copied tree point at the copies; the rest stay as they are.
    im.RelinkCopies(map);
    if (parent != nullptr && parent->gameObject()->isTemplate()) {
        copy->transform()->SetParent(parent, worldPositionStays);
        return copy;
    }
    im.AdoptDormant(copy, parent, worldPositionStays);
    return copy;
}

}  // namespace engine
