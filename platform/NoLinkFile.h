#pragma once

#include <cstdio>
#include <string>

// Opens a file that a download or an unpack writes: never through a symbolic link at its own name,
// and only when it is a regular file.
class NoLinkFile {
public:
    // Create: a new or emptied file. Continue: an existing file, positioned at its end.
    enum class Mode { Create, Continue };

    // nullptr when the file cannot be opened so, with the reason in why.
    static std::FILE* Open(const std::string& path, Mode mode, std::string* why = nullptr);
};
