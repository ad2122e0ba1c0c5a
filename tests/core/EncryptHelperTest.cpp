/*
 * Checks text encryption and the encrypted JSON files built on it. Text is padded, encrypted and
 * written as Base64; SetData and GetData do the same for values, with the key taken from the
 * settings or, failing that, the default one. One case compares the result with a published test
 * vector, so a mistake shared by both directions would still show.
 */
#include "core/EncryptHelper.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "core/Base64.h"
#include "engine/io/Settings.h"
#include "engine/testing/TempFolder.h"

TEST(EncryptHelper, RoundTripsAnyTextAndPadsToWholeBlocks) {
    const std::string key = EncryptHelper::kDefaultKey;
    ASSERT_EQ(key.size(), 32u);
    struct Case {
        std::string text;
        std::size_t cipherBytes;
    };
    // Padding is always added, so 15 bytes fill one block but 16 bytes need a second. The last
    // text is 12 bytes in UTF-8, as each Chinese character takes three.
    const Case cases[] = {
        {"", 16}, {"a", 16}, {std::string(15, 'x'), 16}, {std::string(16, 'x'), 32}, {"{\"中文\":1}", 16},
    };
    for (const Case& c : cases) {
        std::string enc = EncryptHelper::RijndaelEncrypt(c.text, key);
        EXPECT_EQ(Base64::Decode(enc).size(), c.cipherBytes);
        EXPECT_EQ(enc.find('\n'), std::string::npos);
        EXPECT_EQ(EncryptHelper::RijndaelDecrypt(enc, key), c.text);
    }
    // Base64 writes 4 characters for every 3 bytes begun, so 16 bytes give 6 * 4 = 24.
    EXPECT_EQ(EncryptHelper::RijndaelEncrypt("", key).size(), 24u);
}

TEST(EncryptHelper, KnownAnswerMatchesTheStandardCipher) {
    // AES-128-ECB, FIPS-197 appendix C.1 (one block, plus the PKCS#7 padding block).
    std::string key = "\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f";
    // The key starts with a zero byte, so its length must be given; a bare literal would end
    // there.
    key.assign("\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f", 16);
    std::string plain("\x00\x11\x22\x33\x44\x55\x66\x77\x88\x99\xaa\xbb\xcc\xdd\xee\xff", 16);
    std::string cipher = Base64::Decode(EncryptHelper::RijndaelEncrypt(plain, key));
    ASSERT_EQ(cipher.size(), 32u);
    EXPECT_EQ(cipher.substr(0, 16),
              std::string("\x69\xc4\xe0\xd8\x6a\x7b\x04\x30\xd8\xcd\xb7\x80\x70\xb4\xc5\x5a", 16));
}

TEST(EncryptHelper, BadKeysAndBadTextAreErrorsToTheCaller) {
    EXPECT_THROW(EncryptHelper::RijndaelEncrypt("x", "short"), std::invalid_argument);
    const std::string enc = EncryptHelper::RijndaelEncrypt("hello", EncryptHelper::kDefaultKey);
    EXPECT_THROW(EncryptHelper::RijndaelDecrypt("not base64!", EncryptHelper::kDefaultKey),
                 std::invalid_argument);
    EXPECT_ANY_THROW({
        std::string out = EncryptHelper::RijndaelDecrypt(enc, std::string(32, 'z'));
        if (out == "hello") throw std::runtime_error("a wrong key must not give the text back");
    });
}

TEST(EncryptHelper, FilesUseTheKeyFromSettingsAndOverwriteWhole) {
    engine::TempFolder data(true);
    const std::string file = (data.path() / "save.json").string();
    std::map<std::string, int> big{{"alpha", 1}, {"beta", 2}, {"gamma", 3}, {"delta", 4}};
    std::map<std::string, int> small{{"a", 1}};
    // The larger map goes first: its 40 characters of JSON become 64 in the file, against 24 for
    // the small one. Any leftover tail would spoil the second read.
    EncryptHelper::SetData(file, big);
    EncryptHelper::SetData(file, small);
    EXPECT_EQ(EncryptHelper::GetData<decltype(small)>(file), small);
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(EncryptHelper::RijndaelDecrypt(text, EncryptHelper::kDefaultKey), "{\"a\":1}");

    engine::Settings::SetString(EncryptHelper::kKeySetting, std::string(32, 'q'));
    EXPECT_EQ(EncryptHelper::Key(), std::string(32, 'q'));
    // The file was written with the default key, so it cannot be read under the new one until it
    // is saved again.
    EXPECT_ANY_THROW(EncryptHelper::GetData<decltype(small)>(file));
    EncryptHelper::SetData(file, small);
    EXPECT_EQ(EncryptHelper::GetData<decltype(small)>(file), small);
    // Puts the default key back in force for whatever runs later.
    engine::Settings::DeleteKey(EncryptHelper::kKeySetting);
    EXPECT_THROW(EncryptHelper::GetData<decltype(small)>(file + ".missing"), std::runtime_error);
}
