/*
 * Turns JSON values into encrypted Base64 text files and back. Writing goes through serialising,
 * encrypting, encoding and saving, and reading undoes these steps in reverse order, so both sides
 * need the same key. RunCipher does the AES work for both directions through OpenSSL and reports
 * its failures by throwing.
 */
#include "core/EncryptHelper.h"

#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "core/Base64.h"
#include "core/FileUtils.h"
#include "engine/io/Settings.h"

namespace {

const EVP_CIPHER* CipherForKey(const std::string& key) {
    // The key string is used as its bytes, so its length picks the variant: 32 bytes select
    // AES-256, and a length other than 16, 24 or 32 throws.
    switch (key.size()) {
        case 16:
            return EVP_aes_128_ecb();
        case 24:
            return EVP_aes_192_ecb();
        case 32:
            return EVP_aes_256_ecb();
        default:
            throw std::invalid_argument("Specified key is not a valid size for this algorithm.");
    }
}

std::string RunCipher(const std::string& input, const std::string& key, bool encrypt) {
    const EVP_CIPHER* cipher = CipherForKey(key);
    // The unique_ptr frees the context on every way out, the throws below included.
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        EVP_CIPHER_CTX_free);
    if (!ctx) throw std::runtime_error("cipher context could not be made");
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    // The IV is null because ECB uses none. Padding stays at OpenSSL's default, PKCS#7.
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, keyBytes, nullptr, encrypt ? 1 : 0) != 1) {
        throw std::runtime_error("cipher could not be set up");
    }
    // Padding adds 1 to 16 bytes, so one spare block is enough: 5 bytes of input encrypt to 16 and
    // 16 bytes to 32.
    std::string out(input.size() + 16, '\0');
    int len = 0;
    int total = 0;
    if (EVP_CipherUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &len,
                         reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1) {
        throw std::runtime_error("cipher failed");
    }
    // The final call overwrites len, so the first count is saved here; it also marks where the
    // last block is written.
    total = len;
    // When decrypting, the padding is checked here, so this is where a wrong key usually shows.
    // Input that is not a multiple of 16 bytes fails here too.
    if (EVP_CipherFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + total, &len) != 1) {
        throw std::runtime_error("Padding is invalid and cannot be removed.");
    }
    total += len;
    out.resize(static_cast<std::size_t>(total));
    return out;
}

}  // namespace

const char* const EncryptHelper::kKeySetting = "EncryptKey";
const char* const EncryptHelper::kDefaultKey = "k7q2m9x4c1v8b3n6z5l0p2w7e4r9t1y6";

std::string EncryptHelper::Key() {
    // Read afresh on each call, so a changed setting applies at once, and files written under the
    // earlier key need that key to be read.
    return engine::Settings::GetString(kKeySetting, kDefaultKey);
}

std::string EncryptHelper::SerializeObject(const nlohmann::json& pObject) {
    return pObject.dump();
}

nlohmann::json EncryptHelper::DeserializeObject(const std::string& pString) {
    return nlohmann::json::parse(pString);
}

std::string EncryptHelper::RijndaelEncrypt(const std::string& pString, const std::string& pKey) {
    return Base64::Encode(RunCipher(pString, pKey, true));
}

std::string EncryptHelper::RijndaelDecrypt(const std::string& pString, const std::string& pKey) {
    return RunCipher(Base64::Decode(pString), pKey, false);
}

bool EncryptHelper::IsFileExists(const std::string& fileName) {
    return FileUtils::FileExists(fileName);
}

bool EncryptHelper::IsDirectoryExists(const std::string& fileName) {
    std::error_code ec;
    // With the error_code overload, a path that cannot be examined counts as no directory instead
    // of throwing.
    return std::filesystem::is_directory(fileName, ec);
}

void EncryptHelper::CreateFile(const std::string& fileName, const std::string& content) {
    if (!FileUtils::SaveStringFile(fileName, content)) {
        throw std::runtime_error("could not write " + fileName);
    }
}

void EncryptHelper::CreateDirectory(const std::string& fileName) {
    // Makes missing parent folders too. This overload throws std::filesystem::filesystem_error on
    // failure.
    if (!IsDirectoryExists(fileName)) std::filesystem::create_directories(fileName);
}

std::string EncryptHelper::ReadFile(const std::string& fileName) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in) throw std::runtime_error("Could not find file '" + fileName + "'");
    std::ostringstream buffer;
    // For an empty file this insertion sets failbit on buffer, but str() still returns an empty
    // string.
    buffer << in.rdbuf();
    return buffer.str();
}
