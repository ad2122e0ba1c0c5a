#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace platform_test {

// A plain blocking TCP peer on 127.0.0.1 for the transport and session tests. Every wait is capped.
class TcpPeer {
public:
    TcpPeer() {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        ::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listener, 4);
        socklen_t len = sizeof addr;
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
    }
    ~TcpPeer() {
        CloseConn();
        if (listener >= 0) ::close(listener);
    }

    int Port() const { return port; }

    bool Accept(int timeoutMs = 10000) {
        pollfd p{listener, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0) return false;
        CloseConn();
        conn = ::accept(listener, nullptr, nullptr);
        int one = 1;
        ::setsockopt(conn, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        return conn >= 0;
    }

    void SendBytes(const std::vector<uint8_t>& bytes) {
        size_t sent = 0;
        while (sent < bytes.size()) {
            const ssize_t n = ::send(conn, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<size_t>(n);
        }
    }

    // Reads exactly n bytes; fewer when the connection ends or the cap passes.
    std::vector<uint8_t> Read(size_t n, int timeoutMs = 10000) {
        std::vector<uint8_t> out;
        while (out.size() < n) {
            pollfd p{conn, POLLIN, 0};
            if (::poll(&p, 1, timeoutMs) <= 0) break;
            uint8_t buf[65536];
            const ssize_t got = ::recv(conn, buf, std::min(sizeof buf, n - out.size()), 0);
            if (got <= 0) {
                lastErrno = got < 0 ? errno : 0;
                closedByClient = true;
                break;
            }
            out.insert(out.end(), buf, buf + got);
        }
        return out;
    }

    // Waits for the client to end the connection: 0 for an orderly close, the errno for a reset,
    // -1 when the cap passed.
    int WaitClosed(int timeoutMs = 10000) {
        for (;;) {
            pollfd p{conn, POLLIN, 0};
            if (::poll(&p, 1, timeoutMs) <= 0) return -1;
            uint8_t buf[4096];
            const ssize_t got = ::recv(conn, buf, sizeof buf, 0);
            if (got == 0) return 0;
            if (got < 0) return errno;
        }
    }

    void CloseConn() {
        if (conn >= 0) ::close(conn);
        conn = -1;
    }

    static std::vector<uint8_t> Frame(uint16_t id, const std::vector<uint8_t>& body) {
        return Header(id, static_cast<uint32_t>(body.size()), body);
    }
    static std::vector<uint8_t> Header(uint16_t id, uint32_t len, const std::vector<uint8_t>& body = {}) {
        std::vector<uint8_t> f{
            static_cast<uint8_t>(id & 0xff),          static_cast<uint8_t>(id >> 8),
            static_cast<uint8_t>(len & 0xff),         static_cast<uint8_t>((len >> 8) & 0xff),
            static_cast<uint8_t>((len >> 16) & 0xff), static_cast<uint8_t>(len >> 24)};
        f.reserve(6 + body.size());
        for (uint8_t b : body) f.push_back(b);
        return f;
    }

    bool closedByClient = false;
    int lastErrno = 0;

private:
    int listener = -1;
    int conn = -1;
    int port = 0;
};

}  // namespace platform_test
