#include "platform/UnpackTarget.h"

#include <system_error>

namespace fs = std::filesystem;

UnpackTarget::UnpackTarget(fs::path r) : root(std::move(r)) {}

bool UnpackTarget::IsSafeName(const std::string& name, std::string* why) {
    auto refuse = [&](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    if (name.empty()) return refuse("empty name");
    if (name.find('\0') != std::string::npos) return refuse("NUL in name");
    if (name.find('\\') != std::string::npos) return refuse("backslash in name");
    if (name[0] == '/') return refuse("absolute name");
    if (name.size() >= 2 && name[1] == ':') return refuse("drive letter in name");
    size_t start = 0;
    while (start <= name.size()) {
        const size_t slash = name.find('/', start);
        const std::string part =
            name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part == "..") return refuse("parent folder in name");
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return true;
}

std::optional<fs::path> UnpackTarget::Resolve(const std::string& name, std::string* why) const {
    if (!IsSafeName(name, why)) return std::nullopt;
    fs::path out = root;
    // Every part that exists already must be a real folder or file, never a link out of the folder.
    fs::path walk = root;
    for (const auto& part : fs::path(name)) {
        if (part.empty() || part == ".") continue;
        walk /= part;
        std::error_code ec;
        const auto st = fs::symlink_status(walk, ec);
        if (!ec && fs::is_symlink(st)) {
            if (why) *why = "path through a symbolic link";
            return std::nullopt;
        }
    }
    out /= fs::path(name);
    return out.lexically_normal();
}
