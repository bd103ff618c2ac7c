// The table-driven cipher against the textbook form of the traditional zip
// encryption, over data worked on in uneven pieces.
#include "engine/resources/ZipCrypto.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The algorithm as published: bitwise CRC-32 steps and the key byte from
// key 2, one byte at a time.
class TextbookCipher {
 public:
  explicit TextbookCipher(const char* password) {
    for (const char* p = password; *p; ++p) Update(static_cast<unsigned char>(*p));
  }
  unsigned char Encrypt(unsigned char plain) {
    unsigned char cipher = plain ^ KeyByte();
    Update(plain);
    return cipher;
  }

 private:
  static uint32_t Crc(uint32_t crc, unsigned char byte) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    return crc;
  }
  unsigned char KeyByte() const {
    uint32_t t = (k2_ | 2) & 0xFFFF;
    return static_cast<unsigned char>((t * (t ^ 1)) >> 8);
  }
  void Update(unsigned char plain) {
    k0_ = Crc(k0_, plain);
    k1_ = (k1_ + (k0_ & 0xFF)) * 134775813u + 1;
    k2_ = Crc(k2_, static_cast<unsigned char>(k1_ >> 24));
  }
  uint32_t k0_ = 0x12345678u, k1_ = 0x23456789u, k2_ = 0x34567890u;
};

TEST(ZipCrypto, MatchesTheTextbookFormPieceByPiece) {
  std::vector<unsigned char> plain(20000);
  uint32_t x = 7;
  for (auto& b : plain) b = static_cast<unsigned char>((x = x * 1103515245u + 12345u) >> 23);
  for (const char* password : {"", "pw", "a longer password with \xb0\xa1 bytes"}) {
    TextbookCipher textbook(password);
    std::vector<unsigned char> expected(plain.size());
    for (size_t i = 0; i < plain.size(); ++i) expected[i] = textbook.Encrypt(plain[i]);

    std::vector<unsigned char> data = plain;
    ZipCrypto encrypt(password);
    ZipCrypto decrypt(password);
    const size_t pieces[] = {0, 1, 11, 12, 4096, 7, 15000};
    size_t at = 0;
    for (size_t piece : pieces) {
      piece = std::min(piece, data.size() - at);
      encrypt.Encrypt(data.data() + at, piece);
      at += piece;
    }
    encrypt.Encrypt(data.data() + at, data.size() - at);
    EXPECT_EQ(data, expected) << '"' << password << '"';
    decrypt.Decrypt(data.data(), 3);
    decrypt.Decrypt(data.data() + 3, data.size() - 3);
    EXPECT_EQ(data, plain) << '"' << password << '"';
  }
}

// Buffers deciphered together give what each gives alone, whatever their
// number (in threes and the rest) and lengths (none, shorter and longer than
// the others, a cipher already used).
TEST(ZipCrypto, DecryptTogetherEqualsOneAtATime) {
  const std::vector<std::vector<size_t>> rows = {
      {}, {5}, {3, 0}, {100, 100, 100}, {1, 300, 40}, {0, 0, 7}, {50, 49, 51, 2}, {9, 8, 7, 6, 5, 4, 3}};
  uint32_t x = 11;
  for (const auto& sizes : rows) {
    std::vector<std::vector<unsigned char>> alone, together;
    std::vector<ZipCrypto> aloneCiphers, togetherCiphers;
    for (size_t k = 0; k < sizes.size(); ++k) {
      std::vector<unsigned char> bytes(sizes[k]);
      for (auto& b : bytes) b = static_cast<unsigned char>((x = x * 1103515245u + 12345u) >> 23);
      alone.push_back(bytes);
      together.push_back(bytes);
      const std::string password = "pw" + std::to_string(k);
      aloneCiphers.emplace_back(password.c_str());
      togetherCiphers.emplace_back(password.c_str());
      if (k % 2) {  // keys moved on before
        unsigned char first[3] = {1, 2, 3}, second[3] = {1, 2, 3};
        aloneCiphers.back().Decrypt(first, sizeof first);
        togetherCiphers.back().Decrypt(second, sizeof second);
      }
    }
    std::vector<ZipCrypto*> ciphers;
    std::vector<unsigned char*> data;
    for (size_t k = 0; k < sizes.size(); ++k) {
      aloneCiphers[k].Decrypt(alone[k].data(), alone[k].size());
      ciphers.push_back(&togetherCiphers[k]);
      data.push_back(together[k].data());
    }
    ZipCrypto::DecryptTogether(ciphers.data(), data.data(), sizes.data(), sizes.size());
    EXPECT_EQ(together, alone) << sizes.size() << " buffers";
    // The keys carry on from where each buffer ended.
    for (size_t k = 0; k < sizes.size(); ++k) {
      unsigned char a[4] = {9, 9, 9, 9}, b[4] = {9, 9, 9, 9};
      aloneCiphers[k].Decrypt(a, sizeof a);
      togetherCiphers[k].Decrypt(b, sizeof b);
      EXPECT_EQ(std::memcmp(a, b, sizeof a), 0) << "buffer " << k << " of " << sizes.size();
    }
  }
}

}  // namespace
