// atlaspack OUT.png OUT.json PICTURE...
//     packs pictures into the pages of one atlas, OUT.png the first and OUT_<page>.png the others
//     beside it; a PICTURE is a PNG (its sprite name is the file's stem, its nine-slice border and
//     its page the data-border and data-page of the SVG beside it) or @LIST, a file of PNG paths
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/art/ArtStyle.h"
#include "tools/art/AtlasPacker.h"
#include "tools/art/PngImage.h"

namespace {

namespace fs = std::filesystem;

void AddPicture(AtlasPacker& packer, const fs::path& png) {
    fs::path svg = png;
    svg.replace_extension(".svg");
    ArtStyle::Border border;
    std::string page;
    std::ifstream in(svg, std::ios::binary);
    if (in) {
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        border = ArtStyle::ReadBorder(text, svg.string());
        page = ArtStyle::ReadPage(text, svg.string());
    }
    packer.Add(png.stem().string(), PngImage::Read(png), border, std::move(page));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: atlaspack OUT.png OUT.json PICTURE...\n";
        return 2;
    }
    try {
        AtlasPacker packer;
        for (int i = 3; i < argc; ++i) {
            const std::string arg = argv[i];
            if (arg.empty() || arg[0] != '@') {
                AddPicture(packer, arg);
                continue;
            }
            std::ifstream list(arg.substr(1));
            if (!list) throw std::runtime_error(arg.substr(1) + ": cannot read");
            for (std::string line; std::getline(list, line);)
                if (!line.empty()) AddPicture(packer, line);
        }
        packer.Pack();
        const fs::path png = argv[1], json = argv[2];
        for (size_t i = 0; i < packer.Pages().size(); ++i)
            packer.Pages()[i].image.Write(png.parent_path() / packer.PageFile(png.filename().string(), i));
        const fs::path temp = json.string() + ".tmp";
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out << packer.Description(png.filename().string()).dump(1) << '\n';
            if (!out.flush()) throw std::runtime_error(json.string() + ": cannot write");
        }
        fs::rename(temp, json);
    } catch (const std::exception& e) {
        std::cerr << "atlaspack: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
