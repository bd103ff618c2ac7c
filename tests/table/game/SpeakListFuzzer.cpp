// SpeakList.xml from anywhere: the quick-phrase list must read or be refused
// whole without a crash or a leak; a refused list adds nothing, and a phrase
// is marked as out of place exactly when its id is not its place.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "table/game/SpeakList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<SpeakListPhrase> phrases;
    if (!ParseSpeakList(std::string(reinterpret_cast<const char*>(data), size), &phrases)) {
        if (!phrases.empty())
            std::abort();
        return 0;
    }
    for (size_t i = 0; i < phrases.size(); ++i)
        if (phrases[i].idMatchesPlace != (phrases[i].record.cmdid == static_cast<int32_t>(i)))
            std::abort();
    return 0;
}
