#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "tools/art/ArtStyle.h"
#include "tools/art/PngImage.h"

// Packs pictures into the pages of an atlas: shelves of rows, tallest first, each picture in a cell
// of `padding` pixels around it filled by repeating its edge pixels, so that filtering never reads a
// neighbour. A picture goes on the page it names, or when it names none and is larger than
// `ownPageArea` pixels on a page of its own named after it, or else on the main page; so a screen
// loads only the pages of what it draws. Each page is as small as its shelves allow. Same pictures
// in any order give the same atlas.
class AtlasPacker {
public:
    struct Placed {
        std::string name;
        int x = 0, y = 0, width = 0, height = 0;
        ArtStyle::Border border;
        size_t page = 0;
    };
    // The main page (named "") comes first when it holds anything, then the others by name.
    struct Page {
        std::string name;
        PngImage image;
    };

    explicit AtlasPacker(int padding = 2, int maxSize = 4096, long long ownPageArea = 512 * 512)
        : padding_(padding), maxSize_(maxSize), ownPageArea_(ownPageArea) {}

    // Throws when the name is already taken or the border is wider than the picture.
    void Add(std::string name, PngImage image, ArtStyle::Border border, std::string page = {});
    // Throws when the pictures of a page do not fit in maxSize × maxSize.
    void Pack();

    const std::vector<Page>& Pages() const { return pages_; }
    const std::vector<Placed>& Placements() const { return placed_; }
    // The file of a page beside the first page's file `imageName`: "ui.png", "ui_<page>.png".
    std::string PageFile(const std::string& imageName, size_t page) const;
    // One page: {"image": imageName, "sprites": {name: [x, y, w, h] | {"rect": [...], "border": [l, t, r, b]}}};
    // more: {"pages": [imageName, ...], "sprites": {...}} with "page": n on the sprites past the first.
    nlohmann::json Description(const std::string& imageName) const;

private:
    struct Entry {
        std::string name;
        PngImage image;
        ArtStyle::Border border;
        std::string page;
    };
    // Height of a shelf layout of the sorted entries at `width`; 0 when one is wider.
    int LayoutHeight(const std::vector<const Entry*>& entries, int width, std::vector<Placed>* out) const;
    // Lays out and draws one page of the entries.
    Page PackPage(std::string name, const std::vector<const Entry*>& entries, size_t index);

    int padding_;
    int maxSize_;
    long long ownPageArea_;
    std::vector<Entry> entries_;
    std::vector<Placed> placed_;
    std::vector<Page> pages_;
};
