#pragma once

#include <string>
#include <thread>

#include "tests/platform/TcpPeer.h"

namespace platform_test {

// Takes one HTTP request byte for byte and answers it with a fixed reply (none when empty), to check
// the exact request a client writes.
class RawHttpPeer {
public:
    explicit RawHttpPeer(std::string reply) : reply(std::move(reply)) {
        thread = std::thread([this] { Serve(); });
    }
    ~RawHttpPeer() {
        if (thread.joinable()) thread.join();
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(peer.Port()) + path;
    }
    // The request as it arrived; waits for the exchange to end.
    std::string TakeRequest() {
        if (thread.joinable()) thread.join();
        return request;
    }

private:
    void Serve() {
        if (!peer.Accept()) return;
        std::string data;
        size_t headEnd = std::string::npos;
        while (headEnd == std::string::npos) {
            const auto b = peer.Read(1);
            if (b.empty()) return;
            data.push_back(static_cast<char>(b[0]));
            headEnd = data.find("\r\n\r\n");
        }
        size_t length = 0;
        const auto pos = data.find("Content-Length: ");
        if (pos != std::string::npos) length = std::stoul(data.substr(pos + 16));
        const auto body = peer.Read(length);
        data.append(body.begin(), body.end());
        request = data;
        if (reply.empty()) {
            // No answer at all: wait for the client to give up.
            peer.WaitClosed(20000);
        } else {
            peer.SendBytes(std::vector<uint8_t>(reply.begin(), reply.end()));
        }
        peer.CloseConn();
    }

    TcpPeer peer;
    std::string reply;
    std::string request;
    std::thread thread;
};

}  // namespace platform_test
