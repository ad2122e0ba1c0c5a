#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "platform/WebForm.h"
#include "platform/WebRequest.h"

namespace Assets::Scripts::Framework::Network {

// GET and form POST requests for other code, watched from the per-frame step. Loads of a URL that is
// already in flight share its request; every caller gets its own completion with its own parameter.
class HttpService : public engine::MonoBehaviour {
public:
    using Callback = std::function<void(const WebRequest* response, const std::any& param)>;
    using ProgressCallback = std::function<void(const WebRequest* response)>;

    static constexpr int DEFAULT_TIMEOUT = 30;

    struct URLRequest {
        std::string Url;
        std::vector<Callback> callbacks;
        std::vector<ProgressCallback> progressCallbacks;
        std::shared_ptr<WebRequest> wwwObject;
        std::vector<std::any> callbackParmas;
        float startTime = 0;
        int32_t Timeout = DEFAULT_TIMEOUT;
    };

    // The component on "AppMain", added there on first use; none (logged) without that object.
    static HttpService* Singleton();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void Load(const std::string& url, Callback callback, const std::any& param, int timeout);
    void Load(const std::string& url, Callback callback, int timeout);
    void Load(const std::string& url, Callback callback, const WebForm* form, const std::any& param,
              int timeout);
    void Load(const std::string& url, Callback callback, ProgressCallback progressCallback,
              const std::any& param, int timeout);
    // Passes everything on unchecked: the caller gives both callbacks.
    void Load(const std::string& url, Callback callback, ProgressCallback progressCallback,
              const std::any& param, const WebForm* form, int timeout);

    const std::vector<URLRequest>& DownloadList() const { return downloadList; }

private:
    engine::Routine loadFromRemote(std::string url, Callback callback, ProgressCallback progressCallback,
                                   std::any param, std::shared_ptr<WebForm> form, int timeout);
    bool CheckUrl(const std::string& url);

    static engine::Ref<HttpService>& Instance();
    std::vector<URLRequest> downloadList;
};

}  // namespace Assets::Scripts::Framework::Network
