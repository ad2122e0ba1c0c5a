/*
 * Performs an HTTP GET with libcurl and blocks the calling thread until it ends. Append collects
 * the body in a local string. Failures are logged and returned as an empty string, so a caller
 * cannot tell them from an empty body.
 */
#include "core/GlobalFunction.h"

#include <curl/curl.h>

#include <string>

#include "core/CurlTransfer.h"
#include "engine/core/Log.h"

namespace {

// 16u << 20 is 16777216 bytes. A body of exactly that size fits; one more byte fails the request
// and the part already read is dropped.
constexpr std::size_t kMaxBody = 16u << 20;

std::size_t Append(char* data, std::size_t size, std::size_t count, void* user) {
    auto* body = static_cast<std::string*>(user);
    const std::size_t n = size * count;
    if (body->size() + n > kMaxBody) return 0;  // ends the transfer with a write error
    body->append(data, n);
    return n;
}

}  // namespace

std::string GlobalFunction::httpRequest(const std::string& path, int timeOut) {
    CURL* easy = curl_easy_init();
    if (easy == nullptr) {
        engine::Log::Error("GlobalFunction.httpRequest " + path + ": no HTTP client");
        return "";
    }
    std::string body;
    char error[CURL_ERROR_SIZE] = {0};
    // libcurl takes 0 as no total time limit, so zero and negative values become 1 ms.
    const long limit = timeOut > 0 ? timeOut : 1;
    curl_easy_setopt(easy, CURLOPT_URL, path.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    SetSafeTransferOptions(easy);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limit);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, limit);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    const CURLcode code = curl_easy_perform(easy);
    long status = 0;
    // The status must be read before the cleanup frees the handle; it stays 0 when no response
    // arrived.
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(easy);
    if (code != CURLE_OK) {
        engine::Log::Error("GlobalFunction.httpRequest " + path + ": " +
                           (error[0] != 0 ? std::string(error) : std::string(curl_easy_strerror(code))));
        return "";
    }
    if (status < 200 || status >= 300) {
        engine::Log::Error("GlobalFunction.httpRequest " + path + ": the server answered " +
                           std::to_string(status));
        return "";
    }
    return body;
}
