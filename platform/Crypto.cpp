/*
 * Splits one 32-byte block into two RC4 keys and runs buffers through the matching cipher in
 * place; until a valid block has been set, and again after clear_key, both directions leave the
 * data unchanged.
 */
#include "platform/Crypto.h"

namespace nubo {

void Crypto::set_key(const uint8_t* keys, int len) {
    if (keys == nullptr || len != 32) return;
    m_decrypt.set_key(keys, 16);
    m_encrypt.set_key(keys + 16, 16);
    m_inited = true;
}

void Crypto::encrypt(uint8_t* data, int len) {
    if (len > 0 && data != nullptr && m_inited) m_encrypt.process(data, len);
}

void Crypto::decrypt(uint8_t* data, int len) {
    if (len > 0 && data != nullptr && m_inited) m_decrypt.process(data, len);
}

std::string Crypto::bytesToHexString(const uint8_t* input, int len) {
    std::string out;
    if (input == nullptr || len <= 0) return out;
    out.reserve(static_cast<size_t>(len) * 2);
    for (int i = 0; i < len; ++i) {
        // High nibble first: 0x3f gives "3f".
        out.push_back(HEX[input[i] >> 4]);
        out.push_back(HEX[input[i] & 0x0f]);
    }
    return out;
}

}  // namespace nubo
