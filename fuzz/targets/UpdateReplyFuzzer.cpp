// The update server's version reply (JSON): a reply without an object and an integer "ret" changes
// nothing; otherwise "ret", "version" and "url" are taken as they are, the version decision is reached
// exactly for the codes that ask for it, and the query of the reply's URL never reaches the log.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/LogCapture.h"
#include "engine/testing/TestDriver.h"
#include "fuzz/support/FuzzCheck.h"
#include "platform/UpdateManager.h"

namespace {

// The engine without the object "AppMain": the version decision finds no downloader and says so,
// so a reply never starts a transfer from the fuzzer.
void Boot() {
    static engine::TestDriver* driver = [] {
        auto* d = new engine::TestDriver();  // never destroyed: libFuzzer leaves through exit()
        d->Boot();
        return d;
    }();
    (void)driver;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Boot();
    const std::string text(reinterpret_cast<const char*>(data), size);
    UpdateManager& u = UpdateManager::Instance();
    u.clientResVersion = 5;
    u.clientRet = 11;
    u.serverResVersion = 5;
    u.serverUrl = "http://old.example/";
    const bool firstSuggestion = size % 2 == 0;
    UpdateManager::isShowSuggestUpdata = firstSuggestion;

    engine::LogCapture log;
    u.CheckBack(text);

    const auto reply = nlohmann::json::parse(text, nullptr, false);
    const bool object = !reply.is_discarded() && reply.is_object();
    const auto ret = object ? reply.find("ret") : reply.end();
    const bool good = object && ret != reply.end() && ret->is_number_integer();
    // The reply itself may hold the downloader's words: only a line of its own counts.
    bool decided = false;
    for (const auto& line : log.lines())
        decided = decided || line.message == "DownLoadHelper: no AppMain object";
    FUZZ_CHECK(!log.lines().empty() && log.lines()[0].message.rfind("checkBack info=", 0) == 0,
               "the reply is logged first");
    if (!good) {
        FUZZ_CHECK(u.clientRet == 11 && u.serverResVersion == 5 && u.serverUrl == "http://old.example/",
                   "a reply without an integer ret changes nothing");
        FUZZ_CHECK(log.Count(engine::LogLevel::Exception) == 1, "a broken reply is logged as an exception");
        FUZZ_CHECK(!decided, "a broken reply decides nothing");
    } else {
        const int32_t code = static_cast<int32_t>(ret->get<int64_t>());
        FUZZ_CHECK(u.clientRet == code, "ret is taken");
        int32_t version = 5;
        std::string url = "http://old.example/";
        const auto v = reply.find("version");
        if (v != reply.end() && v->is_number_integer()) {
            version = static_cast<int32_t>(v->get<int64_t>());
            const auto w = reply.find("url");
            if (w != reply.end() && w->is_string()) url = w->get<std::string>();
        }
        if (code == 4) version = 0;
        FUZZ_CHECK(u.serverResVersion == version, "the version is taken (0 for ret 4)");
        FUZZ_CHECK(u.serverUrl == url, "the url is taken after a version");
        const bool wantsDecision = code != 2 && !(code == 3 && firstSuggestion);
        FUZZ_CHECK(decided == wantsDecision, "the version decision follows ret");
        FUZZ_CHECK(UpdateManager::isShowSuggestUpdata == (firstSuggestion && code != 3),
                   "the first ret 3 is used up");
    }

    // The query or fragment of the reply's URL, however escaped, never appears in the log unless the
    // reply holds it elsewhere too, the part of the URL before it included.
    if (object) {
        const auto w = reply.find("url");
        if (w != reply.end() && w->is_string()) {
            const std::string url = w->get<std::string>();
            const size_t cut = url.find_first_of("?#");
            const std::string tail = cut == std::string::npos ? "" : url.substr(cut + 1);
            if (tail.size() >= 6) {
                // A reply too deep to write out is logged by its size; otherwise it was written out,
                // and so can be here.
                const std::string first = log.lines()[0].message;
                const bool bySize = first.rfind("checkBack info=(", 0) == 0 && first.size() > 25 &&
                                    first.ends_with("nested too deep to show)");
                bool elsewhere = url.substr(0, cut).find(tail) != std::string::npos;
                if (!bySize && !elsewhere) {
                    nlohmann::json rest = reply;
                    rest.erase("url");
                    elsewhere =
                        rest.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).find(tail) !=
                        std::string::npos;
                }
                if (!elsewhere) FUZZ_CHECK(!log.Contains(tail), "the URL's query stays out of the log");
            }
        }
    }
    return 0;
}
