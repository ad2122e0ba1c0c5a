/*
 * Loads a resource after its dependencies have reported back. The constructor requests the
 * dependencies, their callbacks count up in dependBack, and the last one starts CreateResource; an
 * empty list starts it at once.
 */
#include "core/DependResource.h"

#include <any>

#include "core/ResourceManager.h"

DependResource::DependResource(std::string name, std::vector<std::string> dependl, std::function<void()> Back)
    : resourceName_(std::move(name)), dependList_(std::move(dependl)), resourceBack_(std::move(Back)) {
    if (dependList_.empty()) {
        CreateResource();
        return;
    }
    // Captured weakly, because a strong copy in a pending callback would keep the token alive past
    // the record and leave its pointer dangling.
    std::weak_ptr<DependResource*> self = self_;
    for (const auto& depend : dependList_) {
        ResourceManager::Instance().CreateResource(
            depend,
            [self](int resid, const std::any&) {
                if (auto alive = self.lock()) (*alive)->dependBack(resid);
            },
            depend, nullptr);
    }
}

void DependResource::CreateResource() {
    // The callback carries a copy of the action instead of this, so it can still run after the
    // record is destroyed.
    std::function<void()> back = resourceBack_;
    ResourceManager::Instance().CreateResource(
        resourceName_,
        [back](int, const std::any&) {
            if (back) back();
        },
        std::any(), nullptr);
}

void DependResource::dependBack(int /*resid*/) {
    ++dependBackIndex_;
    // With three dependencies the third report makes the count 3 and starts the main load; the
    // test for equality stops a later report from starting it again.
    if (dependBackIndex_ == static_cast<int>(dependList_.size())) CreateResource();
}

void DependResource::ReleaseResource() {
    for (const auto& depend : dependList_) ResourceManager::Instance().ReleaseResource(depend);
    ResourceManager::Instance().ReleaseResource(resourceName_);
}
