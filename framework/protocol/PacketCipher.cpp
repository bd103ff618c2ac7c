/*
 * Runs AES over buffers with one OpenSSL context per direction. The key lives under lock_, and
 * each installation raises keyVersion_. Run compares that number with the one its context was
 * built for and calls Rebuild when they differ, so installing a key never touches a context that
 * may be in use. The mutex is held just long enough to copy the key, not while data is processed.
 */
#include "framework/protocol/PacketCipher.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <thread>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "engine/LogFile.h"

namespace {

// Doubles as the test for a valid key length: SetKey refuses a length that gives null here, so
// Rebuild gets a real cipher.
const EVP_CIPHER* CfbCipherFor(uint16_t keyLength)
{
    switch (keyLength) {
    case 16: return EVP_aes_128_cfb128();
    case 24: return EVP_aes_192_cfb128();
    case 32: return EVP_aes_256_cfb128();
    default: return nullptr;
    }
}

// Holds a copy of the key for one call and wipes it afterwards.
struct KeyCopy {
    std::array<uint8_t, PacketCipher::kMaxKeyLength> bytes{};
    uint16_t length = 0;
    // Being a destructor, this also covers the early failure returns in Rebuild.
    ~KeyCopy() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};

} // namespace

PacketCipher::PacketCipher(const PacketCipherSettings& settings)
    : defaultKey_(settings.defaultKey), iv_(settings.iv)
{
    // The cipher draws no random numbers; the rest of the program uses the
    // standard generator and relies on this seed.
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    // Raises keyVersion_ from 1 to 2 while both contexts stand at 0, so the first call in each
    // direction builds its key schedule.
    Reset();
}

PacketCipher::~PacketCipher()
{
    EVP_CIPHER_CTX_free(encrypt_.context);
    EVP_CIPHER_CTX_free(decrypt_.context);
    OPENSSL_cleanse(key_.data(), key_.size());
    OPENSSL_cleanse(defaultKey_.data(), defaultKey_.size());
}

void PacketCipher::Reset()
{
    std::lock_guard guard(lock_);
    OPENSSL_cleanse(key_.data(), key_.size());
    InstallDefaultKey();
}

bool PacketCipher::ResetKey()
{
    std::lock_guard guard(lock_);
    InstallDefaultKey();
    return true;
}

int PacketCipher::SetKey(const uint8_t* key, uint16_t length)
{
    if (key == nullptr || CfbCipherFor(length) == nullptr) {
        // The length alone is logged, never the bytes.
        WriteLog(kLogToFile, "PacketCipher => connection key of %u bytes refused, the current key stays",
                 static_cast<unsigned>(length));
        return 0;
    }
    std::lock_guard guard(lock_);
    // Clearing all 32 bytes first means a 16-byte key that follows a 32-byte one leaves zeros in
    // bytes 16 to 31, not the tail of the old key.
    OPENSSL_cleanse(key_.data(), key_.size());
    std::copy(key, key + length, key_.begin());
    keyLength_ = length;
    ++keyVersion_;
    return 1;
}

uint16_t PacketCipher::KeyLength() const
{
    std::lock_guard guard(lock_);
    return keyLength_;
}

bool PacketCipher::Encrypt(const uint8_t* input, uint8_t* output, size_t length, const uint8_t* iv,
                           int startPosition)
{
    return Run(encrypt_, true, input, output, length, iv, startPosition);
}

bool PacketCipher::Decrypt(const uint8_t* input, uint8_t* output, size_t length, const uint8_t* iv,
                           int startPosition)
{
    return Run(decrypt_, false, input, output, length, iv, startPosition);
}

// The caller must hold lock_; std::mutex is not recursive, so it can't be taken again here.
void PacketCipher::InstallDefaultKey()
{
    key_ = defaultKey_;
    keyLength_ = kMaxKeyLength;
    ++keyVersion_;
}

bool PacketCipher::Rebuild(Direction& direction, bool encrypt)
{
    KeyCopy key;
    uint64_t version;
    {
        // Key, length and version are copied under one lock so they belong together. If a new key
        // arrives after this block, the recorded version is already behind and the next Run
        // rebuilds.
        std::lock_guard guard(lock_);
        key.bytes = key_;
        key.length = keyLength_;
        version = keyVersion_;
    }
    if (direction.context == nullptr && (direction.context = EVP_CIPHER_CTX_new()) == nullptr)
        return false;
    if (EVP_CipherInit_ex(direction.context, CfbCipherFor(key.length), nullptr, key.bytes.data(), nullptr,
                          encrypt ? 1 : 0) != 1) {
        // Versions in use start at 1, so 0 never matches and the next call tries the build again.
        direction.keyVersion = 0;
        return false;
    }
    direction.keyVersion = version;
    return true;
}

bool PacketCipher::Run(Direction& direction, bool encrypt, const uint8_t* input, uint8_t* output, size_t length,
                       const uint8_t* iv, int startPosition)
{
    if (iv == nullptr || startPosition < 0 || startPosition >= static_cast<int>(kIvLength))
        return false;
    // Tested before the buffer pointers, so an empty body succeeds even with null buffers.
    if (length == 0)
        return true;
    if (input == nullptr || output == nullptr)
        return false;

    while (direction.busy.test_and_set(std::memory_order_acquire))
        std::this_thread::yield();
    // Clears the flag on every return below; a path that left it set would make the next caller in
    // this direction spin forever.
    struct Release {
        std::atomic_flag& flag;
        ~Release() { flag.clear(std::memory_order_release); }
    } release{direction.busy};
    // The key schedule is kept until the key changes; every call starts again
    // from the caller's IV at the given position, so calls share no stream state.
    if (direction.keyVersion != keyVersion_.load() && !Rebuild(direction, encrypt))
        return false;
    // Null cipher and key arguments keep the existing key schedule and replace only the IV.
    if (EVP_CipherInit_ex(direction.context, nullptr, nullptr, nullptr, iv, encrypt ? 1 : 0) != 1)
        return false;
    if (startPosition != 0 && EVP_CIPHER_CTX_set_num(direction.context, startPosition) != 1)
        return false;

    // EVP_CipherUpdate takes an int length, so larger inputs are split: 3,000,000,000 bytes go as
    // 2,147,483,647 and then 852,516,353. The context carries the feedback state between chunks,
    // so the result equals a single pass.
    while (length > 0) {
        const int chunk = length > INT_MAX ? INT_MAX : static_cast<int>(length);
        int written = 0;
        if (EVP_CipherUpdate(direction.context, output, &written, input, chunk) != 1 || written != chunk)
            return false;
        input += chunk;
        output += chunk;
        length -= static_cast<size_t>(chunk);
    }
    return true;
}
