// Encrypted data files (Base64 of AES under the stored key): a file that decrypts gives text that
// encrypts back to a file decrypting to the same text; anything else is an error, never a crash.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/Base64.h"
#include "core/EncryptHelper.h"
#include "fuzz/support/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file(reinterpret_cast<const char*>(data), size);
    const std::string key = EncryptHelper::kDefaultKey;
    std::string plain;
    try {
        plain = EncryptHelper::RijndaelDecrypt(file, key);
    } catch (const std::exception&) {
        return 0;
    }
    const std::string again = EncryptHelper::RijndaelEncrypt(plain, key);
    FUZZ_CHECK(EncryptHelper::RijndaelDecrypt(again, key) == plain, "decrypt, encrypt, decrypt gives the text");
    FUZZ_CHECK(Base64::Decode(again).size() % 16 == 0, "a file is whole cipher blocks");
    try {
        (void)EncryptHelper::DeserializeObject(plain);
    } catch (const std::exception&) {
    }
    return 0;
}
