#include "engine/ui/WebLink.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
struct State {
    WebLink::Handler handler;
    std::vector<std::string> opened;
};
State& S() {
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
