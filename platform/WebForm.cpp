#include "platform/WebForm.h"

#include "platform/HttpClient.h"

std::string WebForm::Encode() const {
    std::string out;
    for (const auto& [name, value] : fields) {
        if (!out.empty()) out.push_back('&');
        out += HttpClient::Escape(name) + "=" + HttpClient::Escape(value);
    }
    return out;
}
