#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// HTTP over one libcurl multi handle driven by one background thread. Completions run on that thread.
// Every transfer is limited to http and https (redirects included, at most 5), verifies TLS, and has a
// connect time-out and a stall limit, so that none can hang for ever.
class HttpClient {
public:
    struct Request {
        std::string method = "GET";  // "GET", "POST" or "HEAD"
        std::string url;
        // Extra header lines ("Name: value"); "Name:" removes one of libcurl's defaults.
        std::vector<std::string> headers;
        std::string body;
        long timeoutMs = 0;  // whole transfer; 0 for none (the stall limit still applies)
        // From the start until the status line arrives, by the client's clock; 0 for none.
        long responseTimeoutMs = 0;
        long connectTimeoutMs = 10000;
        long stallSeconds = 30;  // below 1 byte/s for this long ends the transfer
        // Ask for bytes from here to the end. A 206 reply must then say it starts there.
        int64_t rangeFrom = -1;
        size_t maxBodyBytes = 16u << 20;
    };

    struct Response {
        bool responded = false;  // a status line arrived
        long status = 0;
        std::string body;
        int64_t contentLength = -1;
        std::string error;  // empty when the transfer finished
        bool aborted = false;
        bool tooLarge = false;
        bool requestSent = false;  // the request line, headers and whole body went out
    };

    enum class SinkResult { Accept, Pause, Abort };
    // Streaming receiver: takes the status and the next bytes. Pause keeps the bytes for a later Resume.
    using Sink = std::function<SinkResult(long status, const char* data, size_t size)>;
    using Done = std::function<void(Response&)>;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The process-wide client.
    static HttpClient& Shared();

    // Starts a transfer; the id names it for Abort and Resume. done runs exactly once.
    uint64_t Start(Request request, Done done, Sink sink = {});
    void Abort(uint64_t id);
    void Resume(uint64_t id);
    // The clock of the response wait, in milliseconds; steady time unless set (empty restores it).
    void SetClock(std::function<int64_t()> msClock);

    // Percent-encodes everything but unreserved characters (letters, digits, "-._~").
    static std::string Escape(const std::string& text);
    // The URL as it may be logged: without user information, query or fragment, which may carry tokens.
    static std::string LogSafeUrl(const std::string& url);
    // A text with every URL in it cut the way LogSafeUrl cuts one.
    static std::string LogSafeText(const std::string& text);
    // Percent-encodes each segment of a relative path, keeping the '/' between them.
    static std::string EscapePath(const std::string& path);

    struct Transfer;

private:
    void Run();
    void Finish(std::shared_ptr<Transfer> t, int code);

    std::mutex lock;
    bool stopping = false;
    uint64_t nextId = 1;
    std::vector<std::shared_ptr<Transfer>> incoming;
    std::vector<uint64_t> aborts;
    std::vector<uint64_t> resumes;
    std::map<uint64_t, std::shared_ptr<Transfer>> active;
    std::function<int64_t()> clock;
    void* multi = nullptr;
    std::thread worker;
};
