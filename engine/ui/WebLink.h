#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Opens a web page in the system browser through the backend's handler; every request is kept
// so headless runs can show what would have opened.
class WebLink {
public:
    using Handler = std::function<void(const std::string& url)>;

    // Only http and https addresses are passed on; others are logged and dropped.
    static void Open(const std::string& url);
    // A page shipped with the game, opened as a file:// address; a missing file is logged and dropped.
    static void OpenFile(const std::filesystem::path& file);
    // The file:// address of an absolute path, percent-encoded.
    static std::string FileUrl(const std::filesystem::path& file);
    static void SetHandler(Handler handler);
    static const std::vector<std::string>& opened();
    static void ClearOpened();
};

}  // namespace engine
