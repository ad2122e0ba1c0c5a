/*
 * Stores elements in one owned array and tracks the used count apart from the capacity. Add grows
 * the array when it is full, and removal closes the gap so that the used slots stay contiguous and
 * in order. Growing and trimming both move the elements to a new array, which makes earlier
 * pointers and references into the list stale.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>

// A growable array with its own growth rule: doubling, but to at least 32.
// Clear keeps the buffer; Release drops it; Trim cuts it to the element count.
template <class T>
class QuickList {
public:
    QuickList() : QuickList(8) {}
    // A size of zero or less allocates nothing; the first Add then makes the buffer.
    explicit QuickList(int size) {
        if (size > 0) {
            buffer_ = std::make_unique<T[]>(static_cast<std::size_t>(size));
            capacity_ = size;
        }
    }

    int Count() const { return size_; }
    int Capacity() const { return capacity_; }
    bool HasBuffer() const { return buffer_ != nullptr; }

    void Add(const T& item) {
        if (buffer_ == nullptr || size_ == capacity_) AllocateMore();
        buffer_[static_cast<std::size_t>(size_++)] = item;
    }

    // The old values stay in their slots until overwritten, so whatever they own is not freed
    // here.
    void Clear() { size_ = 0; }

    void Release() {
        buffer_.reset();
        capacity_ = 0;
        size_ = 0;
    }

    void Remove(const T& item) {
        for (int i = 0; i < size_; ++i) {
            if (buffer_[static_cast<std::size_t>(i)] == item) {
                RemoveAt(i);
                return;
            }
        }
    }

    // Removing index 1 of 4 elements moves slots 2 and 3 down by one and resets slot 3, so the
    // freed slot holds no leftover copy. An index outside the count is ignored.
    void RemoveAt(int index) {
        if (buffer_ == nullptr || index < 0 || index >= size_) return;
        --size_;
        buffer_[static_cast<std::size_t>(index)] = T{};
        for (int i = index; i < size_; ++i) {
            buffer_[static_cast<std::size_t>(i)] = buffer_[static_cast<std::size_t>(i + 1)];
        }
        buffer_[static_cast<std::size_t>(size_)] = T{};
    }

    void Trim() {
        if (size_ == 0) {
            Release();
            return;
        }
        if (size_ < capacity_) {
            auto copy = std::make_unique<T[]>(static_cast<std::size_t>(size_));
            std::copy(buffer_.get(), buffer_.get() + size_, copy.get());
            buffer_ = std::move(copy);
            capacity_ = size_;
        }
    }

    // Trims, then hands out the buffer itself (no copy); nullptr when empty.
    T* ToArray() {
        // The list still owns the result. After the trim it is full, so the next Add allocates a
        // new buffer and the pointer goes stale.
        Trim();
        return buffer_.get();
    }

    // Slot access checked against the capacity, not the count.
    T& operator[](int index) {
        CheckSlot(index);
        return buffer_[static_cast<std::size_t>(index)];
    }
    const T& operator[](int index) const {
        CheckSlot(index);
        return buffer_[static_cast<std::size_t>(index)];
    }

private:
    void CheckSlot(int index) const {
        if (buffer_ == nullptr || index < 0 || index >= capacity_) {
            throw std::out_of_range("QuickList index out of range");
        }
    }

    void AllocateMore() {
        // The default capacity of 8 grows to 32, not 16, then to 64 and 128.
        int next = buffer_ != nullptr ? std::max(capacity_ * 2, 32) : 32;
        auto grown = std::make_unique<T[]>(static_cast<std::size_t>(next));
        if (size_ > 0) std::copy(buffer_.get(), buffer_.get() + size_, grown.get());
        buffer_ = std::move(grown);
        capacity_ = next;
    }

    std::unique_ptr<T[]> buffer_;
    int capacity_ = 0;
    int size_ = 0;
};
