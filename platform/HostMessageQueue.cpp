/*
 * Keeps one mutex-guarded message list that Post appends to and Take empties.
 */
#include "platform/HostMessageQueue.h"

#include <mutex>

#include "core/ProcessInstance.h"

namespace {

struct Queue {
    std::mutex mutex;
    std::vector<HostMessageQueue::Message> messages;
};

Queue& Current() {
    return ProcessInstance<Queue>::Get([] { return new Queue(); });
}

}  // namespace

void HostMessageQueue::Post(const std::string& object, const std::string& method, const std::string& data) {
    Queue& q = Current();
    std::lock_guard<std::mutex> lock(q.mutex);
    q.messages.push_back({object, method, data});
}

std::vector<HostMessageQueue::Message> HostMessageQueue::Take() {
    Queue& q = Current();
    std::lock_guard<std::mutex> lock(q.mutex);
    std::vector<Message> out;
    // Swapping keeps the lock brief and leaves the queue empty, so a message posted later goes to
    // the next Take.
    out.swap(q.messages);
    return out;
}
