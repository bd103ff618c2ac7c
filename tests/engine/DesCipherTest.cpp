#include "engine/DesCipher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<uint8_t> DesBytes(const std::string& text) {
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i + 1 < text.size(); i += 2) bytes.push_back(static_cast<uint8_t>(std::stoul(text.substr(i, 2), nullptr, 16)));
  return bytes;
}

std::string DesHexText(const std::vector<uint8_t>& bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string text;
  for (uint8_t b : bytes) {
    text += kDigits[b >> 4];
    text += kDigits[b & 15];
  }
  return text;
}

struct DesVector {
  const char* name;
  const char* key;
  const char* plain;
  const char* cipher;
};

// Published known answers: FIPS 81's ECB example ("Now is the time for
// all "), the textbook key 133457799BBCDFF1, SP 800-17's variable-plaintext
// and variable-key tables (key 0101..01, the odd-parity zero key), and the
// two-key triple DES example with K2 = FEDCBA9876543210 over the same text.
const DesVector kDesVectors[] = {
    {"FIPS 81 ECB", "0123456789abcdef", "4e6f77206973207468652074696d6520666f7220616c6c20",
     "3fa40e8a984d48156a271787ab8883f9893d51ec4b563b53"},
    {"textbook key", "133457799bbcdff1", "0123456789abcdef", "85e813540f0ab405"},
    {"variable plaintext, first bit", "0101010101010101", "8000000000000000", "95f8a5e5dd31d900"},
    {"variable plaintext, last bit", "0101010101010101", "0000000000000001", "166b40b44aba4bd6"},
    {"variable key, first bit", "8001010101010101", "0000000000000000", "95a8d72813daa94d"},
    {"two-key triple DES", "0123456789abcdeffedcba9876543210", "4e6f77206973207468652074696d6520666f7220616c6c20",
     "d80a0d8b2bae5e4e6a0094171abcfc2775d2235a706e232c"},
    // K2 = K1: triple DES gives single DES's answers.
    {"triple DES with equal keys", "0123456789abcdef0123456789abcdef", "4e6f772069732074", "3fa40e8a984d4815"},
};

TEST(DesCipher, PublishedKnownAnswersBothWays) {
  for (const DesVector& v : kDesVectors) {
    const std::vector<uint8_t> key = DesBytes(v.key), plain = DesBytes(v.plain);
    std::vector<uint8_t> out;
    ASSERT_TRUE(DesEncrypt(key.data(), key.size(), plain.data(), plain.size(), &out)) << v.name;
    EXPECT_EQ(v.cipher, DesHexText(out)) << v.name;
    const std::vector<uint8_t> cipher = DesBytes(v.cipher);
    ASSERT_TRUE(DesDecrypt(key.data(), key.size(), cipher.data(), cipher.size(), &out)) << v.name;
    EXPECT_EQ(v.plain, DesHexText(out)) << v.name;
  }
}

TEST(DesCipher, KeyLengthSelectsTheCipherAndShortPartsAreZeroFilled) {
  const std::vector<uint8_t> block = DesBytes("4e6f772069732074");
  auto encrypt = [&](const std::vector<uint8_t>& key) {
    std::vector<uint8_t> out;
    EXPECT_TRUE(DesEncrypt(key.data(), key.size(), block.data(), block.size(), &out));
    return DesHexText(out);
  };
  // 8 bytes: single DES; 9 bytes: triple DES with K2 = the 9th byte and seven
  // zero bytes; 16 and 17 bytes: the same two-key cipher.
  const std::string single = encrypt(DesBytes("0123456789abcdef"));
  EXPECT_EQ("3fa40e8a984d4815", single);
  EXPECT_EQ(encrypt(DesBytes("0123456789abcdef0100000000000000")), encrypt(DesBytes("0123456789abcdef01")));
  EXPECT_NE(single, encrypt(DesBytes("0123456789abcdef01")));
  EXPECT_EQ("d80a0d8b2bae5e4e", encrypt(DesBytes("0123456789abcdeffedcba987654321077")));
  // A key of 1 to 7 bytes is filled up to 8 with zero bytes.
  EXPECT_EQ(encrypt(DesBytes("0123450000000000")), encrypt(DesBytes("012345")));
}

TEST(DesCipher, DataIsTakenUpToAMultipleOfEightBytes) {
  const std::vector<uint8_t> key = DesBytes("0123456789abcdef");
  struct Case {
    size_t length;
    size_t out;
  };
  const std::string text = "Now is the time for all ";
  for (const Case c : {Case{0, 0}, Case{1, 8}, Case{7, 8}, Case{8, 8}, Case{9, 16}, Case{16, 16}, Case{17, 24}}) {
    std::vector<uint8_t> out;
    ASSERT_TRUE(DesEncrypt(key.data(), key.size(), text.data(), c.length, &out)) << c.length;
    EXPECT_EQ(c.out, out.size()) << c.length;
    // The padded input, decrypted: the text and then zero bytes.
    std::vector<uint8_t> back;
    ASSERT_TRUE(DesDecrypt(key.data(), key.size(), out.data(), out.size(), &back));
    std::vector<uint8_t> expected(text.begin(), text.begin() + static_cast<long>(c.length));
    expected.resize(c.out, 0);
    EXPECT_EQ(expected, back) << c.length;
  }
  // "Now is t" and seven bytes of it with a zero byte: one block each.
  std::vector<uint8_t> seven;
  ASSERT_TRUE(DesEncrypt(key.data(), key.size(), "Now is \0", 7, &seven));
  std::vector<uint8_t> eight;
  ASSERT_TRUE(DesEncrypt(key.data(), key.size(), "Now is \0", 8, &eight));
  EXPECT_EQ(eight, seven);
}

TEST(DesCipher, RefusesMissingKeyOrData) {
  std::vector<uint8_t> out = {1, 2, 3};
  const char key[] = "12345678";
  EXPECT_FALSE(DesEncrypt(nullptr, 8, "abc", 3, &out));
  EXPECT_TRUE(out.empty());
  EXPECT_FALSE(DesEncrypt(key, 0, "abc", 3, &out));
  EXPECT_FALSE(DesDecrypt(key, 8, nullptr, 8, &out));
  EXPECT_FALSE(DesEncrypt(key, 8, "abc", 3, nullptr));
  EXPECT_TRUE(DesEncrypt(key, 8, nullptr, 0, &out));
  EXPECT_TRUE(out.empty());
}

}  // namespace
