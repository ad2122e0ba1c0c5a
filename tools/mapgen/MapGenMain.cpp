// mapgen PANEL SCENE_TABLE NODES PLAN OUT   writes the map screen's layout with the world map in it
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "tools/mapgen/WorldMapLayout.h"

namespace {

// Binary mode keeps the bytes as they are, so line endings are not translated on any platform.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The caller chooses the JSON type: ordered_json keeps keys in file order, plain json sorts them.
// Parse errors gain the path here, while ReadFile's error already has it.
template <class Json>
Json ReadJson(const std::string& path) {
    try {
        return Json::parse(ReadFile(path));
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(path + ": " + e.what());
    }
}

// Written next to the target and renamed, so a failed run leaves no half-written layout behind.
void WriteFile(const std::string& path, const std::string& text) {
    const std::string temp = path + ".tmp";
    {
        // The inner block closes the stream before the rename below.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) throw std::runtime_error("cannot write " + temp);
    }
    std::filesystem::rename(temp, path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::cerr << "usage: mapgen PANEL SCENE_TABLE NODES PLAN OUT\n";
        return 2;
    }
    try {
        // The panel is read as ordered_json so that its keys keep their order in the written
        // layout.
        const auto panel = ReadJson<nlohmann::ordered_json>(argv[1]);
        const std::string table = ReadFile(argv[2]);
        const auto nodes = ReadJson<nlohmann::json>(argv[3]);
        const auto plan = ReadJson<nlohmann::json>(argv[4]);
        nlohmann::ordered_json layout;
        try {
            layout = WorldMapLayout::Build(panel, table, nodes, plan);
        } catch (const std::invalid_argument& e) {
            throw std::runtime_error(std::string(argv[2]) + ": " + e.what());
        }
        // Directories are made only after Build has succeeded, and before WriteFile, whose stream
        // cannot create them.
        std::filesystem::create_directories(std::filesystem::path(argv[5]).parent_path());
        WriteFile(argv[5], layout.dump(1) + "\n");
    } catch (const std::exception& e) {
        std::cerr << "mapgen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
