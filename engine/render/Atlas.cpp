/*
 * Builds a lookup of named sprites from a JSON document and resolves each to the picture it lies
 * on. FromJson settles the page list first, because sprites are checked against its length, then
 * passes each usable sprite to Add. Add keeps two containers in step: a map for Find and a list of
 * names for order. A fault in the pages refuses the document, while a fault in one sprite drops
 * only that sprite.
 */
#include "engine/render/Atlas.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// Zero width or height is accepted, negative is not. The rectangle may already be overwritten when
// this returns false.
bool ReadRect(const nlohmann::ordered_json& j, Rect& r) {
    if (!j.is_array() || j.size() != 4) return false;
    for (const auto& v : j) {
        if (!v.is_number()) return false;
    }
    r = Rect(j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>());
    return r.width >= 0 && r.height >= 0;
}

// "a.png" in folder "ui" becomes "ui/a.png"; a path starting with a slash, or an empty one, stays
// as it is.
std::string InFolder(std::string image, const std::string& folder) {
    if (!image.empty() && image.front() != '/' && !folder.empty()) image = folder + "/" + image;
    return image;
}

}  // namespace

Atlas::Atlas(std::string name, std::string imagePath) : name_(std::move(name)), pages_{std::move(imagePath)} {}

Atlas::Atlas(std::string name, std::vector<std::string> pages) : name_(std::move(name)), pages_(std::move(pages)) {
    // Both ImagePath overloads fall back on pages_.front(), so the list must never be empty.
    if (pages_.empty()) pages_.emplace_back();
}

std::shared_ptr<Atlas> Atlas::FromJson(std::string name, const nlohmann::json& doc,
                                       const std::string& folder) {
    return FromJson(std::move(name), nlohmann::ordered_json(doc), folder);
}

std::shared_ptr<Atlas> Atlas::FromJson(std::string name, const nlohmann::ordered_json& doc,
                                       const std::string& folder) {
    if (!doc.is_object()) return nullptr;
    auto sprites = doc.find("sprites");
    if (sprites == doc.end() || !sprites->is_object()) return nullptr;
    std::vector<std::string> pages;
    // "pages" wins when both it and "image" are present.
    if (auto list = doc.find("pages"); list != doc.end()) {
        if (!list->is_array() || list->empty()) return nullptr;
        for (const auto& page : *list) {
            if (!page.is_string()) return nullptr;
            pages.push_back(InFolder(page.get<std::string>(), folder));
        }
    } else {
        pages.push_back(InFolder(doc.value("image", std::string()), folder));
    }
    auto atlas = std::make_shared<Atlas>(std::move(name), std::move(pages));
    for (auto& [key, value] : sprites->items()) {
        Sprite s;
        s.name = key;
        if (value.is_object()) {
            if (!ReadRect(value.value("rect", nlohmann::ordered_json()), s.rect)) continue;
            if (auto page = value.find("page"); page != value.end()) {
                // The type test comes first, so a negative or fractional page is refused before it
                // is converted. With two pages, 0 and 1 pass and 2 drops the sprite.
                if (!page->is_number_unsigned() || page->get<size_t>() >= atlas->pages_.size()) continue;
                s.page = page->get<size_t>();
            }
            Rect border;
            // A missing or malformed border leaves the sprite without one. ReadRect's last two
            // values serve as right and bottom here, so a negative one there discards the whole
            // border.
            if (ReadRect(value.value("border", nlohmann::ordered_json()), border)) {
                s.borderLeft = border.x;
                s.borderTop = border.y;
                s.borderRight = border.width;
                s.borderBottom = border.height;
            }
        } else if (!ReadRect(value, s.rect)) {
            continue;
        }
        atlas->Add(std::move(s));
    }
    return atlas;
}

const std::string& Atlas::ImagePath(const Sprite& sprite) const {
    // A sprite passed to Add directly has had no page check, hence the fallback.
    return sprite.page < pages_.size() ? pages_[sprite.page] : pages_.front();
}

const Atlas::Sprite* Atlas::Find(const std::string& sprite) const {
    auto it = sprites_.find(sprite);
    return it == sprites_.end() ? nullptr : &it->second;
}

void Atlas::Add(Sprite sprite) {
    // Copied first, since the move below empties the sprite that holds the name.
    std::string key = sprite.name;
    // Only a new name is appended; a replacement keeps its position and the list stays free of
    // duplicates.
    if (sprites_.find(key) == sprites_.end()) names_.push_back(key);
    sprites_[key] = std::move(sprite);
}

}  // namespace engine
