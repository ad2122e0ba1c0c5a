/*
 * Maps component types to names, and names to entries holding a maker, fields and methods, so
 * components can be built, filled from JSON and called by name. Lookup by type goes through the
 * name first, which means the two maps must agree; Add updates both. Types without an entry can
 * still be created through factories remembered separately.
 */
#include "engine/core/ComponentRegistry.h"

#include "engine/core/Log.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Instance() {
    // Allocated once and never deleted, so it stays valid for code that runs during static
    // destruction.
    static ComponentRegistry* registry = new ComponentRegistry();
    return *registry;
}

ComponentRegistry::Entry& ComponentRegistry::Add(const std::string& name, std::type_index type,
                                                 std::function<Component*()> make) {
    // A type has one name at a time: adding it as "A" and later as "B" removes "A" from byName_.
    if (auto old = nameOfType_.find(type); old != nameOfType_.end() && old->second != name)
        byName_.erase(old->second);
    Entry& e = byName_[name];
    // Adding a name again starts from a blank entry, so earlier fields and methods are dropped and
    // must be filled in again through the returned reference.
    e = Entry{};
    e.name = name;
    e.type = type;
    e.make = std::move(make);
    nameOfType_[type] = name;
    return e;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &it->second;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::type_index type) const {
    auto it = nameOfType_.find(type);
    return it == nameOfType_.end() ? nullptr : Find(it->second);
}

std::string ComponentRegistry::TypeName(const Component& c) const {
    if (const Entry* e = Find(c)) return e->name;
    return typeid(c).name();
}

// A bad field is logged and skipped while the rest are still applied, so false means at least one
// failed, not that nothing changed. Fields that aren't a JSON object count as nothing to do and
// return true.
bool ComponentRegistry::SetFields(Component& c, const nlohmann::json& fields, std::string_view context,
                                  std::vector<PendingLink>* links) const {
    const Entry* e = Find(c);
    if (!fields.is_object()) return true;
    bool ok = true;
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        // These two keys may sit beside the fields in the same object and would otherwise be
        // reported as unknown.
        if (it.key() == "type" || it.key() == "enabled") continue;
        const std::string where = std::string(context.empty() ? "" : " in ") + std::string(context);
        if (e == nullptr) {
            Log::Error("Component field " + it.key() + " ignored: type " + TypeName(c) + " has no fields" +
                       where);
            ok = false;
            continue;
        }
        auto f = e->fields.find(it.key());
        if (f == e->fields.end()) {
            Log::Error("Unknown field " + e->name + "." + it.key() + where);
            ok = false;
            continue;
        }
        if (f->second.isReference()) {
            if (it.value().is_null()) {
                // Null needs no lookup, so the reference is cleared at once, even without a links
                // list.
                f->second.setRef(c, nullptr);
            } else if (!it.value().is_string()) {
                Log::Error("Reference " + e->name + "." + it.key() + " must be a path" + where);
                ok = false;
            } else if (links == nullptr) {
                Log::Error("Reference " + e->name + "." + it.key() + " can only be set by a content tree" +
                           where);
                ok = false;
            } else {
                // The path is only recorded here, for the caller to resolve. The link holds the
                // addresses of the component and of the field's entry, so both must stay in place
                // until then.
                links->push_back(PendingLink{&c, &f->second, it.key(), it.value().get<std::string>()});
            }
            continue;
        }
        // A value of the wrong JSON type makes the conversion throw; catching it per field lets
        // the loop go on.
        try {
            f->second.write(c, it.value());
        } catch (const std::exception& ex) {
            Log::Error("Bad value for " + e->name + "." + it.key() + where + ": " + ex.what());
            ok = false;
        }
    }
    return ok;
}

// References are left out, so the result isn't a full copy of the component's state. An
// unregistered type gives an empty object.
nlohmann::json ComponentRegistry::GetFields(const Component& c) const {
    nlohmann::json out = nlohmann::json::object();
    if (const Entry* e = Find(c))
        for (const auto& [name, access] : e->fields)
            if (!access.isReference()) out[name] = access.read(c);
    return out;
}

// False means no such method was found. One that ran and threw a std::exception is logged and
// still returns true.
bool ComponentRegistry::CallMethod(Component& c, std::string_view method) const {
    const Entry* e = Find(c);
    if (e == nullptr) return false;
    auto it = e->methods.find(method);
    if (it == e->methods.end()) return false;
    try {
        it->second(c);
    } catch (const std::exception& ex) {
        Log::Exception("[" + std::string(method) + "] " + c.name() + ": " + ex.what());
    }
    return true;
}

// The registered maker wins; a remembered factory is the fallback, and nullptr means the type is
// known to neither.
Component* ComponentRegistry::MakeLike(const Component& c) const {
    if (const Entry* e = Find(c)) return e->make();
    auto it = factories_.find(std::type_index(typeid(c)));
    return it == factories_.end() ? nullptr : it->second.second();
}

void ComponentRegistry::RememberFactory(std::type_index type, const char* typeName, Component* (*make)()) {
    // try_emplace keeps the first factory for a type, so remembering it again changes nothing.
    factories_.try_emplace(type, typeName, make);
}

}  // namespace engine
