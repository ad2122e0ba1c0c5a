#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

namespace engine {

// Pictures (pages) holding many sprites, each a rectangle of one page (pixels, origin top left)
// with an optional nine-slice border (left, top, right, bottom). Pages let a screen load only the
// pictures it draws.
class Atlas {
public:
    struct Sprite {
        std::string name;
        Rect rect;
        float borderLeft = 0, borderTop = 0, borderRight = 0, borderBottom = 0;
        size_t page = 0;
        bool HasBorder() const {
            return borderLeft > 0 || borderTop > 0 || borderRight > 0 || borderBottom > 0;
        }
    };

    // One page.
    Atlas(std::string name, std::string imagePath);
    // `pages` holds at least one picture path.
    Atlas(std::string name, std::vector<std::string> pages);

    // {"image": "ui_main.png" | "pages": ["ui_main.png", "ui_main_big.png"],
    //  "sprites": {"btn": [x, y, w, h] | {"rect": [...], "border": [l, t, r, b], "page": 1}}}
    // A sprite is on the first page unless it names another. Picture paths are taken relative to
    // `folder`. nullptr when the document has no sprites table or no page; a sprite whose rectangle
    // or page is malformed is left out.
    // Read from an ordered document, Names() keeps the order the file lists the sprites in (a picture
    // holding the parts of one thing, in drawing order); from a plain one they come sorted by name.
    static std::shared_ptr<Atlas> FromJson(std::string name, const nlohmann::ordered_json& doc,
                                           const std::string& folder);
    static std::shared_ptr<Atlas> FromJson(std::string name, const nlohmann::json& doc,
                                           const std::string& folder);

    const std::string& Name() const { return name_; }
    // The picture of the first page.
    const std::string& ImagePath() const { return pages_.front(); }
    // The picture of the page the sprite is on (the first for a page the atlas lacks).
    const std::string& ImagePath(const Sprite& sprite) const;
    const std::vector<std::string>& Pages() const { return pages_; }
    const Sprite* Find(const std::string& sprite) const;
    // A sprite of a name already held replaces it in its place.
    void Add(Sprite sprite);
    size_t Count() const { return sprites_.size(); }
    // Sprite names in the order they were added.
    const std::vector<std::string>& Names() const { return names_; }

private:
    std::string name_;
    std::vector<std::string> pages_;
    std::map<std::string, Sprite> sprites_;
    std::vector<std::string> names_;
};

}  // namespace engine
