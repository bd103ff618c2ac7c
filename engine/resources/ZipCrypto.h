#pragma once
// The traditional PKWARE zip encryption ("ZipCrypto"): three 32-bit keys
// driven by CRC-32 and a linear congruential step. It is obfuscation only:
// known-plaintext attacks break it quickly.

#include <cstddef>
#include <cstdint>

class ZipCrypto {
 public:
  static constexpr size_t kHeaderSize = 12;

  explicit ZipCrypto(const char* password);
  // Both work in place and may be called piece by piece: the keys carry on
  // from where the previous call stopped.
  void Decrypt(unsigned char* data, size_t size);
  void Encrypt(unsigned char* data, size_t size);
  // Decrypt for several independent buffers, each with its own cipher; the
  // same bytes as one Decrypt per buffer. Each byte's key waits on the
  // previous byte, so one buffer keeps the processor mostly waiting; three
  // worked in step run in about the time of one.
  static void DecryptTogether(ZipCrypto* const* ciphers, unsigned char* const* data, const size_t* sizes,
                              size_t count);

 private:
  uint32_t keys_[3];
};
