/*
 * Runs HTTP transfers on one worker thread that drives the libcurl handles. Start, Abort and
 * Resume only queue work under the lock and wake the worker; Run takes the queues over and drives
 * the transfers, while ReadHeader and WriteBody fill in each Transfer as data arrives. Finish ends
 * a transfer that got a handle: it turns the result code and the flags set by the callbacks into a
 * Response, frees the handle and calls done. The active map is used by the worker alone and so
 * needs no lock.
 */
#include "platform/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>

#include "core/CurlTransfer.h"

struct HttpClient::Transfer {
    uint64_t id = 0;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    Request request;
    Response response;
    Done done;
    Sink sink;
    bool paused = false;
    bool userAbort = false;
    bool headersIn = false;        // the status line of the current reply arrived
    int64_t rangeStart = -1;       // the first byte a Content-Range header names
    std::string refusal;           // why the reply itself was refused
    int64_t startedMs = 0;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

namespace {

int64_t SteadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The prefix must be in lower case, since only the data is folded. The length is needed because
// libcurl's header data is not null-terminated.
bool StartsWithNoCase(const char* data, size_t n, const char* prefix) {
    const size_t k = std::strlen(prefix);
    if (n < k) return false;
    for (size_t i = 0; i < k; ++i) {
        if (std::tolower(static_cast<unsigned char>(data[i])) != prefix[i]) return false;
    }
    return true;
}

// Every header line of every reply (redirects included): notes the status line and Content-Range.
size_t ReadHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<HttpClient::Transfer*>(user);
    const size_t n = size * count;
    if (StartsWithNoCase(data, n, "http/")) {
        // Stays true from the first status line on, so even a redirect ends the response wait. The
        // range start is cleared, so that one reply's value is not taken for the next one's.
        t->headersIn = true;
        t->rangeStart = -1;
    } else if (StartsWithNoCase(data, n, "content-range:")) {
        // "Content-Range: bytes FIRST-LAST/TOTAL"
        std::string value(data + 14, n - 14);
        const size_t digits = value.find_first_of("0123456789");
        const size_t unit = value.find("bytes");
        if (unit != std::string::npos && digits != std::string::npos && digits > unit) {
            int64_t first = 0;
            size_t i = digits;
            // The bound stops the loop before the value can overflow: a number under 2^56, times
            // ten plus nine, still fits in 64 bits. For "bytes 500-999/1000" the loop ends at the
            // '-' with 500.
            while (i < value.size() && std::isdigit(static_cast<unsigned char>(value[i])) &&
                   first < (int64_t{1} << 56)) {
                first = first * 10 + (value[i] - '0');
                ++i;
            }
            t->rangeStart = first;
        }
    }
    return n;
}

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<HttpClient::Transfer*>(user);
    const size_t n = size * count;
    long status = 0;
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
    // With bytes from 500 asked for, a 206 that names 0, or that leaves rangeStart at -1, ends the
    // transfer. A 200 passes, so a sink must read the status to learn that the body starts at byte
    // 0.
    if (status == 206 && (t->request.rangeFrom < 0 || t->rangeStart != t->request.rangeFrom)) {
        // A part that does not start where it was asked for would land in the wrong place.
        t->refusal = "partial reply starts at byte " + std::to_string(t->rangeStart) + ", asked for " +
                     std::to_string(t->request.rangeFrom);
        t->userAbort = true;
        return 0;
    }
    if (t->sink) {
        // Returning 0 makes libcurl end the transfer with a write error, so the flag set beside it
        // is what tells Finish the reason. After a pause libcurl hands over the same bytes again,
        // so a sink must not have used them when it answers Pause.
        switch (t->sink(status, data, n)) {
            case HttpClient::SinkResult::Accept:
                return n;
            case HttpClient::SinkResult::Pause:
                t->paused = true;
                return CURL_WRITEFUNC_PAUSE;
            case HttpClient::SinkResult::Abort:
                t->userAbort = true;
                return 0;
        }
    }
    // Checked before appending, so the body never grows past the cap: with 90 bytes held and a cap
    // of 100, 10 more are taken and 16 more are refused.
    if (t->response.body.size() + n > t->request.maxBodyBytes) {
        t->response.tooLarge = true;
        return 0;
    }
    t->response.body.append(data, n);
    return n;
}

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

}  // namespace

HttpClient::HttpClient() : clock(SteadyMs) {
    static CurlGlobal global;
    multi = curl_multi_init();
    worker = std::thread([this] { Run(); });
}

// Blocks until Run has completed everything left as aborted, so done callbacks still run here, on
// the worker. One of them must not destroy the client, as the thread would then join itself. The
// multi handle goes after the join because Run uses it to the end.
HttpClient::~HttpClient() {
    {
        std::lock_guard<std::mutex> guard(lock);
        stopping = true;
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi));
    worker.join();
    curl_multi_cleanup(static_cast<CURLM*>(multi));
}

HttpClient& HttpClient::Shared() {
    // Never destroyed: transfers may still be running while the process exits.
    static auto* client = new HttpClient();
    return *client;
}

// The worker may finish a quick transfer and run done before the caller has received the id, so
// done cannot rely on the caller having stored it.
uint64_t HttpClient::Start(Request request, Done done, Sink sink) {
    auto t = std::make_shared<Transfer>();
    t->request = std::move(request);
    t->done = std::move(done);
    t->sink = std::move(sink);
    {
        std::lock_guard<std::mutex> guard(lock);
        t->id = nextId++;
        incoming.push_back(t);
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi));
    return t->id;
}

// Only queues the request: done still runs, later and on the worker. An id that has already
// finished is ignored.
void HttpClient::Abort(uint64_t id) {
    {
        std::lock_guard<std::mutex> guard(lock);
        aborts.push_back(id);
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi));
}

void HttpClient::Resume(uint64_t id) {
    {
        std::lock_guard<std::mutex> guard(lock);
        resumes.push_back(id);
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi));
}

// The clock is called with the lock held, so it must not call back into Start, Abort, Resume or
// SetClock.
void HttpClient::SetClock(std::function<int64_t()> msClock) {
    {
        std::lock_guard<std::mutex> guard(lock);
        clock = msClock ? std::move(msClock) : std::function<int64_t()>(SteadyMs);
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi));
}

std::string HttpClient::Escape(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

std::string HttpClient::LogSafeUrl(const std::string& url) {
    std::string out = url.substr(0, url.find_first_of("?#"));
    const size_t scheme = out.find("://");
    // "//host/path" names a host too, without a scheme.
    const size_t hostStart = scheme != std::string::npos ? scheme + 3 : out.rfind("//", 0) == 0 ? 2 : 0;
    const size_t pathStart = out.find('/', hostStart);
    const size_t at = out.rfind('@', pathStart == std::string::npos ? std::string::npos : pathStart);
    if (at != std::string::npos && at >= hostStart) out.erase(hostStart, at + 1 - hostStart);
    return out;
}

std::string HttpClient::LogSafeText(const std::string& text) {
    auto opens = [](char c) {
        return std::isspace(static_cast<unsigned char>(c)) || c == '"' || c == '\'' || c == '<' || c == '(';
    };
    std::string out;
    size_t pos = 0;
    for (;;) {
        const size_t slashes = text.find("//", pos);
        if (slashes == std::string::npos) break;
        size_t start = slashes;
        if (start > pos && text[start - 1] == ':') {
            // "scheme://..."
            --start;
            while (start > pos && std::isalpha(static_cast<unsigned char>(text[start - 1]))) --start;
        } else if (start > pos && !opens(text[start - 1])) {
            // Two slashes inside a path, not the start of a URL.
            out += text.substr(pos, slashes + 2 - pos);
            pos = slashes + 2;
            continue;
        }
        size_t end = slashes + 2;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])) && text[end] != '"' &&
               text[end] != '\'' && text[end] != '<' && text[end] != '>') {
            ++end;
        }
        out += text.substr(pos, start - pos) + LogSafeUrl(text.substr(start, end - start));
        pos = end;
    }
    return out + text.substr(pos);
}

std::string HttpClient::EscapePath(const std::string& path) {
    std::string out;
    size_t start = 0;
    for (;;) {
        const size_t slash = path.find('/', start);
        out += Escape(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        out.push_back('/');
        start = slash + 1;
    }
    return out;
}

void HttpClient::Run() {
    auto* m = static_cast<CURLM*>(multi);
    for (;;) {
        std::vector<std::shared_ptr<Transfer>> added;
        std::vector<uint64_t> toAbort;
        std::vector<uint64_t> toResume;
        int64_t now = 0;
        {
            std::lock_guard<std::mutex> guard(lock);
            if (stopping) break;
            // Only the hand-over happens under the lock. The rest of the pass runs without it, so
            // done and sink can call Start, Abort or Resume without a deadlock.
            added.swap(incoming);
            toAbort.swap(aborts);
            toResume.swap(resumes);
            now = clock();
        }
        // New transfers enter active before the aborts are looked up, so a Start and an Abort
        // taken over in the same pass still meet.
        for (auto& t : added) {
            CURL* e = curl_easy_init();
            t->easy = e;
            const Request& r = t->request;
            curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
            SetSafeTransferOptions(e);
            curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, r.connectTimeoutMs);
            if (r.timeoutMs > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, r.timeoutMs);
            curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
            curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, r.stallSeconds);
            if (!t->sink)
                curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxBodyBytes));
            curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
            curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, WriteBody);
            curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
            curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, ReadHeader);
            curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
            t->startedMs = now;
            if (r.method == "POST") {
                curl_easy_setopt(e, CURLOPT_POST, 1L);
                curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
                // libcurl does not copy the post data but reads it from the Transfer, so the body
                // must stay unchanged until the handle is gone.
                curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
            } else if (r.method == "HEAD") {
                curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
            } else {
                curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
            }
            if (r.rangeFrom >= 0) {
                const std::string range = std::to_string(r.rangeFrom) + "-";
                curl_easy_setopt(e, CURLOPT_RANGE, range.c_str());
            }
            for (const auto& h : r.headers) t->headerList = curl_slist_append(t->headerList, h.c_str());
            // No "Expect: 100-continue" round trip for bodies.
            t->headerList = curl_slist_append(t->headerList, "Expect:");
            curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headerList);
            curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
            active[t->id] = t;
            curl_multi_add_handle(m, e);
        }
        for (uint64_t id : toAbort) {
            auto it = active.find(id);
            if (it != active.end()) Finish(it->second, -1);
        }
        // Collected first, because Finish erases from active and would break the loop over it. A
        // transfer started at 1000 with a wait of 5000 still lives at 6000 and ends at 6001.
        std::vector<std::shared_ptr<Transfer>> unanswered;
        for (const auto& [id, t] : active) {
            const long wait = t->request.responseTimeoutMs;
            if (wait > 0 && !t->headersIn && now - t->startedMs > wait) unanswered.push_back(t);
        }
        for (auto& t : unanswered) Finish(t, CURLE_OPERATION_TIMEDOUT);
        for (uint64_t id : toResume) {
            auto it = active.find(id);
            if (it != active.end() && it->second->paused) {
                // Cleared before the call, since curl_easy_pause may deliver the kept bytes at
                // once and the sink may answer Pause again; clearing afterwards would lose that
                // and leave the transfer stuck.
                it->second->paused = false;
                curl_easy_pause(it->second->easy, CURLPAUSE_CONT);
            }
        }
        int running = 0;
        curl_multi_perform(m, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(m, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* raw = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
            // Copied now, as the message is no longer valid once Finish removes the handle.
            const int code = msg->data.result;
            auto it = raw ? active.find(raw->id) : active.end();
            if (it != active.end()) Finish(it->second, code);
        }
        // Sleeps for at most 200 ms, which bounds how late an expired response wait is noticed; a
        // wakeup ends the sleep early.
        curl_multi_poll(m, nullptr, 0, 200, nullptr);
    }
    // Shutting down: every transfer still running completes as aborted.
    while (!active.empty()) Finish(active.begin()->second, -1);
    // These never got a handle, so Finish cannot take them, but their done still has to run.
    for (auto& t : incoming) {
        t->response.error = "aborted";
        t->response.aborted = true;
        if (t->done) t->done(t->response);
    }
}

// Takes the pointer by value: callers pass the one stored in active, and erasing that entry could
// otherwise destroy the Transfer before done runs. The code is a CURLcode, or -1 for an abort.
void HttpClient::Finish(std::shared_ptr<Transfer> t, int code) {
    Response& r = t->response;
    long status = 0;
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
    r.status = status;
    r.responded = status > 0;
    curl_off_t length = -1;
    curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    r.contentLength = length;
    long requestSize = 0;
    curl_easy_getinfo(t->easy, CURLINFO_REQUEST_SIZE, &requestSize);
    curl_off_t uploaded = 0;
    curl_easy_getinfo(t->easy, CURLINFO_SIZE_UPLOAD_T, &uploaded);
    r.requestSent = requestSize > 0 && (t->request.method != "POST" ||
                                        uploaded >= static_cast<curl_off_t>(t->request.body.size()));
    if (code == -1) {
        r.aborted = true;
        r.error = "aborted";
    } else if (code != CURLE_OK) {
        // The order matters: tooLarge, refusal and userAbort can all arrive as the same write
        // error, and a refusal sets userAbort too, so its text has to be tried first.
        if (r.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            r.tooLarge = true;
            r.error = "response too large";
        } else if (!t->refusal.empty()) {
            r.error = t->refusal;
        } else if (t->userAbort) {
            r.error = "aborted by receiver";
        } else if (code == CURLE_OPERATION_TIMEDOUT && !t->headersIn && t->errorBuffer[0] == 0) {
            r.error = "no response within " + std::to_string(t->request.responseTimeoutMs) + " ms";
        } else {
            r.error = t->errorBuffer[0] ? t->errorBuffer : curl_easy_strerror(static_cast<CURLcode>(code));
        }
        if (code == CURLE_OPERATION_TIMEDOUT) r.aborted = true;
    }
    curl_multi_remove_handle(static_cast<CURLM*>(multi), t->easy);
    curl_easy_cleanup(t->easy);
    curl_slist_free_all(t->headerList);
    t->easy = nullptr;
    t->headerList = nullptr;
    active.erase(t->id);
    // Runs last, when the handle and the map entry are gone, so an Abort or Resume of this id from
    // inside it has no effect.
    if (t->done) t->done(r);
}
