#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

// One framed TCP connection: 2-byte id and 4-byte length (little-endian) before each body.
// All socket work runs on the transport's own I/O thread; the events are raised there.
class NetTcpClient {
public:
    static constexpr int recvBufferSize = 524288;
    static constexpr int sendBufferSize = 524288;
    static constexpr int m_msg_header_size = 6;
    static constexpr int maxRecvBody = recvBufferSize - m_msg_header_size;

    // 0 connected, 1 the attempt failed with an error, 2 the attempt ended without a connection.
    std::function<void(int)> OnConnectEvent;
    // One whole frame; the body lies in buffer at offset. The buffer is reused after the call returns.
    std::function<void(uint16_t, const uint8_t*, uint32_t, uint32_t)> OnDataRecevieEvent;
    std::function<void()> OnDisconnectEvent;

    NetTcpClient();
    ~NetTcpClient();
    NetTcpClient(const NetTcpClient&) = delete;
    NetTcpClient& operator=(const NetTcpClient&) = delete;

    bool Connect(const std::string& host, int port);
    // Queues one frame; false when refused. encode, when given, runs over the queued body in place once
    // the frame has been accepted, so that a refused frame never advances a cipher.
    using BodyEncoder = std::function<void(uint8_t*, uint32_t)>;
    bool Send(uint16_t msgID, const uint8_t* buffer, uint32_t size, const BodyEncoder& encode = {});
    void Close();
    bool IsConnected() const;

    struct Connection;

private:
    void ConnectTo(const std::shared_ptr<Connection>& tcp,
                   const std::vector<asio::ip::tcp::endpoint>& endpoints, size_t index);
    void ConnectCallBack(const std::shared_ptr<Connection>& tcp, bool ok, bool aborted,
                         const std::string& error);
    void StartRead(const std::shared_ptr<Connection>& tcp, size_t maxBytes);
    void ReadCallBack(const std::shared_ptr<Connection>& tcp, bool ok, size_t bytes,
                      const std::string& error);
    void StartWrite(const std::shared_ptr<Connection>& tcp, int index);
    void WriteCallBack(const std::shared_ptr<Connection>& tcp, bool ok, const std::string& error);
    void Shutdown(const std::shared_ptr<Connection>& tcp);

    std::unique_ptr<asio::io_context> io;
    std::thread ioThread;

    mutable std::mutex obj;
    std::shared_ptr<Connection> client;
    std::array<std::vector<uint8_t>, 2> sendBuffer;
    int sendIndex = 0;
    bool isSending = false;
    uint32_t msgHead = 0;
};
