#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "platform/HttpClient.h"
#include "platform/WebForm.h"

// One HTTP request that runs in the background and is polled from the main thread: done, the error
// text (empty on success; an error status counts as an error) and the body.
class WebRequest {
public:
    // Largest body kept in memory.
    static constexpr size_t kMaxBody = 64u << 20;

    static std::shared_ptr<WebRequest> Get(const std::string& url);
    // A POST of the form's fields, URL-encoded.
    static std::shared_ptr<WebRequest> Post(const std::string& url, const WebForm& form);

    ~WebRequest();
    bool isDone() const;
    std::string error() const;
    std::string text() const;
    long status() const;
    const std::string& url() const { return url_; }
    // Gives up: the request completes at once with an error.
    void Abort();

private:
    struct State;
    explicit WebRequest(std::string url);
    void Start(HttpClient::Request request);

    std::string url_;
    std::shared_ptr<State> state;
    uint64_t id = 0;
};
