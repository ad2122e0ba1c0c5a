#pragma once

#include <atomic>
#include <cstdint>

// Counts every change of a table row's id, so that an index of rows by id can tell it is out of date
// however the row was reached.
class RowIdChanges {
public:
    static uint64_t Count() { return counter_.load(std::memory_order_relaxed); }
    static void Note() { counter_.fetch_add(1, std::memory_order_relaxed); }

    // A member of every record with an id: assigning a whole row over another changes its id too.
    // Made or moved into place, a row changes no indexed id.
    class Watch {
    public:
        Watch() = default;
        Watch(const Watch&) noexcept {}
        Watch& operator=(const Watch&) noexcept {
            Note();
            return *this;
        }
    };

private:
    static inline std::atomic<uint64_t> counter_{0};
};
