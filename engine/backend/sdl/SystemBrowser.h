#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Opens an address in the desktop's browser. On Linux SDL hands the address to xdg-open and says
// it worked whether or not xdg-open exists, so the opener is looked up on PATH first.
class SystemBrowser {
public:
    // False, with an error naming this class, when no opener is found or SDL refuses.
    static bool Open(const std::string& url);
    // The first executable `name` in the PATH-style list `dirs`; empty when there is none.
    static std::filesystem::path FindOnPath(const std::string& name, const std::string& dirs);
};

}  // namespace engine
