#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Atlas;
class Texture2D;

// A rectangle of a picture with its scale in world units: rect pixels / pixelsPerUnit.
class Sprite {
public:
    Sprite(std::string name, std::string image, Rect rect, float pixelsPerUnit = 100.0f)
        : name_(std::move(name)), image_(std::move(image)), rect_(rect), pixelsPerUnit_(pixelsPerUnit) {}

    // nullptr when the atlas lacks the sprite.
    static std::shared_ptr<Sprite> FromAtlas(const Atlas& atlas, const std::string& name);
    // The whole picture at a content path, named by that path; nullptr (logged) when it is missing.
    static std::shared_ptr<Sprite> FromPicture(const std::string& path);
    // The whole picture as one sprite.
    static std::shared_ptr<Sprite> FromTexture(std::string name, const Texture2D& texture);

    const std::string& name() const { return name_; }
    const std::string& image() const { return image_; }
    const Rect& rect() const { return rect_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    Vector2 worldSize() const { return Vector2(rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_); }

private:
    std::string name_;
    std::string image_;
    Rect rect_;
    float pixelsPerUnit_;
};

}  // namespace engine
