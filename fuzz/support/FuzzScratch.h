#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// A private folder for one fuzz process, emptied before every input: "box" holds what a target
// unpacks or writes, "in" the input file, and anything that appears beside them escaped.
class FuzzScratch {
public:
    FuzzScratch();
    ~FuzzScratch();
    FuzzScratch(const FuzzScratch&) = delete;
    FuzzScratch& operator=(const FuzzScratch&) = delete;

    // Empties the folder and writes the input file.
    void Reset(const uint8_t* data, size_t size);
    const std::filesystem::path& Root() const { return root; }
    std::filesystem::path Box() const { return root / "box"; }
    std::filesystem::path Input() const { return root / "in"; }
    // Names at the top of the folder other than "box" and "in".
    std::vector<std::string> Strays() const;

    static std::vector<uint8_t> ReadAll(const std::filesystem::path& file);

private:
    std::filesystem::path root;
};
