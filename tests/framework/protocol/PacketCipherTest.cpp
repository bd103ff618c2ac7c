/*
 * Checks PacketCipher as AES in CFB-128 mode: against published vectors, by round trips at block
 * edges, and through changes of key. Encrypt and Decrypt take the IV and a start position on each
 * call, so the key is the state that carries over between calls. The tests rely on this when they
 * compare ciphertexts made at different moments. Keys of 16, 24 and 32 bytes are accepted, and the
 * default key from the settings is in force until SetKey succeeds.
 */
#include "framework/protocol/PacketCipher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Sizes the output at half the text, rounded down, so a text of odd length does not fit it and
// ParseHexBytes refuses it.
std::vector<uint8_t> Hex(const std::string& text)
{
    std::vector<uint8_t> out(text.size() / 2);
    EXPECT_TRUE(ParseHexBytes(text, out)) << text;
    return out;
}

// Test values of our own; the real ones come from the client's settings.
PacketCipherSettings TestSettings()
{
    PacketCipherSettings s;
    // Key bytes run from 0xA0 to 0xBF and IV bytes from 0x30 to 0x99 in steps of 7. No byte
    // repeats within either, so reading from a wrong offset changes the result.
    for (size_t i = 0; i < s.defaultKey.size(); ++i)
        s.defaultKey[i] = static_cast<uint8_t>(0xA0 + i);
    for (size_t i = 0; i < s.iv.size(); ++i)
        s.iv[i] = static_cast<uint8_t>(0x30 + 7 * i);
    return s;
}

// Four 16-byte blocks, so the feedback from one ciphertext block into the next is covered three
// times.
const char* const kPlain = "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                           "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
const char* const kVectorIv = "000102030405060708090a0b0c0d0e0f";

struct CfbVector {
    const char* key;
    const char* cipher;
};

// The published AES-CFB128 examples for 128-, 192- and 256-bit keys.
const CfbVector kVectors[] = {
    {"2b7e151628aed2a6abf7158809cf4f3c",
     "3b3fd92eb72dad20333449f8e83cfb4ac8a64537a0b3a93fcde3cdad9f1ce58b"
     "26751f67a3cbb140b1808cf187a4f4dfc04b05357c5d1c0eeac4c66f9ff7f2e6"},
    {"8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
     "cdc80d6fddf18cab34c25909c99a417467ce7f7f81173621961a2b70171d3d7a"
     "2e1e8a1dd59b88b1c8e60fed1efac4c9c05f9f9ca9834fa042ae8fba584b09ff"},
    {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
     "dc7e84bfda79164b7ecd8486985d386039ffed143b28b1c832113c6331e5407b"
     "df10132415e54b92a13ed0a8267ae2f975a385741ab9cef82031623d55b1e471"},
};

TEST(PacketCipherTest, MatchesPublishedCfb128Vectors)
{
    PacketCipher cipher(TestSettings());
    const auto plain = Hex(kPlain);
    const auto iv = Hex(kVectorIv);
    for (const CfbVector& v : kVectors) {
        const auto key = Hex(v.key);
        // One cipher object takes all three keys in turn, so each SetKey must fully replace the
        // key before it.
        ASSERT_EQ(cipher.SetKey(key.data(), static_cast<uint16_t>(key.size())), 1);
        EXPECT_EQ(cipher.KeyLength(), key.size());

        std::vector<uint8_t> buf = plain;
        // Input and output are the same buffer; the cipher has to work in place.
        ASSERT_TRUE(cipher.Encrypt(buf.data(), buf.data(), buf.size(), iv.data(), 0));
        EXPECT_EQ(buf, Hex(v.cipher)) << v.key;
        ASSERT_TRUE(cipher.Decrypt(buf.data(), buf.data(), buf.size(), iv.data(), 0));
        EXPECT_EQ(buf, plain) << v.key;
    }
}

TEST(PacketCipherTest, RoundTripsEveryLengthWithoutChangingTheIv)
{
    PacketCipher cipher(TestSettings());
    const auto iv = cipher.Iv();
    // The lengths sit around the block size: empty, a partial block, exactly one block and one
    // byte more. 3076 is 192 whole blocks and 4 bytes.
    for (size_t n : {0u, 1u, 15u, 16u, 17u, 3076u}) {
        std::vector<uint8_t> plain(n);
        for (size_t i = 0; i < n; ++i)
            plain[i] = static_cast<uint8_t>(i * 31 + 7);
        std::vector<uint8_t> sealed(n), opened(n);
        ASSERT_TRUE(cipher.Encrypt(plain.data(), sealed.data(), n, iv.data(), 0));
        // Empty buffers are equal by nature and a single byte could match by chance, so a
        // difference is demanded only from one full block on.
        if (n >= 16) {
            EXPECT_NE(sealed, plain);
        }
        ASSERT_TRUE(cipher.Decrypt(sealed.data(), opened.data(), n, iv.data(), 0));
        EXPECT_EQ(opened, plain) << n;
    }
    EXPECT_EQ(iv, cipher.Iv());
}

TEST(PacketCipherTest, EqualBodiesGiveEqualCiphertexts)
{
    PacketCipher cipher(TestSettings());
    std::vector<uint8_t> a(40, 0x5A), b(40, 0x5A);
    // Nothing carries over from the first call to the second: with the same key, IV and position,
    // equal input has to give equal output.
    ASSERT_TRUE(cipher.Encrypt(a.data(), a.data(), a.size(), cipher.Iv().data(), 0));
    ASSERT_TRUE(cipher.Encrypt(b.data(), b.data(), b.size(), cipher.Iv().data(), 0));
    EXPECT_EQ(a, b);
}

TEST(PacketCipherTest, KeyLifecycle)
{
    PacketCipher cipher(TestSettings());
    const std::vector<uint8_t> body(33, 0x11);
    // Enciphers a fresh copy of the same 33 bytes under the same IV, so two results differ only if
    // the key in force differs.
    auto seal = [&] {
        std::vector<uint8_t> b = body;
        EXPECT_TRUE(cipher.Encrypt(b.data(), b.data(), b.size(), cipher.Iv().data(), 0));
        return b;
    };
    EXPECT_EQ(cipher.KeyLength(), 32);
    const std::vector<uint8_t> underDefault = seal();

    // A 20-byte key is refused and the default key stays in force.
    const std::vector<uint8_t> odd(20, 0x77);
    EXPECT_EQ(cipher.SetKey(odd.data(), 20), 0);
    EXPECT_EQ(cipher.KeyLength(), 32);
    EXPECT_EQ(seal(), underDefault);

    // A 24-byte key switches to AES-192 ...
    const std::vector<uint8_t> key24(24, 0x42);
    EXPECT_EQ(cipher.SetKey(key24.data(), 24), 1);
    EXPECT_EQ(cipher.KeyLength(), 24);
    EXPECT_NE(seal(), underDefault);

    // ... until the default key is put back, by ResetKey or Reset.
    EXPECT_TRUE(cipher.ResetKey());
    EXPECT_EQ(cipher.KeyLength(), 32);
    EXPECT_EQ(seal(), underDefault);
    cipher.SetKey(key24.data(), 24);
    cipher.Reset();
    EXPECT_EQ(seal(), underDefault);
}

TEST(PacketCipherTest, StartPositionUsesTheRestOfTheFirstBlock)
{
    // As the classic CFB-128 call: at position k the first 16 - k bytes are
    // combined with IV bytes k..15 as they stand, then the feedback goes on.
    PacketCipher cipher(TestSettings());
    const auto iv = cipher.Iv();
    std::vector<uint8_t> plain(30);
    for (size_t i = 0; i < plain.size(); ++i)
        plain[i] = static_cast<uint8_t>(3 * i + 1);
    std::vector<uint8_t> sealed = plain;
    // With position 5 the first 11 bytes use iv[5] to iv[15]. The other 19 bytes take one whole
    // further block and 3 bytes of the next.
    ASSERT_TRUE(cipher.Encrypt(sealed.data(), sealed.data(), sealed.size(), iv.data(), 5));
    for (size_t i = 0; i < 11; ++i)
        EXPECT_EQ(sealed[i], plain[i] ^ iv[5 + i]) << i;
    ASSERT_TRUE(cipher.Decrypt(sealed.data(), sealed.data(), sealed.size(), iv.data(), 5));
    EXPECT_EQ(sealed, plain);

    // Valid positions are 0 to 15. The values just outside on both sides and a null IV are refused
    // by the return value.
    EXPECT_FALSE(cipher.Encrypt(plain.data(), plain.data(), plain.size(), iv.data(), 16));
    EXPECT_FALSE(cipher.Encrypt(plain.data(), plain.data(), plain.size(), iv.data(), -1));
    EXPECT_FALSE(cipher.Encrypt(plain.data(), plain.data(), plain.size(), nullptr, 0));
}

} // namespace
