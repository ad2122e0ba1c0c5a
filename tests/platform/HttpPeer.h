#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace platform_test {

// An in-process HTTP server on 127.0.0.1 with the routes the HTTP tests need. Slow routes wait until
// Release() or the peer's end, capped so that nothing can hang.
class HttpPeer {
public:
    HttpPeer() {
        server.Get("/text", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("h\xc3\xa9llo text", "text/plain");
        });
        server.Get("/bin", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string("\x00\x01\x02\xff", 4), "application/octet-stream");
        });
        server.Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                if (offset == 0) {
                    sink.write("chunk-one,", 10);
                    return true;
                }
                if (offset == 10) {
                    sink.write("chunk-two", 9);
                    return true;
                }
                sink.done();
                return true;
            });
        });
        server.Get("/500", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("server broke", "text/plain");
        });
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            {
                std::lock_guard<std::mutex> g(lock);
                ++slowHits;
            }
            WaitForRelease();
            res.set_content("late", "text/plain");
        });
        // Answers at once, then sends its body in three parts 150 ms apart.
        server.Get("/trickle", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                if (offset >= 15) {
                    sink.done();
                    return true;
                }
                if (offset > 0) std::this_thread::sleep_for(std::chrono::milliseconds(150));
                sink.write("part;", 5);
                return true;
            });
        });
        // Announces 100 bytes, sends 10 and drops the connection.
        server.Get("/drop", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(100, "application/octet-stream",
                                     [](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset == 0) {
                                             sink.write("0123456789", 10);
                                             return true;
                                         }
                                         return false;
                                     });
        });
        server.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard<std::mutex> g(lock);
                lastBody = req.body;
                lastContentType = req.get_header_value("Content-Type");
            }
            res.set_content("posted:" + std::to_string(req.body.size()), "text/plain");
        });
        server.Get("/redirect",
                   [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/text"); });
        server.Get("/loop",
                   [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
        server.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/passwd");
        });
        server.Get("/count", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard<std::mutex> g(lock);
            ++countHits;
            res.set_content("count", "text/plain");
        });
        // One request per connection, so that stopping never waits for an idle keep-alive.
        server.set_keep_alive_max_count(1);
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~HttpPeer() {
        Release();
        server.stop();
        thread.join();
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    void Release() {
        std::lock_guard<std::mutex> g(lock);
        released = true;
        cv.notify_all();
    }

    std::string LastBody() {
        std::lock_guard<std::mutex> g(lock);
        return lastBody;
    }
    std::string LastContentType() {
        std::lock_guard<std::mutex> g(lock);
        return lastContentType;
    }
    int SlowHits() {
        std::lock_guard<std::mutex> g(lock);
        return slowHits;
    }
    int CountHits() {
        std::lock_guard<std::mutex> g(lock);
        return countHits;
    }

    httplib::Server server;

private:
    void WaitForRelease() {
        std::unique_lock<std::mutex> g(lock);
        cv.wait_for(g, std::chrono::seconds(20), [this] { return released; });
    }

    std::thread thread;
    int port = 0;
    std::mutex lock;
    std::condition_variable cv;
    bool released = false;
    std::string lastBody;
    std::string lastContentType;
    int countHits = 0;
    int slowHits = 0;
};

}  // namespace platform_test
