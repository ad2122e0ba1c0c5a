/*
 * Sends single GET and POST requests as routines of one component, each looking at its WebRequest
 * once a frame until it is done. SendPostMsg and HttpRequest only start a routine, so results and
 * errors come after they have returned.
 */
#include "platform/HttpHelpMono.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "platform/WebRequest.h"

engine::Ref<HttpHelpMono>& HttpHelpMono::Instance() {
    static engine::Ref<HttpHelpMono> instance;
    return instance;
}

HttpHelpMono* HttpHelpMono::GetInstance() {
    if (HttpHelpMono* h = Instance().get()) return h;
    engine::GameObject* root = engine::GameObject::Find("AppMain");
    if (root == nullptr) {
        engine::Log::Error("HttpHelpMono: no AppMain object");
        return nullptr;
    }
    HttpHelpMono* h = root->GetComponent<HttpHelpMono>();
    if (h == nullptr) h = root->AddComponent<HttpHelpMono>();
    Instance() = h;
    return h;
}

void HttpHelpMono::Awake() {
    engine::DontDestroyOnLoad(gameObject());
}

void HttpHelpMono::OnDestroy() {
    // Only the stored component clears the slot, so destroying another one leaves it in place.
    // After a clear, GetInstance looks for the component again.
    if (Instance().get() == this) Instance().reset();
}

void HttpHelpMono::SendPostMsg(const std::string& _url, const std::string& _key, const std::string& _msg) {
    WebForm form;
    form.AddField("key", _key);
    form.AddField("msg", _msg);
    StartCoroutine(SendPost(_url, std::move(form)));
}

// The parameters are taken by value, as the routine runs on after the caller's strings may be
// gone.
engine::Routine HttpHelpMono::SendPost(std::string _url, WebForm form) {
    auto www = WebRequest::Post(_url, form);
    while (!www->isDone()) co_await engine::NextFrame{};
    const std::string err = www->error();
    if (!err.empty()) engine::Log::Error(err);
}

void HttpHelpMono::HttpRequest(const std::string& url, StringGetBack backAction, StringGetBack errorback) {
    StartCoroutine(StartHttpRequest(url, std::move(backAction), std::move(errorback)));
}

engine::Routine HttpHelpMono::StartHttpRequest(std::string url, StringGetBack backAction,
                                               StringGetBack errorback) {
    // An empty URL ends the routine without either callback, so a caller cannot count on one of
    // them to run.
    if (url.empty()) co_return;
    auto www = WebRequest::Get(url);
    while (!www->isDone()) co_await engine::NextFrame{};
    const std::string err = www->error();
    if (!err.empty()) {
        if (errorback) errorback(err);
        engine::Log::Error("error is :" + err + " url==" + HttpClient::LogSafeUrl(url));
        co_return;
    }
    if (backAction) backAction(www->text());
}
