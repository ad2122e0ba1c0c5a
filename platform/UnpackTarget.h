#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Maps names from outside (archive entries, update-list names) to paths inside one folder. A name that
// could leave the folder is refused: empty, absolute, a drive letter, a ".." part, a backslash, a NUL,
// or a path through a symbolic link below the folder.
class UnpackTarget {
public:
    explicit UnpackTarget(std::filesystem::path root);

    // The path inside the folder, or nothing (with the reason in why) for a refused name.
    std::optional<std::filesystem::path> Resolve(const std::string& name, std::string* why = nullptr) const;
    static bool IsSafeName(const std::string& name, std::string* why = nullptr);

    const std::filesystem::path& Root() const { return root; }

private:
    std::filesystem::path root;
};
