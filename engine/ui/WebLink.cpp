/*
 * Filters requests to open web and file pages, then records and forwards them. Open and OpenFile
 * each check their input first, append the accepted address to one shared list and then call the
 * installed handler, so a request is recorded even when no handler is set.
 */
#include "engine/ui/WebLink.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
struct State {
    WebLink::Handler handler;
    std::vector<std::string> opened;
};
State& S() {
    // Allocated once and never deleted, so the state stays usable while other static objects are
    // being destroyed.
    static auto* s = new State();
    return *s;
}
}  // namespace

void WebLink::Open(const std::string& url) {
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        Log::Warning("WebLink: refused to open " + url);
        return;
    }
    S().opened.push_back(url);
    if (S().handler) S().handler(url);
}

void WebLink::OpenFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        Log::Error("WebLink.OpenFile: no page at " + file.string());
        return;
    }
    const std::string url = FileUrl(std::filesystem::absolute(file, error));
    S().opened.push_back(url);
    if (S().handler) S().handler(url);
}

std::string WebLink::FileUrl(const std::filesystem::path& file) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string url = "file://";
    // The unsigned type keeps bytes above 127 positive, so both halves of the byte index kHex
    // within 0 to 15; a space, 0x20, becomes %20.
    for (unsigned char c : file.generic_string()) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 15];
        }
    }
    return url;
}

void WebLink::SetHandler(Handler handler) {
    S().handler = std::move(handler);
}
const std::vector<std::string>& WebLink::opened() {
    return S().opened;
}
void WebLink::ClearOpened() {
    S().opened.clear();
}

}  // namespace engine
