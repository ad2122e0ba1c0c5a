// recordgen FIELDS OUT_DIR   writes OUT_DIR/<Record>.h and .cpp from the field list FIELDS
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "tools/tablegen/RecordSchema.h"
#include "tools/tablegen/RecordWriter.h"

namespace {

// Leaves a file that already reads the same untouched, so that its users are not rebuilt.
bool WriteIfChanged(const std::filesystem::path& path, const std::string& text) {
    {
        // Compared byte for byte, hence the binary mode. The inner block closes the file before it
        // may be replaced.
        std::ifstream in(path, std::ios::binary);
        if (in && std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) == text)
            return true;
    }
    // The text goes to a neighbouring file first, so a write that breaks off leaves the real one
    // as it was.
    const std::filesystem::path temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        // Flushing here brings out write errors that buffering would otherwise hide until the
        // stream closes.
        if (!out || !(out << text) || !out.flush()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) std::filesystem::remove(temp, ec);
    return !ec;
}

}  // namespace

// Exits with 2 for a wrong argument count and 1 for a reported failure, such as a field list that
// does not parse.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: recordgen FIELDS OUT_DIR\n";
        return 2;
    }
    const std::filesystem::path fields = argv[1];
    const std::filesystem::path outDir = argv[2];
    std::ifstream in(fields, std::ios::binary);
    if (!in) {
        std::cerr << "recordgen: cannot read " << fields.string() << '\n';
        return 1;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    try {
        // The file name decides the class name: Item.fields makes record Item, written to Item.h
        // and Item.cpp.
        const std::string record = fields.stem().string();
        // Parsing comes before any output, so a bad field list creates no directory and no file.
        RecordWriter writer(RecordSchema::Parse(record, text), "tables/records/" + fields.filename().string());
        std::filesystem::create_directories(outDir);
        if (!WriteIfChanged(outDir / (record + ".h"), writer.Header()) ||
            !WriteIfChanged(outDir / (record + ".cpp"), writer.Source())) {
            std::cerr << "recordgen: cannot write " << record << " into " << outDir.string() << '\n';
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "recordgen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
