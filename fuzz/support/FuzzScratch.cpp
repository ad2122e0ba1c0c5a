/*
 * Keeps a folder named after the process id, so that parallel fuzz processes do not share files.
 * Reset prepares it for an input, and Strays then lists what landed outside the two expected
 * names.
 */
#include "fuzz/support/FuzzScratch.h"

#include <unistd.h>

#include <fstream>
#include <iterator>

#include "fuzz/support/FuzzCheck.h"

namespace fs = std::filesystem;

FuzzScratch::FuzzScratch()
    : root(fs::temp_directory_path() / ("shelter_fuzz_" + std::to_string(::getpid()))) {
    // A process id can be reused, so a folder left by an earlier process is removed first.
    fs::remove_all(root);
    fs::create_directories(root);
}

FuzzScratch::~FuzzScratch() {
    // The error-code overload reports failure without throwing a filesystem error out of the
    // destructor.
    std::error_code ec;
    fs::remove_all(root, ec);
}

void FuzzScratch::Reset(const uint8_t* data, size_t size) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(root)) fs::remove_all(entry.path(), ec);
    fs::create_directories(Box());
    std::ofstream out(Input(), std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // Closing flushes the buffer, so a late write failure also shows in the check below.
    out.close();
    FUZZ_CHECK(out.good(), "the input file is written");
}

std::vector<std::string> FuzzScratch::Strays() const {
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(root)) {
        const std::string name = entry.path().filename().string();
        if (name != "box" && name != "in") out.push_back(name);
    }
    return out;
}

std::vector<uint8_t> FuzzScratch::ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
