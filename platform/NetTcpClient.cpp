/*
 * Runs one TCP connection on a private I/O thread. Connect resolves the host on the calling
 * thread, then posts an attempt that walks the addresses; success starts a chain of reads, each
 * begun after the previous one's frames are dispatched. Send appends frames to one of two buffers
 * while the other is being written, and each finished write swaps them. The mutex guards the
 * current connection and the send state, and completions compare their own connection with the
 * current one to recognise that they are outdated.
 */
#include "platform/NetTcpClient.h"

#include <asio.hpp>
#include <atomic>

#include "engine/core/Log.h"
#include "platform/FrameDecoder.h"

// Handlers hold it by shared pointer, so the socket and read buffer outlive its replacement in
// client until the last pending operation has ended.
struct NetTcpClient::Connection {
    explicit Connection(asio::io_context& io) : socket(io), recvBuffer(NetTcpClient::recvBufferSize) {}
    asio::ip::tcp::socket socket;
    // Atomic because the read and write completions test it without the lock.
    std::atomic<bool> connected{false};
    // Close was called; guarded by the client's lock, so that a connect completing meanwhile stays closed.
    bool closed = false;
    // Touched only by the read completions, one at a time.
    std::vector<uint8_t> recvBuffer;
    // Bytes waiting at the front of recvBuffer; the next read appends after them.
    size_t bytesRead = 0;
};

NetTcpClient::NetTcpClient() : io(std::make_unique<asio::io_context>()) {
    sendBuffer[0].reserve(sendBufferSize);
    sendBuffer[1].reserve(sendBufferSize);
    ioThread = std::thread([this] {
        // Without the guard run() would return as soon as no work is pending, before the first
        // Connect.
        auto guard = asio::make_work_guard(*io);
        io->run();
    });
}

NetTcpClient::~NetTcpClient() {
    std::shared_ptr<Connection> last;
    {
        std::lock_guard<std::mutex> lock(obj);
        last = client;
        client.reset();
    }
    if (last) {
        asio::post(*io, [last] {
            asio::error_code ec;
            last->socket.close(ec);
        });
    }
    // Ends run() without waiting for outstanding operations. The join must come before the members
    // go, since handlers use them through this.
    io->stop();
    if (ioThread.joinable()) ioThread.join();
}

bool NetTcpClient::IsConnected() const {
    std::lock_guard<std::mutex> lock(obj);
    return client && client->connected;
}

// True means only that an attempt was started; its outcome comes through OnConnectEvent. An
// attempt still pending is replaced, and its completion then finds another client.
bool NetTcpClient::Connect(const std::string& host, int port) {
    {
        std::lock_guard<std::mutex> lock(obj);
        if (client && client->connected) return false;
    }
    // The name lookup may take long: the lock is not held meanwhile.
    std::vector<asio::ip::tcp::endpoint> endpoints;
    try {
        // A colon marks an IPv6 literal; any other host is looked up for IPv4 addresses only.
        const bool v6 = host.find(':') != std::string::npos;
        asio::ip::tcp::resolver resolver(*io);
        auto results =
            resolver.resolve(v6 ? asio::ip::tcp::v6() : asio::ip::tcp::v4(), host, std::to_string(port));
        for (const auto& r : results) endpoints.push_back(r.endpoint());
        if (endpoints.empty()) throw std::runtime_error("no address for host");
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("NetTcpClient Connect error: ") + e.what());
        std::lock_guard<std::mutex> lock(obj);
        client.reset();
        return false;
    }
    std::lock_guard<std::mutex> lock(obj);
    // Checked again because another attempt may have connected while the lock was free.
    if (client && client->connected) return false;
    auto tcp = std::make_shared<Connection>(*io);
    // Frames queued for the previous connection must not go out on this one.
    sendBuffer[0].clear();
    sendBuffer[1].clear();
    sendIndex = 0;
    isSending = false;
    msgHead = 0;
    client = tcp;
    asio::post(*io, [this, tcp, endpoints] { ConnectTo(tcp, endpoints, 0); });
    return true;
}

void NetTcpClient::ConnectTo(const std::shared_ptr<Connection>& tcp,
                             const std::vector<asio::ip::tcp::endpoint>& endpoints, size_t index) {
    // Each address gets a freshly opened and configured socket.
    const auto& ep = endpoints[index];
    asio::error_code ec;
    // Releases the socket of a failed earlier address; on the first address nothing is open. The
    // result is overwritten by open.
    tcp->socket.close(ec);
    tcp->socket.open(ep.protocol(), ec);
    // The buffer sizes are set before connecting because TCP settles its window scaling in the
    // handshake.
    if (!ec) tcp->socket.set_option(asio::socket_base::receive_buffer_size(recvBufferSize), ec);
    if (!ec) tcp->socket.set_option(asio::socket_base::send_buffer_size(sendBufferSize), ec);
    // Nagle stays on: small frames may be coalesced.
    if (!ec) tcp->socket.set_option(asio::ip::tcp::no_delay(false), ec);
    // Linger 0: closing resets the connection instead of waiting.
    if (!ec) tcp->socket.set_option(asio::socket_base::linger(true, 0), ec);
    if (ec) {
        ConnectCallBack(tcp, false, false, ec.message());
        return;
    }
    tcp->socket.async_connect(ep, [this, tcp, endpoints, index](const asio::error_code& e) {
        // An abort means the socket was closed on purpose, so no further address is tried. With
        // two addresses, a refusal at index 0 moves on to 1, and a failure there is reported.
        if (e && e != asio::error::operation_aborted && index + 1 < endpoints.size()) {
            ConnectTo(tcp, endpoints, index + 1);
            return;
        }
        ConnectCallBack(tcp, !e, e == asio::error::operation_aborted, e.message());
    });
}

void NetTcpClient::ConnectCallBack(const std::shared_ptr<Connection>& tcp, bool ok, bool aborted,
                                   const std::string& error) {
    int result = 0;
    {
        std::lock_guard<std::mutex> lock(obj);
        if (tcp != client) {
            // A newer connection replaced this attempt: drop it quietly.
            asio::error_code ec;
            tcp->socket.close(ec);
            return;
        }
        if (!ok) {
            result = aborted ? 2 : 1;
        } else if (tcp->closed || !tcp->socket.is_open()) {
            result = 2;
        } else {
            // Under the lock: a Close now waits, and one before has set closed.
            tcp->connected = true;
        }
    }
    if (result == 1) engine::Log::Error("NetTcpClient connect failed: " + error);
    // Raised after the lock is released, so the handler may call Send or Close. Reading starts
    // only after it returns, so no frame arrives before the connect event.
    if (OnConnectEvent) OnConnectEvent(result);
    if (result != 0) return;
    tcp->bytesRead = 0;
    StartRead(tcp, 4);
}

void NetTcpClient::StartRead(const std::shared_ptr<Connection>& tcp, size_t maxBytes) {
    tcp->socket.async_read_some(
        asio::buffer(tcp->recvBuffer.data() + tcp->bytesRead, maxBytes),
        [this, tcp](const asio::error_code& e, size_t n) {
            // Words only for a failure on a live connection: a closed one's read may end while the
            // process ends, after the error texts are gone.
            ReadCallBack(tcp, !e, n, e && tcp->connected ? e.message() : std::string());
        });
}

void NetTcpClient::ReadCallBack(const std::shared_ptr<Connection>& tcp, bool ok, size_t bytes,
                                const std::string& error) {
    // After Close the pending read ends here, and Shutdown then raises the disconnect event that
    // Close itself does not.
    if (!tcp || !tcp->connected) {
        Shutdown(tcp);
        return;
    }
    if (!ok || bytes == 0) {
        // An error, or the peer closed its side.
        if (!ok) engine::Log::Error("NetTcpClient read error: " + error);
        Shutdown(tcp);
        return;
    }
    tcp->bytesRead += bytes;
    // The largest body, 524282 bytes, plus its 6-byte header fills recvBuffer exactly.
    const auto status =
        FrameDecoder::Drain(tcp->recvBuffer.data(), tcp->bytesRead, maxRecvBody,
                            [this, &tcp](uint16_t id, const uint8_t* buf, uint32_t offset, uint32_t size) {
                                if (OnDataRecevieEvent) OnDataRecevieEvent(id, buf, offset, size);
                                // False when the handler closed the connection: stop dispatching.
                                return tcp->connected.load();
                            });
    if (status == FrameDecoder::Status::BadLength) {
        engine::Log::Error("NetTcpClient bad frame length, closing");
        Shutdown(tcp);
        return;
    }
    if (status == FrameDecoder::Status::Stopped) {
        Shutdown(tcp);
        return;
    }
    // Started only after dispatch, so the handlers' body pointers are not overwritten while in
    // use.
    StartRead(tcp, recvBufferSize - tcp->bytesRead);
}

// All refusals come before the first append, so a refused frame leaves nothing behind. Id 0x0102
// with a 300-byte body starts 02 01 2C 01 00 00. encode runs under the lock, in queue order, and
// must not call back into this client.
bool NetTcpClient::Send(uint16_t msgID, const uint8_t* buffer, uint32_t size, const BodyEncoder& encode) {
    std::lock_guard<std::mutex> lock(obj);
    if (!client || !client->connected || size > static_cast<uint32_t>(sendBufferSize)) return false;
    if (size > 0 && buffer == nullptr) return false;
    // sendIndex names the buffer being written, so new frames go to the other. From idle at 0,
    // frame A goes out in buffer 1; B and C gather in 0 and leave together when A is done.
    const int p = (sendIndex + 1) % 2;
    auto& pending = sendBuffer[p];
    if (pending.size() + m_msg_header_size + size > static_cast<size_t>(sendBufferSize)) return false;
    pending.push_back(static_cast<uint8_t>(msgID & 0xff));
    pending.push_back(static_cast<uint8_t>(msgID >> 8));
    for (int i = 0; i < 4; ++i) pending.push_back(static_cast<uint8_t>((size >> (8 * i)) & 0xff));
    if (size > 0) {
        pending.insert(pending.end(), buffer, buffer + size);
        if (encode) encode(pending.data() + pending.size() - size, size);
    }
    if (!isSending) {
        isSending = true;
        sendIndex = p;
        StartWrite(client, p);
    }
    return true;
}

void NetTcpClient::StartWrite(const std::shared_ptr<Connection>& tcp, int index) {
    // Called under the lock; the buffer stays untouched until the write completes.
    auto* data = sendBuffer[index].data();
    const size_t size = sendBuffer[index].size();
    // Posted so that the socket is used on the I/O thread, whichever thread called Send.
    asio::post(*io, [this, tcp, data, size] {
        asio::async_write(
            tcp->socket, asio::buffer(data, size),
            [this, tcp](const asio::error_code& e, size_t) { WriteCallBack(tcp, !e, e.message()); });
    });
}

void NetTcpClient::WriteCallBack(const std::shared_ptr<Connection>& tcp, bool ok, const std::string& error) {
    if (!tcp || !tcp->connected) {
        Shutdown(tcp);
        return;
    }
    if (!ok) {
        engine::Log::Error("NetTcpClient write error: " + error);
        Shutdown(tcp);
        return;
    }
    std::lock_guard<std::mutex> lock(obj);
    // The buffers now belong to a newer connection; a late completion must not clear or swap them.
    if (tcp != client) return;
    sendBuffer[sendIndex].clear();
    sendIndex = (sendIndex + 1) % 2;
    if (!sendBuffer[sendIndex].empty()) {
        isSending = true;
        StartWrite(tcp, sendIndex);
    } else {
        isSending = false;
    }
}

// May run several times for one connection, from its read and its write. Only the first call finds
// it in client, so the disconnect event comes at most once, and not at all for a replaced
// connection.
void NetTcpClient::Shutdown(const std::shared_ptr<Connection>& tcp) {
    std::lock_guard<std::mutex> lock(obj);
    if (!tcp) return;
    tcp->connected = false;
    asio::error_code ec;
    tcp->socket.close(ec);
    if (tcp == client) {
        client.reset();
        // Raised with the lock held: the handler must not call Connect, Send, Close or
        // IsConnected, which lock the same non-recursive mutex.
        if (OnDisconnectEvent) OnDisconnectEvent();
    }
}

void NetTcpClient::Close() {
    std::lock_guard<std::mutex> lock(obj);
    // A connection still being made is cancelled too; its attempt then reports 2.
    if (client) {
        auto tcp = client;
        tcp->closed = true;
        // Send refuses from here on, before the socket is closed. client stays set so that
        // Shutdown still recognises the connection and raises the event.
        tcp->connected = false;
        asio::post(*io, [tcp] {
            asio::error_code ec;
            tcp->socket.close(ec);
        });
    }
}
