#include "tables/ResourceTableSource.h"

#include <any>

#include "core/ResourceManager.h"

void ResourceTableSource::Request(const std::string& name, Finish finish, const std::string& param) {
    ResourceManager::Instance().CreateResource(
        name,
        [finish = std::move(finish)](int resid, const std::any& p) {
            const std::string* text = std::any_cast<std::string>(&p);
            finish(resid, text != nullptr ? *text : std::string());
        },
        std::any(param));
}

std::optional<std::vector<uint8_t>> ResourceTableSource::Bytes(const std::string& name) {
    const std::string* bytes = ResourceManager::Instance().GetBytesResource(name);
    if (bytes == nullptr) return std::nullopt;
    return std::vector<uint8_t>(bytes->begin(), bytes->end());
}
