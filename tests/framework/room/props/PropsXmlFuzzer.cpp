// Feeds random bytes to the item library's props XML reader, then walks
// what it kept the way the views and the prop tip do.
#include <cstddef>
#include <cstdint>

#include "framework/room/ItemLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ItemLibrary library;
    if (!library.LoadPropsText(reinterpret_cast<const char*>(data), size))
        return 0;
    for (const PropItem& item : library.BuildViewItems()) {
        const PropsDefinition* definition = library.FindDefinition(static_cast<uint32_t>(item.itemId));
        const PropsPriceEntry* price = library.FindPrice(static_cast<uint32_t>(item.itemId));
        if (definition == nullptr || (price != nullptr && price->config.size() > size))
            __builtin_trap();
    }
    return 0;
}
