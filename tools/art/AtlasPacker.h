#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "tools/art/ArtStyle.h"
#include "tools/art/PngImage.h"

// Packs pictures into one atlas picture: shelves of rows, tallest first, each picture in a cell of
// `padding` pixels around it filled by repeating its edge pixels, so that filtering never reads a
// neighbour. Same pictures in any order give the same atlas.
class AtlasPacker {
public:
    struct Placed {
        std::string name;
        int x = 0, y = 0, width = 0, height = 0;
        ArtStyle::Border border;
    };

    explicit AtlasPacker(int padding = 2, int maxSize = 4096) : padding_(padding), maxSize_(maxSize) {}

    // Throws when the name is already taken or the border is wider than the picture.
    void Add(std::string name, PngImage image, ArtStyle::Border border);
    // Throws when the pictures do not fit in maxSize × maxSize.
    void Pack();

    const PngImage& Image() const { return atlas_; }
    const std::vector<Placed>& Placements() const { return placed_; }
    // {"image": imageName, "sprites": {name: [x, y, w, h] | {"rect": [...], "border": [l, t, r, b]}}}
    nlohmann::json Description(const std::string& imageName) const;

private:
    struct Entry {
        std::string name;
        PngImage image;
        ArtStyle::Border border;
    };
    // Height of a shelf layout of the sorted entries at `width`; 0 when one is wider.
    int LayoutHeight(int width, std::vector<Placed>* out) const;

    int padding_;
    int maxSize_;
    std::vector<Entry> entries_;
    std::vector<Placed> placed_;
    PngImage atlas_;
};
