#pragma once
// The launch block (DynamicData): 660 bytes the launcher leaves for the
// client under the launch key, holding the game server's host and port as
// text, the login values and the own player id.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/SharedServices.h"

struct DynamicData {
    uint8_t bytes[platform::kLaunchBlockSize] = {};

    static constexpr size_t kHostOffset = 8;
    static constexpr size_t kPortOffset = 40;
    static constexpr size_t kTextField = 32;
    static constexpr size_t kLoginValueOffset = 72;
    static constexpr size_t kBidOffset = 76;
    static constexpr size_t kNidOffset = 80;
    static constexpr size_t kLoginTextOffset = 84;

    uint32_t U32At(size_t offset) const;
    // A 32-byte text field up to its first zero; a field without one is
    // taken whole (never read past its end).
    std::string TextAt(size_t offset) const;
    std::string Host() const { return TextAt(kHostOffset); }
    std::string PortText() const { return TextAt(kPortOffset); }
    uint32_t LoginValue() const { return U32At(kLoginValueOffset); }
    uint32_t Bid() const { return U32At(kBidOffset); }
    uint32_t Nid() const { return U32At(kNidOffset); }
    std::string LoginText() const { return TextAt(kLoginTextOffset); }
};
static_assert(sizeof(DynamicData) == 660);

// The decimal port text as a whole number 1..65535; 0 for anything else
// (empty, signs, spaces, trailing characters, out of range).
int ParseLaunchPort(const std::string& text);

// Whether the block names a server: a non-empty host and a valid port.
bool HasServerEndpoint(const DynamicData& data);

// The shared-services loader: maps the launch key to its block.
class LaunchDataLoader {
public:
    // 1 when a 660-byte block was found for the key, names a server and was
    // copied into `out`; else 0 (out untouched). The caller logs.
    int Fetch(const char* key, DynamicData* out);
    // Why the last Fetch answered 0 (one line), empty after one that answered 1.
    const std::string& Refusal() const { return refusal_; }

private:
    platform::SharedServices services_;
    std::string refusal_;
};
