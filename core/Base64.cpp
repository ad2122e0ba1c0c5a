/*
 * Wraps OpenSSL's block encoder and decoder, which work in groups of 3 bytes and 4 characters: the
 * output buffer is sized up front and trimmed afterwards. Decoding checks length, alphabet and
 * padding before the library sees the text.
 */
#include "core/Base64.h"

#include <openssl/evp.h>

#include <stdexcept>

std::string Base64::Encode(std::string_view bytes) {
    // Rounds up to whole groups: 4 bytes give 4 * (6 / 3) = 8 characters. The NUL that
    // EVP_EncodeBlock appends falls on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    int n =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::string Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) throw std::invalid_argument("Base64 text has a bad length");
    for (char c : text) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
                  c == '/' || c == '=';
        if (!ok) throw std::invalid_argument("Base64 text holds a bad character");
    }
    std::size_t pad = 0;
    if (!text.empty() && text.back() == '=') ++pad;
    if (text.size() >= 2 && text[text.size() - 2] == '=') ++pad;
    // Without any '=' find returns npos, which is larger than the size, so unpadded text passes.
    if (text.find('=') < text.size() - pad) throw std::invalid_argument("Base64 padding misplaced");
    std::string out(3 * (text.size() / 4), '\0');
    int n =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) throw std::invalid_argument("Base64 text cannot be decoded");
    // EVP_DecodeBlock counts padding as zero bytes: "TQ==" returns 3, and 3 - 2 leaves the single
    // byte "M".
    out.resize(static_cast<std::size_t>(n) - pad);
    return out;
}
