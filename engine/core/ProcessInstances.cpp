#include "engine/core/ProcessInstances.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {

namespace {

struct Entries {
    std::mutex lock;
    std::vector<std::function<void()>> drops;
};

// Never destroyed: instances made during static teardown still find it.
Entries& All() {
    static Entries* entries = new Entries();
    return *entries;
}

}  // namespace

void ProcessInstances::Add(std::function<void()> drop) {
    Entries& all = All();
    std::lock_guard<std::mutex> guard(all.lock);
    all.drops.push_back(std::move(drop));
}

void ProcessInstances::DropAll() {
    // A drop may make or drop other instances: take the list first, and go again for any added meanwhile.
    for (;;) {
        std::vector<std::function<void()>> drops;
        {
            Entries& all = All();
            std::lock_guard<std::mutex> guard(all.lock);
            drops.swap(all.drops);
        }
        if (drops.empty()) return;
        for (auto it = drops.rbegin(); it != drops.rend(); ++it) (*it)();
    }
}

int ProcessInstances::Count() {
    Entries& all = All();
    std::lock_guard<std::mutex> guard(all.lock);
    return static_cast<int>(all.drops.size());
}

}  // namespace engine
