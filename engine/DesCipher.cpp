#include "engine/DesCipher.h"

#include <climits>
#include <cstring>

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace {

// Every key goes to OpenSSL's two-key triple DES (DES-EDE-ECB) of the
// default provider: single DES is the same cipher with K2 = K1, since
// E_K(D_K(E_K(x))) = E_K(x). OpenSSL 3 keeps plain DES in its legacy
// provider only (a module file that must be found and loaded at run time)
// and marks the DES_* block functions deprecated, so neither is used.
constexpr size_t kTwoKeyLength = 2 * kDesBlockSize;

bool RunDes(const void* key, size_t keyLength, const void* data, size_t length, std::vector<uint8_t>* out,
            bool encrypt) {
  if (!out) return false;
  out->clear();
  if (!key || keyLength == 0 || (!data && length > 0)) return false;
  if (length == 0) return true;
  if (length > static_cast<size_t>(INT_MAX) - kDesBlockSize) return false;
  unsigned char keys[kTwoKeyLength] = {};
  const size_t used = keyLength < kTwoKeyLength ? keyLength : kTwoKeyLength;
  std::memcpy(keys, key, used);
  if (keyLength <= kDesBlockSize) std::memcpy(keys + kDesBlockSize, keys, kDesBlockSize);
  const size_t padded = DesPaddedSize(length);
  std::vector<uint8_t> in(padded, 0);
  std::memcpy(in.data(), data, length);
  out->resize(padded);
  EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
  int written = 0, last = 0;
  const bool ok = context && EVP_CipherInit_ex(context, EVP_des_ede_ecb(), nullptr, keys, nullptr, encrypt ? 1 : 0) == 1 &&
                  EVP_CIPHER_CTX_set_padding(context, 0) == 1 &&
                  EVP_CipherUpdate(context, out->data(), &written, in.data(), static_cast<int>(padded)) == 1 &&
                  EVP_CipherFinal_ex(context, out->data() + written, &last) == 1 &&
                  static_cast<size_t>(written) + static_cast<size_t>(last) == padded;
  EVP_CIPHER_CTX_free(context);
  OPENSSL_cleanse(keys, sizeof keys);
  OPENSSL_cleanse(in.data(), in.size());
  if (!ok) out->clear();
  return ok;
}

}  // namespace

bool DesEncrypt(const void* key, size_t keyLength, const void* data, size_t length, std::vector<uint8_t>* out) {
  return RunDes(key, keyLength, data, length, out, true);
}

bool DesDecrypt(const void* key, size_t keyLength, const void* data, size_t length, std::vector<uint8_t>* out) {
  return RunDes(key, keyLength, data, length, out, false);
}
