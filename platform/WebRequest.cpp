#include "platform/WebRequest.h"

struct WebRequest::State {
    mutable std::mutex lock;
    bool done = false;
    std::string error;
    std::string body;
    long status = 0;
};

WebRequest::WebRequest(std::string u) : url_(std::move(u)), state(std::make_shared<State>()) {}

WebRequest::~WebRequest() {
    bool done = false;
    {
        std::lock_guard<std::mutex> g(state->lock);
        done = state->done;
    }
    if (!done) HttpClient::Shared().Abort(id);
}

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url) {
    std::shared_ptr<WebRequest> r(new WebRequest(url));
    HttpClient::Request req;
    req.url = url;
    r->Start(std::move(req));
    return r;
}

std::shared_ptr<WebRequest> WebRequest::Post(const std::string& url, const WebForm& form) {
    std::shared_ptr<WebRequest> r(new WebRequest(url));
    HttpClient::Request req;
    req.method = "POST";
    req.url = url;
    req.body = form.Encode();
    req.headers = {std::string("Content-Type: ") + WebForm::contentType};
    r->Start(std::move(req));
    return r;
}

void WebRequest::Start(HttpClient::Request req) {
    req.maxBodyBytes = kMaxBody;
    auto s = state;
    id = HttpClient::Shared().Start(std::move(req), [s](HttpClient::Response& resp) {
        std::lock_guard<std::mutex> g(s->lock);
        s->status = resp.status;
        if (!resp.error.empty()) {
            s->error = resp.error;
        } else if (resp.status >= 400) {
            s->error = "HTTP error " + std::to_string(resp.status);
        }
        s->body = std::move(resp.body);
        s->done = true;
    });
}

bool WebRequest::isDone() const {
    std::lock_guard<std::mutex> g(state->lock);
    return state->done;
}

std::string WebRequest::error() const {
    std::lock_guard<std::mutex> g(state->lock);
    return state->error;
}

std::string WebRequest::text() const {
    std::lock_guard<std::mutex> g(state->lock);
    return state->body;
}

long WebRequest::status() const {
    std::lock_guard<std::mutex> g(state->lock);
    return state->status;
}

void WebRequest::Abort() {
    HttpClient::Shared().Abort(id);
}
