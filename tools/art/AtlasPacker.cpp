/*
 * Collects pictures, sorts them into pages, and draws each page as shelves at the best width it
 * finds. Pack orders the entries and groups them by page; PackPage tries widths through
 * LayoutHeight, then runs it once more to record the places and copies the pixels. PageFile and
 * Description read the pages_ and placed_ that Pack leaves behind, so they are meaningful only
 * after it.
 */
#include "tools/art/AtlasPacker.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

// Names must be unique across all pages, because Description uses them as the keys of a single
// object. A border that exactly fills the picture is still accepted.
void AtlasPacker::Add(std::string name, PngImage image, ArtStyle::Border border, std::string page) {
    for (const Entry& e : entries_)
        if (e.name == name) throw std::runtime_error("atlas: two pictures named " + name);
    if (border.left + border.right > image.width || border.top + border.bottom > image.height)
        throw std::runtime_error("atlas: the border of " + name + " is larger than the picture");
    entries_.push_back({std::move(name), std::move(image), border, std::move(page)});
}

// With padding 2, pictures of 10×10 and 6×6 take cells of 14×14 and 10×10. At width 20 the second
// cell starts a new shelf at y = 14, giving height 24 and places (2, 2) and (2, 16); at width 24
// both share one shelf of height 14.
int AtlasPacker::LayoutHeight(const std::vector<const Entry*>& entries, int width, std::vector<Placed>* out) const {
    int x = 0, y = 0, shelf = 0;
    for (const Entry* e : entries) {
        const int w = e->image.width + 2 * padding_, h = e->image.height + 2 * padding_;
        if (w > width) return 0;
        if (x + w > width) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        if (out) out->push_back({e->name, x + padding_, y + padding_, e->image.width, e->image.height, e->border});
        x += w;
        shelf = std::max(shelf, h);
    }
    return y + shelf;
}

AtlasPacker::Page AtlasPacker::PackPage(std::string name, const std::vector<const Entry*>& entries, size_t index) {
    int narrowest = 1;
    for (const Entry* e : entries) narrowest = std::max(narrowest, e->image.width + 2 * padding_);
    // The smallest area, then the squarest, then the narrowest.
    int bestWidth = 0, bestHeight = 0;
    long long bestArea = 0;
    // Every width is tried because the height falls in jumps as cells move up a shelf. In the
    // example of two pictures above, 14×24 and 24×14 tie in area and in squareness, and the strict
    // comparisons keep the first found, the narrower.
    for (int width = narrowest; width <= maxSize_; ++width) {
        const int height = LayoutHeight(entries, width, nullptr);
        if (height == 0 || height > maxSize_) continue;
        const long long area = static_cast<long long>(width) * height;
        const bool better = bestWidth == 0 || area < bestArea ||
                            (area == bestArea && std::abs(width - height) < std::abs(bestWidth - bestHeight));
        if (better) {
            bestWidth = width;
            bestHeight = height;
            bestArea = area;
        }
    }
    if (bestWidth == 0)
        throw std::runtime_error("atlas: the pictures of page '" + name + "' do not fit in " +
                                 std::to_string(maxSize_));
    std::vector<Placed> placed;
    // The same entries and width repeat the winning layout, this time recording one place per
    // entry in order, so placed[i] belongs to entries[i] below.
    LayoutHeight(entries, bestWidth, &placed);
    Page page{std::move(name), {}};
    page.image.width = bestWidth;
    page.image.height = std::max(bestHeight, 1);
    page.image.rgba.assign(static_cast<size_t>(page.image.width) * page.image.height * 4, 0);
    for (size_t i = 0; i < entries.size(); ++i) {
        const PngImage& src = entries[i]->image;
        Placed& p = placed[i];
        p.page = index;
        // The loops cover the padding as well, and the clamp repeats the nearest edge pixel there.
        // For a picture 10 wide with padding 2, dx runs from -2 to 11; -2 and -1 read column 0, 10
        // and 11 read column 9.
        for (int dy = -padding_; dy < src.height + padding_; ++dy) {
            const int sy = std::clamp(dy, 0, src.height - 1);
            for (int dx = -padding_; dx < src.width + padding_; ++dx) {
                const int sx = std::clamp(dx, 0, src.width - 1);
                const std::uint8_t* from = src.At(sx, sy);
                std::copy(from, from + 4, page.image.At(p.x + dx, p.y + dy));
            }
        }
        placed_.push_back(std::move(p));
    }
    return page;
}

void AtlasPacker::Pack() {
    // The unique name settles ties in size, so the order in which pictures were added cannot show.
    // The sort must come before the grouping, which keeps pointers into entries_.
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        if (a.image.height != b.image.height) return a.image.height > b.image.height;
        if (a.image.width != b.image.width) return a.image.width > b.image.width;
        return a.name < b.name;
    });
    std::map<std::string, std::vector<const Entry*>> groups;
    for (const Entry& e : entries_) {
        const long long area = static_cast<long long>(e.image.width) * e.image.height;
        // The limit itself still fits the main page: with the default of 262144 pixels, 512×512
        // stays there while 600×500 gets a page under its own name.
        const std::string& page = !e.page.empty() ? e.page : area > ownPageArea_ ? e.name : e.page;
        groups[page].push_back(&e);
    }
    placed_.clear();
    pages_.clear();
    // The main page sorts first (its name is empty); an atlas of nothing is one empty page.
    if (groups.empty()) groups[""];
    // The size is read before the push, so the index given to PackPage is the position the page
    // will have.
    for (auto& [name, entries] : groups) pages_.push_back(PackPage(name, entries, pages_.size()));
}

std::string AtlasPacker::PageFile(const std::string& imageName, size_t page) const {
    // Page 0 takes the plain image name even when it is a named page, which happens when nothing
    // is on the main page.
    if (page == 0 || page >= pages_.size()) return imageName;
    const size_t dot = imageName.rfind('.');
    const std::string stem = dot == std::string::npos ? imageName : imageName.substr(0, dot);
    const std::string extension = dot == std::string::npos ? std::string() : imageName.substr(dot);
    return stem + "_" + pages_[page].name + extension;
}

nlohmann::json AtlasPacker::Description(const std::string& imageName) const {
    nlohmann::json sprites = nlohmann::json::object();
    for (const Placed& p : placed_) {
        nlohmann::json rect = {p.x, p.y, p.width, p.height};
        const ArtStyle::Border& b = p.border;
        const bool bordered = b.left || b.top || b.right || b.bottom;
        // The short form, a bare rectangle, can carry neither border nor page, so a sprite needing
        // either is written as an object.
        if (!bordered && p.page == 0) {
            sprites[p.name] = rect;
            continue;
        }
        nlohmann::json& s = sprites[p.name];
        s["rect"] = rect;
        if (bordered) s["border"] = {b.left, b.top, b.right, b.bottom};
        if (p.page != 0) s["page"] = p.page;
    }
    if (pages_.size() <= 1) return {{"image", imageName}, {"sprites", sprites}};
    nlohmann::json files = nlohmann::json::array();
    for (size_t i = 0; i < pages_.size(); ++i) files.push_back(PageFile(imageName, i));
    return {{"pages", files}, {"sprites", sprites}};
}
