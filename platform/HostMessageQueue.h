#pragma once

#include <string>
#include <vector>

// Messages from the host, posted from any thread and taken on the main thread.
class HostMessageQueue {
public:
    struct Message {
        std::string object;
        std::string method;
        std::string data;
    };
    static void Post(const std::string& object, const std::string& method, const std::string& data);
    // Every message posted so far, in order; the queue is left empty.
    static std::vector<Message> Take();
};
