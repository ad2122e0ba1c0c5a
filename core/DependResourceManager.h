#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/DependResource.h"
#include "core/Singleton.h"

// Loads a resource after the resources it depends on, and releases them together.
// The dependency lists come from the manifest and count only in bundle mode.
class DependResourceManager : public Singleton<DependResourceManager> {
public:
    void CreateResource(const std::string& name, std::function<void()> loadback);
    // Releases the first live load of the name with its dependencies.
    void ReleaseResource(const std::string& name);
    // Reads "ResBundle/Depends.assetBundle" from the data folder: records split by
    // '$', a name, ':' and dependencies split by '#'. Names that could leave the
    // resource folders are refused (logged, record skipped); a repeated name
    // throws std::runtime_error, keeping the records before it.
    void InitDependInfo();
    void ParseDependInfo(const std::string& text);

    const std::map<std::string, std::vector<std::string>>& DependsData() const { return m_dependsData; }
    int LiveCount() const { return static_cast<int>(dependList.size()); }

private:
    std::map<std::string, std::vector<std::string>> m_dependsData;
    std::vector<std::unique_ptr<DependResource>> dependList;
};
