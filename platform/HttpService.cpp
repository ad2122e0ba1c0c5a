/*
 * Downloads by URL and shares one request among callers that ask for the same URL while it runs.
 * The Load overloads start loadFromRemote, which on a later frame either joins a running entry of
 * downloadList or adds a new one. Update walks that list, reports progress, and answers the
 * callers of a request that is done or has run too long. An entry keeps its callbacks, progress
 * callbacks and parameters in step, one of each per caller.
 */
#include "platform/HttpService.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Assets::Scripts::Framework::Network {

engine::Ref<HttpService>& HttpService::Instance() {
    static engine::Ref<HttpService> instance;
    return instance;
}

HttpService* HttpService::Singleton() {
    if (HttpService* s = Instance().get()) return s;
    engine::GameObject* root = engine::GameObject::Find("AppMain");
    if (root == nullptr) {
        engine::Log::Error("[Http Service] no AppMain object");
        return nullptr;
    }
    HttpService* s = root->AddComponent<HttpService>();
    Instance() = s;
    return s;
}

void HttpService::Awake() {
    // Covers a component that was added without Singleton; the last one to awake holds the slot.
    Instance() = this;
}

void HttpService::OnDestroy() {
    if (Instance().get() == this) Instance().reset();
}

bool HttpService::CheckUrl(const std::string& url) {
    if (url.empty()) {
        engine::Log::Error("[Http Service] URL is NULL");
        return false;
    }
    return true;
}

namespace {
HttpService::Callback OrNothing(HttpService::Callback cb) {
    return cb ? std::move(cb) : [](const WebRequest*, const std::any&) {};
}
HttpService::ProgressCallback NoProgress() {
    return [](const WebRequest*) {};
}
std::shared_ptr<WebForm> Copy(const WebForm* form) {
    // The routine reads the form only on a later frame, when the caller's own may be gone. Null
    // stays null and leads to a GET.
    return form ? std::make_shared<WebForm>(*form) : nullptr;
}
}  // namespace

void HttpService::Load(const std::string& url, Callback callback, const std::any& param, int timeout) {
    if (!CheckUrl(url)) return;
    StartCoroutine(
        loadFromRemote(url, OrNothing(std::move(callback)), NoProgress(), param, nullptr, timeout));
}

void HttpService::Load(const std::string& url, Callback callback, int timeout) {
    if (!CheckUrl(url)) return;
    engine::Log::Info("[Http Service] " + HttpClient::LogSafeUrl(url));
    StartCoroutine(
        loadFromRemote(url, OrNothing(std::move(callback)), NoProgress(), std::any(), nullptr, timeout));
}

void HttpService::Load(const std::string& url, Callback callback, const WebForm* form, const std::any& param,
                       int timeout) {
    if (!CheckUrl(url)) return;
    StartCoroutine(
        loadFromRemote(url, OrNothing(std::move(callback)), NoProgress(), param, Copy(form), timeout));
}

void HttpService::Load(const std::string& url, Callback callback, ProgressCallback progressCallback,
                       const std::any& param, int timeout) {
    if (!CheckUrl(url)) return;
    if (!progressCallback) progressCallback = NoProgress();
    if (timeout == 0) timeout = DEFAULT_TIMEOUT;
    StartCoroutine(loadFromRemote(url, OrNothing(std::move(callback)), std::move(progressCallback), param,
                                  nullptr, timeout));
}

void HttpService::Load(const std::string& url, Callback callback, ProgressCallback progressCallback,
                       const std::any& param, const WebForm* form, int timeout) {
    // The callbacks go through as given, empty ones included; Update tests them before calling.
    StartCoroutine(
        loadFromRemote(url, std::move(callback), std::move(progressCallback), param, Copy(form), timeout));
}

engine::Routine HttpService::loadFromRemote(std::string url, Callback callback,
                                            ProgressCallback progressCallback, std::any param,
                                            std::shared_ptr<WebForm> form, int timeout) {
    // Waits before touching downloadList, so that a callback which calls Load from inside Update
    // does not grow the list while Update is walking it.
    co_await engine::NextFrame{};
    for (auto& r : downloadList) {
        // The URL alone decides a match. A caller that joins shares the first caller's request and
        // its timeout, counted from the first start.
        if (r.Url == url) {
            r.callbacks.push_back(std::move(callback));
            r.progressCallbacks.push_back(std::move(progressCallback));
            r.callbackParmas.push_back(std::move(param));
            co_return;
        }
    }
    URLRequest r;
    r.Url = url;
    r.callbacks.push_back(std::move(callback));
    r.progressCallbacks.push_back(std::move(progressCallback));
    r.startTime = engine::Time::realtimeSinceStartup();
    r.Timeout = timeout > 0 ? timeout : DEFAULT_TIMEOUT;
    r.wwwObject = form ? WebRequest::Post(url, *form) : WebRequest::Get(url);
    r.callbackParmas.push_back(std::move(param));
    downloadList.push_back(std::move(r));
}

void HttpService::Update() {
    std::vector<std::string> finished;
    for (auto& r : downloadList) {
        const WebRequest* www = r.wwwObject.get();
        // Being done is tested before the age, so an answer that arrived late but ahead of this
        // pass still counts.
        if (!www->isDone()) {
            if (engine::Time::realtimeSinceStartup() - r.startTime > static_cast<float>(r.Timeout)) {
                engine::Log::Warning("[Http Service]" + HttpClient::LogSafeUrl(r.Url) + ", TIMEOUT");
                for (size_t i = 0; i < r.callbacks.size(); ++i) {
                    const std::string err = www->error();
                    if (!err.empty()) engine::Log::Warning(err);
                    if (!r.progressCallbacks.empty()) r.progressCallbacks.erase(r.progressCallbacks.begin());
                    // A null request tells the receiver of a time-out; the second argument is then
                    // the URL, not the caller's own parameter.
                    if (r.callbacks[i]) r.callbacks[i](nullptr, std::any(r.Url));
                    if (!r.callbackParmas.empty()) r.callbackParmas.erase(r.callbackParmas.begin());
                }
                finished.push_back(r.Url);
            } else if (!r.progressCallbacks.empty() && r.progressCallbacks.front()) {
                r.progressCallbacks.front()(www);
            }
            continue;
        }
        // Failed requests come this way too, so a receiver has to check error() on the request it
        // is given.
        for (size_t i = 0; i < r.callbacks.size(); ++i) {
            const std::string err = www->error();
            if (!err.empty())
                engine::Log::Warning(gameObject()->name() + " : " + err + " , " +
                                     HttpClient::LogSafeUrl(r.Url));
            if (!r.progressCallbacks.empty()) r.progressCallbacks.erase(r.progressCallbacks.begin());
            std::any param;
            // Taking the front each time pairs parameters with callbacks: for callers A and B with
            // 1 and 2, A takes 1 and leaves 2 at the front for B.
            if (!r.callbackParmas.empty()) {
                param = std::move(r.callbackParmas.front());
                r.callbackParmas.erase(r.callbackParmas.begin());
            }
            // The entry that holds this request is erased at the end of the pass, so the receiver
            // should not keep the pointer.
            if (r.callbacks[i]) r.callbacks[i](www, param);
        }
        finished.push_back(r.Url);
    }
    // Entries are erased after the walk, since erasing inside it would break the loop. One match
    // per URL is enough, because loadFromRemote joins a caller to an existing entry instead of
    // adding a second.
    for (const auto& url : finished) {
        for (auto it = downloadList.begin(); it != downloadList.end(); ++it) {
            if (it->Url == url) {
                downloadList.erase(it);
                break;
            }
        }
    }
}

}  // namespace Assets::Scripts::Framework::Network
