#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/platform/TcpPeer.h"

namespace platform_test {

// Serves files over plain HTTP on 127.0.0.1, one request per connection, with a chosen way of
// answering each: byte ranges honoured or ignored, the body dropped halfway, no length, or an error;
// or, as a broken server might: a part from the wrong place, no content, not modified, or a file that
// is shorter after the first request; or a first request closed unanswered (later ones honoured).
class FileServer {
public:
    enum class Mode {
        Honour,
        IgnoreRange,
        Drop,
        NoLength,
        NotFound,
        WrongPart,
        NoContent,
        NotModified,
        Shrinks,
        FirstUnanswered
    };

    FileServer() {
        thread = std::thread([this] { Serve(); });
    }
    ~FileServer() {
        stop = true;
        thread.join();
    }

    void Put(const std::string& path, std::string content, Mode mode = Mode::Honour) {
        std::lock_guard<std::mutex> g(lock);
        files[path] = {std::move(content), mode};
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(peer.Port()) + path;
    }
    // "GET /path" or "GET /path bytes=N-" per request, in arrival order.
    std::vector<std::string> Requests() {
        std::lock_guard<std::mutex> g(lock);
        return requests;
    }

private:
    struct File {
        std::string content;
        Mode mode;
    };

    void Serve() {
        while (!stop) {
            if (!peer.Accept(50)) continue;
            std::string head;
            while (head.find("\r\n\r\n") == std::string::npos) {
                const auto b = peer.Read(1, 2000);
                if (b.empty()) break;
                head.push_back(static_cast<char>(b[0]));
            }
            const size_t sp1 = head.find(' ');
            const size_t sp2 = head.find(' ', sp1 + 1);
            if (sp1 == std::string::npos || sp2 == std::string::npos) {
                peer.CloseConn();
                continue;
            }
            const std::string path = head.substr(sp1 + 1, sp2 - sp1 - 1);
            long from = -1;
            const size_t r = head.find("Range: bytes=");
            if (r != std::string::npos) from = std::stol(head.substr(r + 13));
            File f{"", Mode::NotFound};
            {
                std::lock_guard<std::mutex> g(lock);
                requests.push_back("GET " + path + (from >= 0 ? " bytes=" + std::to_string(from) + "-" : ""));
                auto it = files.find(path);
                if (it != files.end()) {
                    f = it->second;
                    if (f.mode == Mode::Shrinks)
                        it->second = {f.content.substr(0, f.content.size() / 2), Mode::Honour};
                    if (f.mode == Mode::FirstUnanswered) it->second.mode = Mode::Honour;
                }
            }
            Answer(f, from);
            peer.CloseConn();
        }
    }

    void Send(const std::string& s) { peer.SendBytes(std::vector<uint8_t>(s.begin(), s.end())); }

    void Answer(const File& f, long from) {
        const std::string& c = f.content;
        switch (f.mode) {
            case Mode::WrongPart:
                // A part that starts at byte 0 whatever was asked for.
                if (from <= 0) {
                    Send("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(c.size()) +
                         "\r\nConnection: close\r\n\r\n" + c);
                    return;
                }
                Send("HTTP/1.1 206 Partial Content\r\nContent-Length: " + std::to_string(c.size()) +
                     "\r\nContent-Range: bytes 0-" + std::to_string(c.size() - 1) + "/" +
                     std::to_string(c.size()) + "\r\nConnection: close\r\n\r\n" + c);
                return;
            case Mode::FirstUnanswered:
                return;
            case Mode::NoContent:
                Send("HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n");
                return;
            case Mode::NotModified:
                Send("HTTP/1.1 304 Not Modified\r\nConnection: close\r\n\r\n");
                return;
            case Mode::NotFound:
                Send("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                return;
            case Mode::NoLength:
                Send("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + c);
                return;
            case Mode::Drop:
                Send("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(c.size()) +
                     "\r\nConnection: close\r\n\r\n" + c.substr(0, c.size() / 2));
                return;
            case Mode::Honour:
            case Mode::Shrinks:
                if (from > 0) {
                    if (static_cast<size_t>(from) >= c.size()) {
                        Send(
                            "HTTP/1.1 416 Range Not Satisfiable\r\nContent-Length: 0\r\nConnection: "
                            "close\r\n\r\n");
                        return;
                    }
                    Send("HTTP/1.1 206 Partial Content\r\nContent-Length: " +
                         std::to_string(c.size() - from) + "\r\nContent-Range: bytes " +
                         std::to_string(from) + "-" + std::to_string(c.size() - 1) + "/" +
                         std::to_string(c.size()) + "\r\nConnection: close\r\n\r\n" + c.substr(from));
                    return;
                }
                [[fallthrough]];
            case Mode::IgnoreRange:
                Send("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(c.size()) +
                     "\r\nConnection: close\r\n\r\n" + c);
                return;
        }
    }

    TcpPeer peer;
    std::atomic<bool> stop{false};
    std::mutex lock;
    std::map<std::string, File> files;
    std::vector<std::string> requests;
    std::thread thread;
};

}  // namespace platform_test
