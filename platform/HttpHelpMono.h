#pragma once

#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "platform/WebForm.h"

// One HTTP request per call, run as a routine: a form POST whose answer is not used, and a GET whose
// body or error text goes back to the caller.
class HttpHelpMono : public engine::MonoBehaviour {
public:
    using StringGetBack = std::function<void(const std::string&)>;

    // The component on "AppMain" (found or added there); none (logged) without that object.
    static HttpHelpMono* GetInstance();

    void Awake() override;
    void OnDestroy() override;

    void SendPostMsg(const std::string& _url, const std::string& _key, const std::string& _msg);
    engine::Routine SendPost(std::string _url, WebForm form);
    void HttpRequest(const std::string& url, StringGetBack backAction, StringGetBack errorback);
    engine::Routine StartHttpRequest(std::string url, StringGetBack backAction, StringGetBack errorback);

private:
    static engine::Ref<HttpHelpMono>& Instance();
};
