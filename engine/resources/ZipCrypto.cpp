#include "engine/resources/ZipCrypto.h"

#include <zlib.h>

namespace {

uint32_t Crc32Byte(uint32_t crc, unsigned char byte) {
  static const z_crc_t* table = get_crc_table();
  return table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
}

}  // namespace

ZipCrypto::ZipCrypto(const char* password) : keys_{0x12345678u, 0x23456789u, 0x34567890u} {
  for (const char* p = password; p && *p; ++p) Update(static_cast<unsigned char>(*p));
}

unsigned char ZipCrypto::KeyByte() const {
  uint32_t temp = (keys_[2] | 2u) & 0xFFFFu;
  return static_cast<unsigned char>(((temp * (temp ^ 1u)) >> 8) & 0xFFu);
}

void ZipCrypto::Update(unsigned char plain) {
  keys_[0] = Crc32Byte(keys_[0], plain);
  keys_[1] = (keys_[1] + (keys_[0] & 0xFFu)) * 134775813u + 1u;
  keys_[2] = Crc32Byte(keys_[2], static_cast<unsigned char>(keys_[1] >> 24));
}

void ZipCrypto::Decrypt(unsigned char* data, size_t size) {
  for (size_t i = 0; i < size; ++i) {
    data[i] = static_cast<unsigned char>(data[i] ^ KeyByte());
    Update(data[i]);
  }
}

void ZipCrypto::Encrypt(unsigned char* data, size_t size) {
  for (size_t i = 0; i < size; ++i) {
    unsigned char plain = data[i];
    data[i] = static_cast<unsigned char>(plain ^ KeyByte());
    Update(plain);
  }
}
