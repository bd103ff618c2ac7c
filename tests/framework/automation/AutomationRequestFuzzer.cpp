// Random request lines into the automation channel's parser: no crash, and
// what it takes keeps its promises (plain keywords, a tile code of 0x01 to
// 0x7f or none, a picture name ending in ".png"); what it refuses has a
// reason.
#include <cstdlib>
#include <string>

#include "framework/automation/AutomationRequest.h"
#include "platform/LocalSocketServer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The channel reads at most one line of kMaxLine bytes.
    if (size > platform::LocalSocketServer::kMaxLine)
        return 0;
    const std::string line(reinterpret_cast<const char*>(data), size);
    automation::Request request;
    std::string why;
    if (!automation::ParseRequest(line, &request, &why)) {
        if (why.empty())
            std::abort();
        return 0;
    }
    switch (request.verb) {
    case automation::Verb::kClick:
    case automation::Verb::kPoint:
    case automation::Verb::kRect:
        if (!automation::IsPlainKeyword(request.keyword) || request.tile > 0x7F)
            std::abort();
        break;
    case automation::Verb::kDump:
        for (const std::string& keyword : request.keywords)
            if (!automation::IsPlainKeyword(keyword))
                std::abort();
        break;
    case automation::Verb::kShot:
        if (request.file.size() < 5 || request.file.compare(request.file.size() - 4, 4, ".png") != 0)
            std::abort();
        break;
    default:  // typed text, a size, the lint and close carry nothing promised here
        break;
    }
    return 0;
}
