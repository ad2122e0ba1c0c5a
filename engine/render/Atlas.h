#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

namespace engine {

// A picture holding many sprites, each a rectangle of it (pixels, origin top left) with an
// optional nine-slice border (left, top, right, bottom).
class Atlas {
public:
    struct Sprite {
        std::string name;
        Rect rect;
        float borderLeft = 0, borderTop = 0, borderRight = 0, borderBottom = 0;
        bool HasBorder() const {
            return borderLeft > 0 || borderTop > 0 || borderRight > 0 || borderBottom > 0;
        }
    };

    Atlas(std::string name, std::string imagePath);

    // {"image": "ui_main.png", "sprites": {"btn": [x, y, w, h] | {"rect": [...], "border": [l, t, r, b]}}}
    // The image path is taken relative to `folder`. nullptr when the document has no sprites table.
    // Read from an ordered document, Names() keeps the order the file lists the sprites in (a picture
    // holding the parts of one thing, in drawing order); from a plain one they come sorted by name.
    static std::shared_ptr<Atlas> FromJson(std::string name, const nlohmann::ordered_json& doc,
                                           const std::string& folder);
    static std::shared_ptr<Atlas> FromJson(std::string name, const nlohmann::json& doc,
                                           const std::string& folder);

    const std::string& Name() const { return name_; }
    const std::string& ImagePath() const { return imagePath_; }
    const Sprite* Find(const std::string& sprite) const;
    // A sprite of a name already held replaces it in its place.
    void Add(Sprite sprite);
    size_t Count() const { return sprites_.size(); }
    // Sprite names in the order they were added.
    const std::vector<std::string>& Names() const { return names_; }

private:
    std::string name_;
    std::string imagePath_;
    std::map<std::string, Sprite> sprites_;
    std::vector<std::string> names_;
};

}  // namespace engine
