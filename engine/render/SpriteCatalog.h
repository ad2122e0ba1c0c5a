#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Named groups of rig parts, as content lists them:
//   {"MeleeWeapon1H": [{"name": "Knife", "sprite": "...", "linked": "..."}],
//    "Firearms2H": [{"name": "Rifle", "sprites": ["...", "..."]}], "FirearmParams": [{"name": ...}]}
// Sprite values are content paths of pictures.
class SpriteCatalog {
public:
    struct Entry {
        std::string name;
        std::string sprite;
        std::string linked;
        std::vector<std::string> sprites;
    };

    static std::shared_ptr<SpriteCatalog> FromJson(const nlohmann::json& doc);

    const std::vector<Entry>& Group(const std::string& group) const;
    const Entry* Find(const std::string& group, const std::string& name) const;
    std::vector<std::string> Groups() const;

private:
    std::map<std::string, std::vector<Entry>> groups_;
};

}  // namespace engine
