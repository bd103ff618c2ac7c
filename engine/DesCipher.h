#pragma once
// DES (FIPS 46-3) and two-key triple DES (encrypt-decrypt-encrypt) in ECB
// mode over 8-byte blocks, on OpenSSL's cipher.
//
// A key of up to 8 bytes selects single DES; a longer key selects triple
// DES with its first 8 bytes as K1 and the next 8 as K2 (the third key is
// K1 again). A key shorter than its 8 or 16 bytes is filled with zero
// bytes; bytes past the 16th are not used. The data is taken up to a
// multiple of 8 bytes, filled with zero bytes. As in the standard, the low
// bit of each key byte (its parity bit) takes no part in the cipher.

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr size_t kDesBlockSize = 8;

// The length of the output for length bytes of input.
constexpr size_t DesPaddedSize(size_t length) { return (length + kDesBlockSize - 1) / kDesBlockSize * kDesBlockSize; }

// Answer false, with out empty, for a null or empty key, null data of a
// length above 0, or a failure of the cipher library.
bool DesEncrypt(const void* key, size_t keyLength, const void* data, size_t length, std::vector<uint8_t>* out);
bool DesDecrypt(const void* key, size_t keyLength, const void* data, size_t length, std::vector<uint8_t>* out);
