#include "tools/art/AtlasPacker.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

void AtlasPacker::Add(std::string name, PngImage image, ArtStyle::Border border) {
    for (const Entry& e : entries_)
        if (e.name == name) throw std::runtime_error("atlas: two pictures named " + name);
    if (border.left + border.right > image.width || border.top + border.bottom > image.height)
        throw std::runtime_error("atlas: the border of " + name + " is larger than the picture");
    entries_.push_back({std::move(name), std::move(image), border});
}

int AtlasPacker::LayoutHeight(int width, std::vector<Placed>* out) const {
    int x = 0, y = 0, shelf = 0;
    for (const Entry& e : entries_) {
        const int w = e.image.width + 2 * padding_, h = e.image.height + 2 * padding_;
        if (w > width) return 0;
        if (x + w > width) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        if (out)
            out->push_back({e.name, x + padding_, y + padding_, e.image.width, e.image.height, e.border});
        x += w;
        shelf = std::max(shelf, h);
    }
    return y + shelf;
}

void AtlasPacker::Pack() {
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        if (a.image.height != b.image.height) return a.image.height > b.image.height;
        if (a.image.width != b.image.width) return a.image.width > b.image.width;
        return a.name < b.name;
    });
    int bestWidth = 0, bestHeight = 0;
    long long bestArea = 0;
    for (int width = 32; width <= maxSize_; width *= 2) {
        const int height = LayoutHeight(width, nullptr);
        if (height == 0 || height > maxSize_) continue;
        const long long area = static_cast<long long>(width) * height;
        if (bestWidth == 0 || area < bestArea) {
            bestWidth = width;
            bestHeight = height;
            bestArea = area;
        }
    }
    if (bestWidth == 0)
        throw std::runtime_error("atlas: the pictures do not fit in " + std::to_string(maxSize_));
    placed_.clear();
    LayoutHeight(bestWidth, &placed_);
    atlas_.width = bestWidth;
    atlas_.height = std::max(bestHeight, 1);
    atlas_.rgba.assign(static_cast<size_t>(atlas_.width) * atlas_.height * 4, 0);
    for (size_t i = 0; i < entries_.size(); ++i) {
        const PngImage& src = entries_[i].image;
        const Placed& p = placed_[i];
        for (int dy = -padding_; dy < src.height + padding_; ++dy) {
            const int sy = std::clamp(dy, 0, src.height - 1);
            for (int dx = -padding_; dx < src.width + padding_; ++dx) {
                const int sx = std::clamp(dx, 0, src.width - 1);
                const std::uint8_t* from = src.At(sx, sy);
                std::copy(from, from + 4, atlas_.At(p.x + dx, p.y + dy));
            }
        }
    }
}

nlohmann::json AtlasPacker::Description(const std::string& imageName) const {
    nlohmann::json sprites = nlohmann::json::object();
    for (const Placed& p : placed_) {
        nlohmann::json rect = {p.x, p.y, p.width, p.height};
        const ArtStyle::Border& b = p.border;
        if (b.left || b.top || b.right || b.bottom)
            sprites[p.name] = {{"rect", rect}, {"border", {b.left, b.top, b.right, b.bottom}}};
        else
            sprites[p.name] = rect;
    }
    return {{"image", imageName}, {"sprites", sprites}};
}
