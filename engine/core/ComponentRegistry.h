#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonNumber.h"
#include "engine/core/MathJson.h"
#include "engine/core/Ref.h"

namespace engine {

// Creates components by type name and reads/writes their fields as JSON, so content can build them and
// Instantiate can copy them. Also holds methods callable by name (Invoke, SendMessage).
//
//   ComponentRegistry::Instance().Register<Spinner>("Spinner")
//       .Field("speed", &Spinner::speed)
//       .Method("Show", &Spinner::Show);
//
// Field types: anything nlohmann-json converts (numbers, bool, string, vectors and maps of them, and
// Vector2/Vector3/Color/Rect from MathJson.h). Register derived types with Base<B>() to inherit entries.
// Register from an explicit init function of the module (static initialisers in static libraries can be
// dropped by the linker).
class ComponentRegistry {
public:
    struct FieldAccess {
        std::function<nlohmann::json(const Component&)> read;
        std::function<void(Component&, const nlohmann::json&)> write;
        // Reference fields (Ref<GameObject>, Ref<SomeComponent>) instead of read/write.
        std::function<Object*(const Component&)> getRef;
        // Takes a game object (a component field takes that object's component of its type) or a component.
        std::function<void(Component&, Object*)> setRef;
        bool isReference() const { return static_cast<bool>(setRef); }
    };
    // A reference field named in content, resolved once the whole tree exists.
    struct PendingLink {
        Component* component;
        const FieldAccess* field;
        std::string fieldName;
        std::string path;
    };
    struct Entry {
        std::string name;
        std::type_index type = typeid(void);
        std::function<Component*()> make;
        std::map<std::string, FieldAccess, std::less<>> fields;
        std::map<std::string, std::function<void(Component&)>, std::less<>> methods;
    };

    template <class T>
    class Builder {
    public:
        explicit Builder(Entry& e) : e_(e) {}
        template <class V, class U>
        Builder& Field(const std::string& name, V U::*member) {
            static_assert(std::is_base_of_v<U, T>, "the field must belong to the type or a base");
            FieldAccess a;
            a.read = [member](const Component& c) {
                return nlohmann::json(static_cast<const T&>(c).*member);
            };
            a.write = [member](Component& c, const nlohmann::json& j) {
                static_cast<T&>(c).*member = JsonNumber::Get<V>(j);
            };
            e_.fields[name] = std::move(a);
            return *this;
        }
        template <class V>
        Builder& Field(const std::string& name, std::function<V(const T&)> get,
                       std::function<void(T&, V)> set) {
            FieldAccess a;
            a.read = [get](const Component& c) { return nlohmann::json(get(static_cast<const T&>(c))); };
            a.write = [set](Component& c, const nlohmann::json& j) {
                set(static_cast<T&>(c), JsonNumber::Get<V>(j));
            };
            e_.fields[name] = std::move(a);
            return *this;
        }
        // A reference to another object of the same content tree. In content it is the path of the target
        // starting with the name of a root of the file ("EnemyItem/Sprite"), or null. Instantiate points
        // references into the copied tree at the copies.
        template <class R, class U>
        Builder& Field(const std::string& name, Ref<R> U::*member) {
            static_assert(std::is_base_of_v<U, T>, "the field must belong to the type or a base");
            FieldAccess a;
            a.getRef = [member](const Component& c) -> Object* {
                return (static_cast<const T&>(c).*member).get();
            };
            a.setRef = [member](Component& c, Object* target) {
                Ref<R>& ref = static_cast<T&>(c).*member;
                if (target == nullptr) {
                    ref = nullptr;
                } else if (auto* direct = dynamic_cast<R*>(target)) {
                    ref = direct;
                } else if constexpr (!std::is_same_v<R, GameObject>) {
                    if (auto* go = dynamic_cast<GameObject*>(target))
                        ref = go->GetComponent<R>();
                    else
                        ref = nullptr;
                } else {
                    auto* comp = dynamic_cast<Component*>(target);
                    ref = comp != nullptr ? comp->gameObject() : nullptr;
                }
            };
            e_.fields[name] = std::move(a);
            return *this;
        }
        Builder& Method(const std::string& name, void (T::*method)()) {
            e_.methods[name] = [method](Component& c) { (static_cast<T&>(c).*method)(); };
            return *this;
        }
        // Copies the fields and methods registered for B (register B first).
        template <class B>
        Builder& Base() {
            if (const Entry* b = ComponentRegistry::Instance().Find(std::type_index(typeid(B)))) {
                for (const auto& [k, v] : b->fields) e_.fields.emplace(k, v);
                for (const auto& [k, v] : b->methods) e_.methods.emplace(k, v);
            }
            return *this;
        }

    private:
        Entry& e_;
    };

    static ComponentRegistry& Instance();

    // Registering a name again replaces the entry.
    template <class T>
    Builder<T> Register(const std::string& name) {
        Component::RememberType<T>();
        Entry& e = Add(name, std::type_index(typeid(T)), [] { return static_cast<Component*>(new T()); });
        return Builder<T>(e);
    }

    const Entry* Find(std::string_view name) const;
    const Entry* Find(std::type_index type) const;
    const Entry* Find(const Component& c) const { return Find(std::type_index(typeid(c))); }
    // The registered name of c's type, else the compiler's type name.
    std::string TypeName(const Component& c) const;

    // Sets the listed fields ("type" and "enabled" are ignored). Unknown fields and bad values are logged
    // (with the context, e.g. the file and object) and skipped; returns false if any was.
    // Reference fields are queued on `links` (content trees resolve them); without it they are logged.
    bool SetFields(Component& c, const nlohmann::json& fields, std::string_view context = {},
                   std::vector<PendingLink>* links = nullptr) const;
    // All registered value fields of c (not the references).
    nlohmann::json GetFields(const Component& c) const;
    // False when c's type has no method of that name.
    bool CallMethod(Component& c, std::string_view method) const;

    // A new component of c's type (registered by name or made by AddComponent<T>), or nullptr.
    Component* MakeLike(const Component& c) const;
    void RememberFactory(std::type_index type, const char* typeName, Component* (*make)());

private:
    Entry& Add(const std::string& name, std::type_index type, std::function<Component*()> make);
    std::map<std::string, Entry, std::less<>> byName_;
    std::map<std::type_index, std::string> nameOfType_;
    std::map<std::type_index, std::pair<std::string, Component* (*)()>> factories_;
};

}  // namespace engine
