// The table-driven cipher against the textbook form of the traditional zip
// encryption, over data worked on in uneven pieces.
#include "engine/resources/ZipCrypto.h"

#include <gtest/gtest.h>

#include <cstdint>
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

}  // namespace
