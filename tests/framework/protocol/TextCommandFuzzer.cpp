// Random text-command records: the router reads at most the record's size
// (the buffer is exactly that big), the key table never throws, and every
// printed line stays within its limit without a split double-byte character.

#include <cstdlib>
#include <string>
#include <vector>

#include "framework/protocol/SystemText.h"
#include "framework/protocol/TextCommand.h"
#include "platform/TextCodec.h"
#include "tests/framework/protocol/ProtocolTestSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static protocol_test::RecordingClient client;
    client.systemLines.clear();
    const std::vector<uint8_t> record(data, data + std::min<size_t>(size, 3072));
    client.PacketFromServer(0, record.data(), static_cast<uint16_t>(record.size()));

    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string key;
    std::string argument;
    if (SplitTextCommand(text, key, argument) && (key.find("=>") != std::string::npos))
        std::abort();
    const std::string line = FormatSystemLine("%s", text.c_str());
    if (line != platform::GbkTruncate(std::string(text.c_str()), kMaxSystemLine))
        std::abort();
    for (const std::string& printed : client.systemLines)
        if (printed.size() > kMaxSystemLine)
            std::abort();
    return 0;
}
