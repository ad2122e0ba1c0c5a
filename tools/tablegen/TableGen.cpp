// tablegen encode TABLE SOURCE OUT   writes a table file from its readable source
// tablegen decode TABLE FILE         prints one JSON object per row
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "tables/TableCatalog.h"
#include "tables/TableText.h"

namespace {

int Usage() {
    std::cerr << "usage: tablegen encode TABLE SOURCE OUT\n"
                 "       tablegen decode TABLE FILE\n"
                 "tables:";
    for (const auto& name : TableCatalog::Names()) std::cerr << ' ' << name;
    std::cerr << '\n';
    return 2;
}

// Binary mode keeps every byte as stored, which Decode needs for table files. An empty file
// succeeds with empty text; false means the file could not be opened or the read failed.
bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Writes next to the target and renames, so a failed run leaves no half-written table behind.
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    const std::string temp = path + ".tmp";
    {
        // The inner block closes the stream before the rename, because some platforms refuse to
        // rename a file that is still open.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Flushing here brings out a late write error, such as a full disk, before the rename
        // replaces the old table.
        if (!out.flush()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

int Encode(const std::string& table, const std::string& source, const std::string& out) {
    std::string text;
    if (!ReadFile(source, text)) {
        std::cerr << "tablegen: cannot read " << source << '\n';
        return 1;
    }
    try {
        // The target is written only after all rows are parsed and encoded, so an exception from
        // either step leaves the existing file as it was.
        const auto rows = TableText::ParseRows(TableCatalog::Schema(table), text);
        const auto bytes = TableCatalog::Encode(table, rows);
        if (!WriteFile(out, bytes)) {
            std::cerr << "tablegen: cannot write " << out << '\n';
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "tablegen: " << source << ": " << e.what() << '\n';
        return 1;
    }
    return 0;
}

int Decode(const std::string& table, const std::string& file) {
    std::string data;
    if (!ReadFile(file, data)) {
        std::cerr << "tablegen: cannot read " << file << '\n';
        return 1;
    }
    const std::vector<uint8_t> bytes(data.begin(), data.end());
    const TableDecodeResult result = TableCatalog::Decode(table, bytes);
    const auto& schema = TableCatalog::Schema(table);
    // Rows are printed even when result.error is set: whatever was decoded goes to stdout first,
    // then the error goes to stderr and the exit code is 1.
    for (const auto& row : result.rows) {
        // Fields in schema order.
        nlohmann::ordered_json line = nlohmann::ordered_json::object();
        for (const FieldInfo& field : schema) {
            // A field the row lacks is left out of the line instead of being printed as null.
            if (row.contains(field.name)) line[field.name] = row[field.name];
        }
        // Indent -1 keeps the object on one line. The replace handler turns invalid UTF-8 into
        // U+FFFD, where the default one would throw.
        std::cout << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    }
    std::cout.flush();
    if (result.error) {
        std::cerr << "tablegen: " << file << ": " << *result.error << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() < 2) return Usage();
    // Checked before the command word, so Encode and Decode are reached only with a table the
    // catalog has.
    if (!TableCatalog::Has(args[1])) {
        std::cerr << "tablegen: unknown table " << args[1] << '\n';
        return Usage();
    }
    if (args[0] == "encode" && args.size() == 4) return Encode(args[1], args[2], args[3]);
    if (args[0] == "decode" && args.size() == 3) return Decode(args[1], args[2]);
    return Usage();
}
