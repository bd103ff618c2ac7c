#include "framework/room/ModuleRecords.h"

#include <cstring>


void CopyField(char* field, size_t size, const char* text)
{
    std::memset(field, 0, size);
    if (text == nullptr || size == 0)
        return;
    size_t length = strnlen(text, size - 1);
    // Never end on the lead byte of a cut double-byte character.
    size_t i = 0;
    while (i < length) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const size_t width = c >= 0x81 && c <= 0xFE ? 2 : 1;
        if (i + width > length)
            break;
        i += width;
    }
    std::memcpy(field, text, i);
}
