#pragma once

#include <cstdint>
#include <string>

#include "platform/RC4.h"

namespace nubo {

// The session's body ciphers: one RC4 stream for sending, one for receiving.
class Crypto {
public:
    static constexpr const char* HEX = "0123456789abcdef";

    // Exactly 32 bytes: the first 16 key the receive cipher, the last 16 the send cipher.
    void set_key(const uint8_t* keys, int len);
    void encrypt(uint8_t* data, int len);
    void decrypt(uint8_t* data, int len);
    bool inited() const { return m_inited; }
    void clear_key() { m_inited = false; }

    static std::string bytesToHexString(const uint8_t* input, int len);

private:
    RC4 m_encrypt;
    RC4 m_decrypt;
    bool m_inited = false;
};

}  // namespace nubo
