#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;
class Transform;

// Scenes and prefabs as JSON trees of objects. One object:
//   {
//     "name": "Panel",                       required, a string
//     "active": true,                        default true
//     "layer": 5 | "UI",                     number or layer name, default 0
//     "position": [x, y, z],                 local position, default [0, 0, 0]
//     "rotation": [x, y, z],                 local Euler angles in degrees, default [0, 0, 0]
//     "scale": [x, y, z],                    local scale, default [1, 1, 1]
//     "components": [ { "type": "Name", "enabled": true, "field": value, ... }, ... ],
//     "children": [ object, ... ]
//   }
// A reference field holds the target's path starting with the name of one of the file's roots
// ("Panel/AnchorB/label"), or null; it is resolved once the whole file is built.
// A scene file is {"objects": [object, ...]} (or a bare array of objects); a prefab file is one object.
// Unknown component types and bad fields are logged with the file name and skipped; a malformed object is
// logged and skipped with its subtree, as is one nested deeper than kMaxDepth. Nothing throws.
class ObjectTree {
public:
    // Objects nested deeper than this are logged and skipped with their subtrees.
    static constexpr int kMaxDepth = 100;

    // Builds a dormant template (kept out of the scene); nullptr (logged) when the root is unusable.
    static GameObject* BuildTemplate(const nlohmann::json& object, std::string_view source);
    // Builds live objects under `parent` (or at the scene root); Awake/OnEnable run once the whole tree
    // exists, parents first.
    static GameObject* BuildLive(const nlohmann::json& object, Transform* parent, std::string_view source);
    static std::vector<GameObject*> BuildScene(const nlohmann::json& scene, std::string_view source);
    // Parses and builds; malformed JSON is logged and gives nothing.
    static std::vector<GameObject*> BuildSceneText(std::string_view text, std::string_view source);
    static GameObject* BuildTemplateText(std::string_view text, std::string_view source);
};

}  // namespace engine
