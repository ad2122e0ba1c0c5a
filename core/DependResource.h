#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

// One load of a resource after its dependencies; runs its action when the
// resource has arrived.
class DependResource {
public:
    // Stores the three and starts the loads.
    DependResource(std::string name, std::vector<std::string> dependl, std::function<void()> Back);

    void CreateResource();
    void dependBack(int resid);
    void ReleaseResource();

    const std::string& resourceName() const { return resourceName_; }
    const std::vector<std::string>& dependList() const { return dependList_; }

private:
    std::string resourceName_;
    std::vector<std::string> dependList_;
    std::function<void()> resourceBack_;
    int dependBackIndex_ = 0;
    // Late deliveries after the record is gone find this expired.
    std::shared_ptr<DependResource*> self_ = std::make_shared<DependResource*>(this);
};
