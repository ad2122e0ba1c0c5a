/*
 * Works out which parts of the screen differ between two lists of drawn items. Between walks both
 * lists together, pairing equal items in order, and collects the clipped boxes of those left over.
 * These boxes are then merged, cut down to the allowed number and grown around items that must be
 * drawn whole, repeating until nothing changes. The boxes returned do not overlap, so their areas
 * can be added up and compared with the screen.
 */
#include "engine/render/DrawDamage.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <limits>
#include <string>
#include <utility>

namespace engine {

bool PixelBox::Overlaps(const PixelBox& o) const {
    // The far edges are exclusive: boxes spanning 0 to 10 and 10 to 20 touch but do not overlap.
    return !empty() && !o.empty() && x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
}

bool PixelBox::Contains(const PixelBox& o) const {
    return o.empty() || (x0 <= o.x0 && y0 <= o.y0 && o.x1 <= x1 && o.y1 <= y1);
}

PixelBox PixelBox::Intersect(const PixelBox& o) const {
    PixelBox r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    // Boxes that miss each other would give reversed edges, so the result is brought back to the
    // default box.
    return r.empty() ? PixelBox{} : r;
}

PixelBox PixelBox::Union(const PixelBox& o) const {
    // An empty box is left out, as its coordinates would otherwise stretch the result.
    if (empty()) return o;
    if (o.empty()) return *this;
    return PixelBox{std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

namespace {

using Item = DrawDamage::Item;

void Mix(uint64_t& h, uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
}

void Mix(uint64_t& h, float v) {
    Mix(h, static_cast<uint64_t>(std::bit_cast<uint32_t>(v)));
}

// A hash of the fields that most often tell two commands apart; equal commands hash equal.
uint64_t HashOf(const Item& item) {
    const DrawCommand& c = *item.command;
    uint64_t h = static_cast<uint64_t>(c.kind);
    Mix(h, static_cast<uint64_t>(item.stamp));
    for (float v : {c.rect.x, c.rect.y, c.rect.w, c.rect.h, c.color.r, c.color.g, c.color.b, c.color.a, c.angle})
        Mix(h, v);
    Mix(h, static_cast<uint64_t>(std::hash<std::string>{}(c.image)));
    Mix(h, static_cast<uint64_t>(std::hash<std::string>{}(c.text)));
    return h;
}

// The items of one list by hash, for finding the next one equal to a given item.
class Finder {
public:
    // Only a reference to the items is kept, so the list has to outlive the finder and stay
    // unchanged. Sorting by hash and then index lets Next jump straight to the first candidate at
    // or after a given index.
    explicit Finder(const std::vector<Item>& items) : items_(items) {
        keys_.reserve(items.size());
        for (size_t i = 0; i < items.size(); ++i) keys_.emplace_back(HashOf(items[i]), i);
        std::sort(keys_.begin(), keys_.end());
    }
    // The first index from `from` on whose item equals `item`, or npos.
    size_t Next(const Item& item, uint64_t hash, size_t from) const {
        auto it = std::lower_bound(keys_.begin(), keys_.end(), std::make_pair(hash, from));
        // Different items can share a hash, for instance when only flipX differs, which is not
        // hashed, so Same has the last word.
        for (; it != keys_.end() && it->first == hash; ++it) {
            if (DrawDamage::Same(items_[it->second], item)) return it->second;
        }
        return npos;
    }
    static constexpr size_t npos = std::numeric_limits<size_t>::max();

private:
    const std::vector<Item>& items_;
    std::vector<std::pair<uint64_t, size_t>> keys_;
};

// Folds every box into the others it overlaps, so that none overlaps another.
void MergeOverlapping(std::vector<PixelBox>& boxes) {
    bool merged = true;
    // A grown box may now reach one already passed, so the search starts over after each merge.
    // Every merge removes a box, which ends the loop.
    while (merged) {
        merged = false;
        for (size_t i = 0; i < boxes.size() && !merged; ++i) {
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                if (boxes[i].Overlaps(boxes[j])) {
                    boxes[i] = boxes[i].Union(boxes[j]);
                    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
            }
        }
    }
}

// Joins the two boxes whose union adds the least area until at most `maxBoxes` are left.
void Reduce(std::vector<PixelBox>& boxes, size_t maxBoxes) {
    // Many boxes: first join neighbours in reading order, halving them each round.
    constexpr size_t kCarefulBelow = 32;
    // The search below tries all pairs for every join, which is costly for long lists. With a
    // small limit, 100 boxes become at most 50 and then at most 25 before it begins.
    while (boxes.size() > std::max(maxBoxes, kCarefulBelow)) {
        std::sort(boxes.begin(), boxes.end(),
                  [](const PixelBox& a, const PixelBox& b) { return a.y0 != b.y0 ? a.y0 < b.y0 : a.x0 < b.x0; });
        std::vector<PixelBox> joined;
        for (size_t i = 0; i < boxes.size(); i += 2)
            joined.push_back(i + 1 < boxes.size() ? boxes[i].Union(boxes[i + 1]) : boxes[i]);
        boxes = std::move(joined);
        MergeOverlapping(boxes);
    }
    // A limit of 0 is treated as 1, since a single box has no partner to join.
    while (boxes.size() > std::max<size_t>(maxBoxes, 1)) {
        size_t bi = 0, bj = 1;
        long long best = std::numeric_limits<long long>::max();
        for (size_t i = 0; i < boxes.size(); ++i) {
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                // The area that would be repainted needlessly: two 10 by 10 boxes in one row with
                // a gap of 10 have a union of 300, so joining them costs 100.
                const long long cost = boxes[i].Union(boxes[j]).area() - boxes[i].area() - boxes[j].area();
                if (cost < best) {
                    best = cost;
                    bi = i;
                    bj = j;
                }
            }
        }
        boxes[bi] = boxes[bi].Union(boxes[bj]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(bj));
        MergeOverlapping(boxes);
    }
}

}  // namespace

bool DrawDamage::Same(const Item& a, const Item& b) {
    // Equal commands with different stamps count as changed.
    return a.stamp == b.stamp && *a.command == *b.command;
}

DrawDamage::Result DrawDamage::Between(const std::vector<Item>& before, const std::vector<Item>& after,
                                       const PixelBox& screen, size_t maxBoxes, double allShare,
                                       std::vector<size_t>* paired) {
    // Entry j will hold the index in `before` of the item paired with after[j]; items without a
    // partner keep kUnpaired.
    if (paired) paired->assign(after.size(), kUnpaired);
    std::vector<PixelBox> raw;
    auto hurt = [&](const Item& item) {
        // Changes wholly off the screen leave no box.
        const PixelBox b = item.box.Intersect(screen);
        if (!b.empty()) raw.push_back(b);
    };
    // Pairs equal commands in order on both sides; what is left over changed.
    const Finder inBefore(before);
    const Finder inAfter(after);
    size_t i = 0, j = 0;
    while (i < before.size() && j < after.size()) {
        if (Same(before[i], after[j])) {
            if (paired) (*paired)[j] = i;
            ++i;
            ++j;
            continue;
        }
        // The nearer match decides which list is skipped forward. From A B C to B C, B is found
        // one place on and A nowhere, so only A is damaged and B and C pair up. From A B to B A
        // the distances tie: A is damaged at its old place, B pairs, and A is damaged again as
        // new. A match lies past the current index, because the current items differ, so the walk
        // always advances.
        const size_t found = inBefore.Next(after[j], HashOf(after[j]), i);
        const size_t kept = inAfter.Next(before[i], HashOf(before[i]), j);
        if (found == Finder::npos && kept == Finder::npos) {
            hurt(before[i++]);
            hurt(after[j++]);
        } else if (kept == Finder::npos || (found != Finder::npos && found - i <= kept - j)) {
            while (i < found) hurt(before[i++]);
        } else {
            while (j < kept) hurt(after[j++]);
        }
    }
    while (i < before.size()) hurt(before[i++]);
    while (j < after.size()) hurt(after[j++]);

    Result result;
    std::vector<PixelBox>& boxes = result.boxes;
    // Dropping boxes that lie inside an earlier one keeps the list short for the merging, which
    // compares pairs.
    for (const PixelBox& b : raw) {
        bool taken = false;
        for (PixelBox& d : boxes) {
            if (d.Contains(b)) {
                taken = true;
                break;
            }
        }
        if (!taken) boxes.push_back(b);
    }
    MergeOverlapping(boxes);
    // Commands drawn only whole are taken in whole wherever damage reaches into them.
    bool grew = true;
    while (grew) {
        // Has to run again after each growth, since joining boxes can cover part of another whole
        // item. The boxes only grow or join and stay within the screen, so the loop ends.
        Reduce(boxes, maxBoxes);
        grew = false;
        for (const Item& item : after) {
            if (!item.whole) continue;
            // Clipped like the damage itself, so that the boxes do not reach past the screen and
            // distort the area share.
            const PixelBox b = item.box.Intersect(screen);
            for (PixelBox& d : boxes) {
                if (d.Overlaps(b) && !d.Contains(b)) {
                    d = d.Union(b);
                    grew = true;
                }
            }
        }
        if (grew) MergeOverlapping(boxes);
    }
    long long area = 0;
    for (const PixelBox& b : boxes) area += b.area();
    // The share has to be exceeded, not just met: on a 100 by 100 screen with allShare 0.5, an
    // area of 5000 is not enough but 5001 is. The boxes are returned in both cases.
    result.all = static_cast<double>(area) > allShare * static_cast<double>(screen.area());
    return result;
}

}  // namespace engine
