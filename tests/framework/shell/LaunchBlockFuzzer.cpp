// Launch data from outside: the command line through the splitter, the key
// through the launch-folder lookup, and a block's host and port fields.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "framework/CommandLine.h"
#include "framework/LaunchData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first byte picks how the rest is read.
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 3) {
    case 0: {
        const auto words = SplitCommandLine(text.c_str());
        for (const std::string& w : words)
            if (w.empty())
                std::abort();
        break;
    }
    case 1: {
        // The key as the command line gives it.
        LaunchDataLoader loader;
        DynamicData block;
        loader.Fetch(text.c_str(), &block);
        break;
    }
    default: {
        DynamicData block;
        std::memcpy(block.bytes, data + 1, std::min(size - 1, sizeof block.bytes));
        const std::string host = block.Host();
        const int port = ParseLaunchPort(block.PortText());
        if (host.size() > 32 || port < 0 || port > 65535)
            std::abort();
        if (HasServerEndpoint(block) && (host.empty() || port == 0))
            std::abort();
        break;
    }
    }
    return 0;
}
