/*
 * Turns JSON into game objects in stages. BuildDormant creates a whole tree as dormant templates
 * and collects its reference fields in a Links list; Resolve then looks up their targets by path.
 * Only after that do BuildLive and BuildScene wake the objects, so a reference may point to
 * something later in the data. Errors are logged with the source and the object path, and building
 * goes on with the rest. The text entry points only parse and hand over to the JSON ones.
 */
#include "engine/core/ObjectTree.h"

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/EngineImpl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathJson.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"

namespace engine {

namespace {

// With an empty path, as for a root rejected before its name is read, the source stands alone.
std::string Where(std::string_view source, const std::string& path) {
    return std::string(source) + (path.empty() ? "" : " at " + path);
}

// A missing key counts as success and leaves out untouched, so the caller's preset default gets
// applied. False means the value was there but did not convert; the exception from from_json ends
// here as a log line.
bool ReadVector(const nlohmann::json& obj, const char* key, Vector3& out, std::string_view source,
                const std::string& path) {
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    try {
        out = it->get<Vector3>();
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string("Bad ") + key + " in " + Where(source, path) + ": " + e.what());
        return false;
    }
}

// Builds one dormant object (and its subtree) under parent; nullptr when the object is unusable.
using Links = std::vector<ComponentRegistry::PendingLink>;

// path holds the parent's path on entry and on return; each level appends its name and takes it off.
GameObject* BuildDormant(const nlohmann::json& j, GameObject* parent, std::string_view source, std::string& path,
                         Links& links, int depth = 1) {
    // The object's own name is not on path yet, so this message and the depth one below point at
    // its parent.
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) {
        Log::Error("Object without a name skipped in " + Where(source, path));
        return nullptr;
    }
    // A root has depth 1, so with kMaxDepth at 100 the 101st level is dropped along with its
    // subtree. This also bounds the recursion.
    if (depth > ObjectTree::kMaxDepth) {
        Log::Error("Objects nested deeper than " + std::to_string(ObjectTree::kMaxDepth) + " levels skipped in " +
                   Where(source, path));
        return nullptr;
    }
    const std::string name = j["name"].get<std::string>();
    const size_t parentLength = path.size();
    if (!path.empty()) path += '/';
    path += name;
    // Cuts path back on every way out from here, exceptions included. Under "Panel", a child
    // AnchorB extends it to "Panel/AnchorB", and the destructor resizes it to 5 characters again;
    // otherwise the next sibling would be appended to AnchorB.
    struct Restore {
        std::string& path;
        size_t length;
        ~Restore() { path.resize(length); }
    } restore{path, parentLength};
    GameObject* go = GameObject::CreateTemplate(name);
    if (parent != nullptr) go->transform()->SetParent(parent->transform(), false);

    if (auto a = j.find("active"); a != j.end()) {
        if (a->is_boolean())
            go->SetActive(a->get<bool>());
        else
            Log::Error("Bad active flag in " + Where(source, path));
    }
    if (auto l = j.find("layer"); l != j.end()) {
        // Stays -1 for a value that is neither an integer nor a string, so a wrong type fails the
        // same range check as a number outside 0 to 31.
        int layer = -1;
        if (l->is_number_integer())
            layer = l->get<int>();
        else if (l->is_string())
            layer = LayerMask::NameToLayer(l->get<std::string>());
        if (layer < 0 || layer > 31)
            Log::Error("Bad layer in " + Where(source, path));
        else
            go->SetLayer(layer);
    }
    Vector3 v{0, 0, 0};
    if (ReadVector(j, "position", v, source, path)) go->transform()->SetLocalPosition(v);
    // Reset before each read because ReadVector leaves v alone when the key is missing; without
    // it, an object with no rotation would take its position as angles. A malformed value skips
    // the setter instead.
    v = {0, 0, 0};
    if (ReadVector(j, "rotation", v, source, path)) go->transform()->SetLocalEulerAngles(v);
    v = {1, 1, 1};
    if (ReadVector(j, "scale", v, source, path)) go->transform()->SetLocalScale(v);

    auto& registry = ComponentRegistry::Instance();
    if (auto comps = j.find("components"); comps != j.end()) {
        if (!comps->is_array()) {
            Log::Error("components must be an array in " + Where(source, path));
        } else {
            for (const auto& cj : *comps) {
                if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
                    Log::Error("Component without a type skipped in " + Where(source, path));
                    continue;
                }
                const std::string type = cj["type"].get<std::string>();
                if (registry.Find(type) == nullptr) {
                    Log::Error("Unknown component \"" + type + "\" skipped in " + Where(source, path));
                    continue;
                }
                Component* c = go->AddComponent(type);  // dormant: no calls yet
                if (c == nullptr) continue;
                // References are queued in links rather than looked up now, since their targets
                // may not be built yet.
                registry.SetFields(*c, cj, Where(source, path), &links);
                if (auto en = cj.find("enabled"); en != cj.end()) {
                    // Only a Behaviour has an enabled state, so the flag on another kind of
                    // component is logged just like a non-boolean value.
                    auto* b = dynamic_cast<Behaviour*>(c);
                    if (b != nullptr && en->is_boolean())
                        b->SetEnabled(en->get<bool>());
                    else
                        Log::Error("Bad enabled flag for " + type + " in " + Where(source, path));
                }
            }
        }
    }
    // A child that cannot be built logs its own error and is left out, so the result is not
    // checked here and its siblings are still built.
    if (auto kids = j.find("children"); kids != j.end()) {
        if (!kids->is_array())
            Log::Error("children must be an array in " + Where(source, path));
        else
            for (const auto& kj : *kids) BuildDormant(kj, go, source, path, links, depth + 1);
    }
    return go;
}

// Points each queued reference at its target: the path's first name is one of the file's roots.
void Resolve(const Links& links, const std::vector<GameObject*>& roots, std::string_view source) {
    for (const auto& link : links) {
        const std::string_view path = link.path;
        // "Panel/AnchorB/label" splits into the root name "Panel" and the rest "AnchorB/label".
        // Without a slash, substr(0, npos) gives the whole path, and the root itself is the
        // target.
        const std::size_t slash = path.find('/');
        const std::string_view rootName = path.substr(0, slash);
        GameObject* target = nullptr;
        // Roots may share a name: the search goes on past a namesake that lacks the rest of the
        // path, and the first full match in file order wins.
        for (GameObject* r : roots) {
            if (r->name() != rootName) continue;
            if (slash == std::string_view::npos) {
                target = r;
            } else if (Transform* t = r->transform()->Find(path.substr(slash + 1))) {
                target = t->gameObject();
            }
            if (target != nullptr) break;
        }
        // The field is not touched when the target is missing, and the remaining links are still
        // resolved.
        if (target == nullptr) {
            Log::Error("Reference " + link.fieldName + " -> \"" + link.path + "\" not found in " +
                       std::string(source));
            continue;
        }
        link.field->setRef(*link.component, target);
    }
}

// The object is the only root here, so its reference paths must begin with its own name and cannot
// reach outside its tree.
GameObject* BuildOne(const nlohmann::json& object, std::string_view source) {
    Links links;
    std::string path;
    GameObject* root = BuildDormant(object, nullptr, source, path, links);
    if (root != nullptr) Resolve(links, {root}, source);
    return root;
}

}  // namespace

GameObject* ObjectTree::BuildTemplate(const nlohmann::json& object, std::string_view source) {
    return BuildOne(object, source);
}

GameObject* ObjectTree::BuildLive(const nlohmann::json& object, Transform* parent, std::string_view source) {
    GameObject* root = BuildOne(object, source);
    if (root == nullptr) return nullptr;
    // A destroyed or template parent is dropped, and the new object goes to the scene root instead
    // of failing.
    if (parent != nullptr && (!parent->alive() || parent->gameObject()->isTemplate())) parent = nullptr;
    Engine::Instance().impl().AdoptDormant(root, parent, false);
    return root;
}

std::vector<GameObject*> ObjectTree::BuildScene(const nlohmann::json& scene, std::string_view source) {
    const nlohmann::json* list = &scene;
    if (scene.is_object()) {
        auto it = scene.find("objects");
        if (it == scene.end() || !it->is_array()) {
            Log::Error("Scene without an objects array: " + std::string(source));
            return {};
        }
        // From here on both accepted forms, the bare array and the "objects" member, are read
        // through list.
        list = &*it;
    } else if (!scene.is_array()) {
        Log::Error("Scene is neither an object nor an array: " + std::string(source));
        return {};
    }
    // Build every root first, then bring them to life in order, so Awake sees the whole scene.
    std::vector<GameObject*> roots;
    Links links;
    std::string path;
    // An unusable root is left out of the result, so the returned list can be shorter than the
    // JSON array and indexes need not match.
    for (const auto& j : *list)
        if (GameObject* g = BuildDormant(j, nullptr, source, path, links)) roots.push_back(g);
    Resolve(links, roots, source);
    for (GameObject* g : roots) {
        auto& im = Engine::Instance().impl();
        im.roots.push_back(g);
    }
    // Walks the local list, not im.roots, because scripts woken here may add or remove scene
    // roots.
    for (GameObject* g : roots) Engine::Instance().impl().BringToLife(g);
    return roots;
}

std::vector<GameObject*> ObjectTree::BuildSceneText(std::string_view text, std::string_view source) {
    // The last argument turns parse exceptions off; malformed text yields a discarded value,
    // tested below.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        Log::Error("Malformed scene JSON: " + std::string(source));
        return {};
    }
    return BuildScene(doc, source);
}

GameObject* ObjectTree::BuildTemplateText(std::string_view text, std::string_view source) {
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        Log::Error("Malformed prefab JSON: " + std::string(source));
        return nullptr;
    }
    return BuildTemplate(doc, source);
}

}  // namespace engine
