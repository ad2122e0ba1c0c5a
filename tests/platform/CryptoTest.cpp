#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Crypto.h"
#include "platform/RC4.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

std::string Hex(const std::vector<uint8_t>& v) {
    return nubo::Crypto::bytesToHexString(v.data(), static_cast<int>(v.size()));
}

struct Rc4Case {
    std::vector<uint8_t> key;
    std::vector<uint8_t> plain;
    std::string cipherHex;
};

TEST(RC4Test, KnownAnswerVectors) {
    const std::vector<Rc4Case> cases = {
        {Bytes("Key"), Bytes("Plaintext"), "bbf316e8d940af0ad3"},
        {Bytes("Wiki"), Bytes("pedia"), "1021bf0420"},
        {Bytes("Secret"), Bytes("Attack at dawn"), "45a01f645fc35b383552544b9bf5"},
        // 40-bit and 128-bit keys over zero bytes: the key stream itself.
        {{1, 2, 3, 4, 5}, std::vector<uint8_t>(16, 0), "b2396305f03dc027ccc3524a0a1118a8"},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
         std::vector<uint8_t>(16, 0),
         "9ac7cc9a609d1ef7b2932899cde41b97"},
    };
    for (const auto& c : cases) {
        nubo::RC4 rc4;
        rc4.set_key(c.key.data(), static_cast<int>(c.key.size()));
        auto data = c.plain;
        rc4.process(data.data(), static_cast<int>(data.size()));
        EXPECT_EQ(Hex(data), c.cipherHex);
    }
}

TEST(RC4Test, KeyStreamRunsOnAcrossCallsAndRekeyRestarts) {
    const auto key = Bytes("Key");
    nubo::RC4 whole;
    whole.set_key(key.data(), 3);
    auto all = Bytes("Plaintext");
    whole.process(all.data(), 9);

    nubo::RC4 split;
    split.set_key(key.data(), 3);
    auto parts = Bytes("Plaintext");
    split.process(parts.data(), 4);
    split.process(parts.data() + 4, 5);
    EXPECT_EQ(parts, all);

    // A new key starts the stream from its beginning again.
    split.set_key(key.data(), 3);
    auto again = Bytes("Plaintext");
    split.process(again.data(), 9);
    EXPECT_EQ(again, all);
}

TEST(CryptoTest, OnlyA32ByteKeyArmsTheCiphers) {
    nubo::Crypto c;
    std::vector<uint8_t> keys(33, 7);
    for (int len : {0, 16, 31, 33}) {
        c.set_key(keys.data(), len);
        EXPECT_FALSE(c.inited()) << len;
    }
    c.set_key(nullptr, 32);
    EXPECT_FALSE(c.inited());

    auto data = Bytes("unchanged");
    c.encrypt(data.data(), static_cast<int>(data.size()));
    c.decrypt(data.data(), static_cast<int>(data.size()));
    EXPECT_EQ(data, Bytes("unchanged"));

    c.set_key(keys.data(), 32);
    EXPECT_TRUE(c.inited());
    c.clear_key();
    EXPECT_FALSE(c.inited());
    c.encrypt(data.data(), static_cast<int>(data.size()));
    EXPECT_EQ(data, Bytes("unchanged"));
}

TEST(CryptoTest, FirstHalfKeysReceivingSecondHalfKeysSending) {
    std::vector<uint8_t> keys(32);
    for (int i = 0; i < 32; ++i) keys[i] = static_cast<uint8_t>(i * 7 + 1);
    nubo::Crypto c;
    c.set_key(keys.data(), 32);

    nubo::RC4 recv;
    recv.set_key(keys.data(), 16);
    nubo::RC4 send;
    send.set_key(keys.data() + 16, 16);

    auto out = Bytes("to the server");
    auto expectOut = out;
    send.process(expectOut.data(), static_cast<int>(expectOut.size()));
    c.encrypt(out.data(), static_cast<int>(out.size()));
    EXPECT_EQ(out, expectOut);

    auto in = Bytes("from the server");
    recv.process(in.data(), static_cast<int>(in.size()));
    c.decrypt(in.data(), static_cast<int>(in.size()));
    EXPECT_EQ(in, Bytes("from the server"));
}

TEST(CryptoTest, HexIsLowercaseHighDigitFirst) {
    const std::vector<uint8_t> v{0x00, 0x0f, 0xa0, 0xff, 0x5c};
    EXPECT_EQ(nubo::Crypto::bytesToHexString(v.data(), 5), "000fa0ff5c");
    EXPECT_EQ(nubo::Crypto::bytesToHexString(v.data(), 2), "000f");
    EXPECT_EQ(nubo::Crypto::bytesToHexString(v.data(), 0), "");
}

}  // namespace
