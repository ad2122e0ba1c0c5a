/*
 * Parses a JSON object of arrays into groups of entries and answers lookups by group and name.
 * Members of the wrong shape are skipped one by one, so only a document that is not an object
 * gives nullptr. Lookups hand out references and pointers into the catalog, which must outlive
 * them.
 */
#include "engine/render/SpriteCatalog.h"

#include <nlohmann/json.hpp>

namespace engine {

std::shared_ptr<SpriteCatalog> SpriteCatalog::FromJson(const nlohmann::json& doc) {
    if (!doc.is_object()) return nullptr;
    auto catalog = std::make_shared<SpriteCatalog>();
    for (auto& [group, list] : doc.items()) {
        if (!list.is_array()) continue;
        // Creates the group even when its array is empty, so Groups still lists it.
        auto& entries = catalog->groups_[group];
        for (const auto& e : list) {
            if (!e.is_object()) continue;
            Entry entry;
            // A missing key reads as an empty string, and the entry is kept.
            entry.name = e.value("name", std::string());
            entry.sprite = e.value("sprite", std::string());
            entry.linked = e.value("linked", std::string());
            if (auto s = e.find("sprites"); s != e.end() && s->is_array()) {
                for (const auto& v : *s) {
                    if (v.is_string()) entry.sprites.push_back(v.get<std::string>());
                }
            }
            entries.push_back(std::move(entry));
        }
    }
    return catalog;
}

const std::vector<SpriteCatalog::Entry>& SpriteCatalog::Group(const std::string& group) const {
    // Static, so the reference returned for an unknown group stays valid after the call.
    static const std::vector<Entry> kEmpty;
    auto it = groups_.find(group);
    return it == groups_.end() ? kEmpty : it->second;
}

// Among duplicate names the first listed wins; an unknown group gives nullptr just like an unknown
// name.
const SpriteCatalog::Entry* SpriteCatalog::Find(const std::string& group, const std::string& name) const {
    for (const Entry& e : Group(group)) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

std::vector<std::string> SpriteCatalog::Groups() const {
    std::vector<std::string> names;
    for (const auto& [k, v] : groups_) names.push_back(k);
    return names;
}

}  // namespace engine
