#include "tables/ResourceTableSource.h"

#include <any>

#include "core/AssetManager.h"
#include "core/EAssetType.h"
#include "core/ResourceManager.h"
#include "engine/io/Resources.h"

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

std::string ResourceTableSource::FileOf(const std::string& name) const {
    const std::string path = AssetManager::StorePath(EAssetType::Txt, name);
    const auto file = engine::Resources::Locate(path, {".bytes", ".txt"});
    return file ? file->string() : path;
}
