#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>

#include <openssl/types.h>

#include "framework/protocol/PacketCipherSettings.h"

// AES in 128-bit cipher-feedback mode over packet bodies. Every body is
// enciphered on its own from the fixed IV: no state carries from one packet
// to the next, equal bodies give equal ciphertexts, and the length is kept.
// A connection starts under the default key; the server's connection key
// (16, 24 or 32 bytes) replaces it until the next close or failed connect.
//
// Encrypt and Decrypt may run on different threads at once (sends from any
// thread, replies on the UI thread). Each direction keeps one cipher context
// with its key schedule, built again only when the key changes; a call only
// resets the context's IV, under that direction's lock.
class PacketCipher {
public:
    static constexpr size_t kMaxKeyLength = 32;
    static constexpr size_t kIvLength = 16;

    explicit PacketCipher(const PacketCipherSettings& settings);
    ~PacketCipher();
    PacketCipher(const PacketCipher&) = delete;
    PacketCipher& operator=(const PacketCipher&) = delete;

    // Clears the key area and puts back the default key.
    void Reset();
    // Puts back the default key; answers true.
    bool ResetKey();
    // Installs a connection key: 1 when `length` is 16, 24 or 32, else 0 with
    // the current key kept (and a log line).
    int SetKey(const uint8_t* key, uint16_t length);

    // CFB-128 over `length` bytes; `input` and `output` may be the same
    // buffer. `iv` (16 bytes) is copied, never changed; `startPosition` is the
    // offset into the first keystream block (0 on the wire). Answers false
    // only on bad arguments or a failure of the crypto library.
    bool Encrypt(const uint8_t* input, uint8_t* output, size_t length, const uint8_t* iv, int startPosition);
    bool Decrypt(const uint8_t* input, uint8_t* output, size_t length, const uint8_t* iv, int startPosition);

    uint16_t KeyLength() const;
    // The configured IV, which the protocol client passes with every call.
    const std::array<uint8_t, kIvLength>& Iv() const { return iv_; }

private:
    // One direction's context and the key version its schedule was built for.
    struct Direction {
        // A spin flag, not a mutex: a body takes well under a microsecond and
        // two callers in one direction are rare (sends are already serialised).
        std::atomic_flag busy;
        EVP_CIPHER_CTX* context = nullptr;
        uint64_t keyVersion = 0;  // 0: never built
    };

    bool Run(Direction& direction, bool encrypt, const uint8_t* input, uint8_t* output, size_t length,
             const uint8_t* iv, int startPosition);
    bool Rebuild(Direction& direction, bool encrypt);
    void InstallDefaultKey();

    Direction encrypt_;
    Direction decrypt_;
    std::atomic<uint64_t> keyVersion_{1};
    mutable std::mutex lock_;
    std::array<uint8_t, kMaxKeyLength> key_{};
    uint16_t keyLength_ = 0;
    std::array<uint8_t, kMaxKeyLength> defaultKey_{};
    std::array<uint8_t, kIvLength> iv_{};
};
