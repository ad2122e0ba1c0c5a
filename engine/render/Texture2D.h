#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// An image file of the content folder; drawing reads the file, layout only needs its size.
class Texture2D {
public:
    Texture2D(std::string name, std::string path, int width, int height)
        : name_(std::move(name)), path_(std::move(path)), width_(width), height_(height) {}

    // Size from the PNG header; nullptr when the bytes are not a PNG.
    static std::shared_ptr<Texture2D> FromPng(std::string name, std::string path,
                                              const std::vector<std::uint8_t>& bytes);

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    std::string name_;
    std::string path_;
    int width_;
    int height_;
};

}  // namespace engine
