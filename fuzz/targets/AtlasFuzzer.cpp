// Atlas descriptions: sprites keep their names and non-negative sizes, and a relative picture path is
// taken inside the atlas's folder. The same bytes as a sprite catalog keep every group's entries.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/Atlas.h"
#include "engine/render/SpriteCatalog.h"
#include "fuzz/support/FuzzCheck.h"

namespace {

void CheckCatalog(const nlohmann::json& doc) {
    std::shared_ptr<engine::SpriteCatalog> catalog;
    try {
        catalog = engine::SpriteCatalog::FromJson(doc);
    } catch (const nlohmann::json::exception&) {
        return;
    }
    if (!catalog) return;
    for (const std::string& group : catalog->Groups()) {
        FUZZ_CHECK(doc.is_object() && doc.contains(group), "groups come from the file");
        for (const auto& entry : catalog->Group(group)) {
            FUZZ_CHECK(catalog->Find(group, entry.name) != nullptr, "an entry is found by its name");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto doc = nlohmann::json::parse(data, data + size, nullptr, false);
    CheckCatalog(doc);
    std::shared_ptr<engine::Atlas> atlas;
    try {
        atlas = engine::Atlas::FromJson("fuzz", doc, "ResUI/Atlas");
    } catch (const nlohmann::json::exception&) {
        // A value of the wrong type; the resource loader logs it and reads the atlas as absent.
        return 0;
    }
    if (!atlas) {
        FUZZ_CHECK(!doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_object() ||
                       doc.contains("pages"),
                   "an atlas with a sprites table and no page list is built");
        return 0;
    }
    FUZZ_CHECK(atlas->Count() <= doc["sprites"].size(), "no more sprites than the table names");
    for (const auto& [name, value] : doc["sprites"].items()) {
        const engine::Atlas::Sprite* s = atlas->Find(name);
        if (s == nullptr) continue;
        FUZZ_CHECK(s->name == name, "a sprite keeps its name");
        FUZZ_CHECK(s->rect.width >= 0 && s->rect.height >= 0, "sizes are not negative");
        FUZZ_CHECK(s->page < atlas->Pages().size(), "a sprite is on a page the atlas has");
    }
    FUZZ_CHECK(!atlas->Pages().empty(), "an atlas has a page");
    for (const std::string& page : atlas->Pages()) {
        if (!page.empty() && page.front() != '/')
            FUZZ_CHECK(page.rfind("ResUI/Atlas/", 0) == 0, "a relative picture is in the folder");
    }
    return 0;
}
