#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

// A table file's bytes with the owner that keeps them alive. A table read from them keeps the owner,
// so its texts can stay views into the bytes: the file is held once, wherever it already is.
struct TableBytes {
    std::span<const uint8_t> bytes;
    std::shared_ptr<const void> owner;

    // Bytes held by their own new owner.
    static TableBytes Owning(std::vector<uint8_t> bytes) {
        auto held = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
        return {std::span<const uint8_t>(*held), held};
    }
    // The bytes of a text that `owner` keeps alive; no copy is made.
    static TableBytes Within(const std::string& text, std::shared_ptr<const void> owner) {
        return {std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                std::move(owner)};
    }
};
