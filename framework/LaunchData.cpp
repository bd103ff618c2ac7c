/*
 * Turns a launch key into a checked block: Fetch takes the bytes from the shared services, copies
 * them into a local block and hands that over only once its host and port text pass. The port
 * number serves just that test; the block keeps the text.
 */
#include "framework/LaunchData.h"

#include <cstring>

uint32_t DynamicData::U32At(size_t offset) const
{
    // Lowest byte first, whatever the machine's own order: 01 02 00 00 gives 513. The offset is
    // not checked and must leave four bytes before the end of the block.
    return static_cast<uint32_t>(bytes[offset]) | static_cast<uint32_t>(bytes[offset + 1]) << 8 |
           static_cast<uint32_t>(bytes[offset + 2]) << 16 | static_cast<uint32_t>(bytes[offset + 3]) << 24;
}

std::string DynamicData::TextAt(size_t offset) const
{
    const char* field = reinterpret_cast<const char*>(bytes + offset);
    return std::string(field, strnlen(field, kTextField));
}

int ParseLaunchPort(const std::string& text)
{
    // Five digits keep the sum at 99999 or less, so it cannot overflow; 70000 passes the loop and
    // falls at the range test.
    if (text.empty() || text.size() > 5)
        return 0;
    int port = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return 0;
        port = port * 10 + (c - '0');
    }
    return port >= 1 && port <= 65535 ? port : 0;
}

bool HasServerEndpoint(const DynamicData& data)
{
    return !data.Host().empty() && ParseLaunchPort(data.PortText()) != 0;
}

int LaunchDataLoader::Fetch(const char* key, DynamicData* out)
{
    refusal_.clear();
    if (key == nullptr || out == nullptr) {
        refusal_ = "no launch key";
        return 0;
    }
    const int handle = services_.Find(key);
    if (handle == -1) {
        refusal_ = services_.Refusal();
        return 0;
    }
    const size_t size = services_.Size(handle);
    const uint8_t* data = services_.Data(handle);
    if (size != platform::kLaunchBlockSize || data == nullptr) {
        refusal_ = "the launch block has " + std::to_string(size) + " bytes, not 660";
        return 0;
    }
    DynamicData block;
    std::memcpy(block.bytes, data, sizeof block.bytes);
    if (!HasServerEndpoint(block)) {
        refusal_ = "the launch block names no server (an empty host or a port outside 1..65535)";
        return 0;
    }
    *out = block;
    return 1;
}
