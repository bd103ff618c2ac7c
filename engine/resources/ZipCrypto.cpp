#include "engine/resources/ZipCrypto.h"

#include <algorithm>

namespace {

constexpr uint32_t kMultiplier = 134775813u;

// Every byte costs a chain of dependent steps (key 2 -> key byte -> key 0
// -> key 1 -> key 2), so the loops are bound by its latency. The tables
// shorten it: the low byte of a CRC step and the next key byte's operand
// come from one load each instead of a load followed by masking.
struct Tables {
  uint32_t crc[256];      // CRC-32 (polynomial 0xEDB88320) of one byte
  uint32_t crcLow[256];   // crc[i] & 0xFF
  uint32_t crcSeed[256];  // (crc[i] & 0xFFFC) | 2, the key byte's part of crc[i]
};

constexpr Tables MakeTables() {
  Tables t{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    for (int bit = 0; bit < 8; ++bit) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t.crc[i] = c;
    t.crcLow[i] = c & 0xFFu;
    t.crcSeed[i] = (c & 0xFFFCu) | 2u;
  }
  return t;
}

constexpr Tables kTables = MakeTables();

// The keys while a buffer is worked on. As a local object they stay in
// registers: stores through the data pointer cannot alias them.
//
// The key byte is ((t * (t ^ 1)) >> 8) & 0xFF with t = (key2 | 2) & 0xFFFF.
// Swapping bit 0 of t swaps the two factors, so bit 0 is irrelevant and the
// "seed" keeps t with bit 0 cleared, updated straight from the table.
// Key 1's step (k1 + low) * M + 1 is kept as k1 * M + 1 (ready early) plus
// low * M, which takes an addition off the chain.
struct Keys {
  uint32_t k0, k1, k2;
  uint32_t seed;    // (k2 & 0xFFFC) | 2
  uint32_t k1Next;  // k1 * kMultiplier + 1

  explicit Keys(const uint32_t (&keys)[3])
      : k0(keys[0]), k1(keys[1]), k2(keys[2]), seed((keys[2] & 0xFFFCu) | 2u), k1Next(keys[1] * kMultiplier + 1u) {}

  void Store(uint32_t (&keys)[3]) const {
    keys[0] = k0;
    keys[1] = k1;
    keys[2] = k2;
  }

  // The key byte in the low 8 bits; the bits above are noise.
  uint32_t KeyBits() const { return (seed * (seed ^ 1u)) >> 8; }

  // The part of key 0's table index that is known before the key byte.
  uint32_t Index0(uint32_t byte) const { return (k0 ^ byte) & 0xFFu; }

  // Moves on by one plain byte, given Index0(plain).
  void Update(uint32_t i0) {
    const uint32_t low0 = kTables.crcLow[i0] ^ ((k0 >> 8) & 0xFFu);  // low byte of the new key 0
    k0 = kTables.crc[i0] ^ (k0 >> 8);
    k1 = k1Next + low0 * kMultiplier;
    k1Next = k1 * kMultiplier + 1u;
    const uint32_t i2 = (k2 & 0xFFu) ^ (k1 >> 24);
    seed = kTables.crcSeed[i2] ^ ((k2 >> 8) & 0xFFFCu);
    k2 = kTables.crc[i2] ^ (k2 >> 8);
  }
};

// One step of Decrypt on the byte at p. Index0(cipher) ^ key byte =
// Index0(plain): only the last step waits for the key byte.
inline void DecryptByte(Keys& keys, unsigned char* p) {
  const uint32_t cipher = *p;
  const uint32_t key = keys.KeyBits();
  *p = static_cast<unsigned char>(cipher ^ key);
  keys.Update((keys.Index0(cipher) ^ key) & 0xFFu);
}

}  // namespace

ZipCrypto::ZipCrypto(const char* password) : keys_{0x12345678u, 0x23456789u, 0x34567890u} {
  Keys keys(keys_);
  for (const char* p = password; p && *p; ++p) keys.Update(keys.Index0(static_cast<unsigned char>(*p)));
  keys.Store(keys_);
}

void ZipCrypto::Decrypt(unsigned char* data, size_t size) {
  Keys keys(keys_);
  for (size_t i = 0; i < size; ++i) DecryptByte(keys, data + i);
  keys.Store(keys_);
}

void ZipCrypto::DecryptTogether(ZipCrypto* const* ciphers, unsigned char* const* data, const size_t* sizes,
                                size_t count) {
  // Buffers are taken three at a time, over the length they share; what is
  // left of the longer ones goes on alone.
  size_t k = 0;
  for (; k + 3 <= count; k += 3) {
    const size_t common = std::min({sizes[k], sizes[k + 1], sizes[k + 2]});
    Keys a(ciphers[k]->keys_), b(ciphers[k + 1]->keys_), c(ciphers[k + 2]->keys_);
    unsigned char *pa = data[k], *pb = data[k + 1], *pc = data[k + 2];
    for (size_t i = 0; i < common; ++i) {
      DecryptByte(a, pa + i);
      DecryptByte(b, pb + i);
      DecryptByte(c, pc + i);
    }
    a.Store(ciphers[k]->keys_);
    b.Store(ciphers[k + 1]->keys_);
    c.Store(ciphers[k + 2]->keys_);
    for (size_t j = k; j < k + 3; ++j) ciphers[j]->Decrypt(data[j] + common, sizes[j] - common);
  }
  for (; k < count; ++k) ciphers[k]->Decrypt(data[k], sizes[k]);
}

void ZipCrypto::Encrypt(unsigned char* data, size_t size) {
  Keys keys(keys_);
  for (size_t i = 0; i < size; ++i) {
    const uint32_t plain = data[i];
    data[i] = static_cast<unsigned char>(plain ^ keys.KeyBits());
    keys.Update(keys.Index0(plain));
  }
  keys.Store(keys_);
}
