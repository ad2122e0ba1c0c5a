// artgen picture ART_ROOT SOURCE.svg OUT.png WORK.svg
//     pastes the shared style into one picture (kept as WORK.svg) and rasterises it
// artgen family ART_ROOT FAMILY.json OUT_DIR WORK_DIR MANIFEST
//     writes every picture of a family into WORK_DIR/<name>.svg, rasterises the changed ones into
//     OUT_DIR/<name>.png and lists the pictures in MANIFEST, one PNG path a line
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/art/ArtFamily.h"
#include "tools/art/ArtStyle.h"
#include "tools/art/SvgRasteriser.h"

namespace {

namespace fs = std::filesystem;

int Usage() {
    std::cerr << "usage: artgen picture ART_ROOT SOURCE.svg OUT.png WORK.svg\n"
                 "       artgen family ART_ROOT FAMILY.json OUT_DIR WORK_DIR MANIFEST\n";
    return 2;
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot read");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// True when the file changed (or was missing).
bool WriteIfChanged(const fs::path& file, const std::string& text) {
    std::error_code ec;
    if (fs::exists(file, ec)) {
        std::ifstream in(file, std::ios::binary);
        std::string old{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (old == text) return false;
    }
    fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) throw std::runtime_error(file.string() + ": cannot write");
    return true;
}

void Rasterise(const fs::path& svg, const fs::path& png) {
    std::error_code ec;
    fs::create_directories(png.parent_path(), ec);
    std::string error;
    if (!SvgRasteriser(SHELTER_RSVG_CONVERT).Rasterise(svg, png, error)) throw std::runtime_error(error);
}

int Picture(const fs::path& root, const fs::path& source, const fs::path& png, const fs::path& work) {
    const ArtStyle style = ArtStyle::Load(root);
    const std::string svg = style.Expand(ReadText(source), source.string());
    ArtStyle::ReadBorder(svg, source.string());
    WriteIfChanged(work, svg);
    try {
        Rasterise(work, png);
    } catch (const std::exception& e) {
        throw std::runtime_error(source.string() + ": " + e.what());
    }
    return 0;
}

int Family(const fs::path& root, const fs::path& source, const fs::path& outDir, const fs::path& workDir,
           const fs::path& manifest) {
    const ArtStyle style = ArtStyle::Load(root);
    nlohmann::json description;
    try {
        description = nlohmann::json::parse(ReadText(source));
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(source.string() + ": " + e.what());
    }
    std::string list;
    std::set<std::string> written;
    for (const ArtFamily::Picture& p : ArtFamily::Expand(description, style, source.string())) {
        ArtStyle::ReadBorder(p.svg, source.string() + " " + p.name);
        const fs::path svg = workDir / (p.name + ".svg");
        const fs::path png = outDir / (p.name + ".png");
        const bool changed = WriteIfChanged(svg, p.svg);
        if (changed || !fs::exists(png)) {
            try {
                Rasterise(svg, png);
            } catch (const std::exception& e) {
                std::error_code ec;
                fs::remove(svg, ec);  // so the next run tries again
                throw std::runtime_error(source.string() + " " + p.name + ": " + e.what());
            }
        }
        list += png.string() + "\n";
        written.insert(png.string());
    }
    // Pictures of members that are gone go too, so nothing stale is shipped.
    std::ifstream old(manifest);
    for (std::string line; std::getline(old, line);) {
        if (!line.empty() && !written.count(line)) {
            std::error_code ec;
            fs::remove(line, ec);
        }
    }
    old.close();
    WriteIfChanged(manifest, list);
    // The build compares the manifest's time with the description's.
    fs::last_write_time(manifest, fs::file_time_type::clock::now());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    try {
        if (command == "picture" && argc == 6) return Picture(argv[2], argv[3], argv[4], argv[5]);
        if (command == "family" && argc == 7) return Family(argv[2], argv[3], argv[4], argv[5], argv[6]);
    } catch (const std::exception& e) {
        std::cerr << "artgen: " << e.what() << '\n';
        return 1;
    }
    return Usage();
}
