#pragma once
// The module messages' codes and records. Texts are zero-terminated inside
// their fields; a record whose size is not its code's, or whose texts run to
// the end of their fields, is refused.
#include <cstddef>
#include <cstdint>

class GUI;

enum ModuleMessageCode : uint32_t {
    kModuleLoadResources = 7,
    kModuleLoadSection = 8,
    kModuleFindControl = 9,
    kModuleLayout = 15,
    kModuleForceLayout = 17,
};

struct ResourceSetRecord {
    char PackPath[256];
    char IndexInPack[256];
    char IndexFile[256];
    char Password[64];
};
static_assert(sizeof(ResourceSetRecord) == 832);

struct LayoutSectionRecord {
    char File[256];
    char Section[64];
};
static_assert(sizeof(LayoutSectionRecord) == 320);

// The keyword, then the control found. The result is a pointer, so the
// record is widened from its 68-byte 32-bit form to pointer size.
struct FindControlRecord {
    char Keyword[64];
    GUI* Result;
};
static_assert(sizeof(FindControlRecord) == 64 + sizeof(void*));

struct KeywordRecord {
    char Keyword[64];
};
static_assert(sizeof(KeywordRecord) == 64);

// Whether a text field holds its terminator.
template <size_t N>
bool FieldEnds(const char (&field)[N])
{
    for (size_t i = 0; i < N; ++i)
        if (field[i] == '\0')
            return true;
    return false;
}

// Copies a text into a field, cut to fit with its terminator; never splits a
// double-byte character.
void CopyField(char* field, size_t size, const char* text);
template <size_t N>
void CopyField(char (&field)[N], const char* text)
{
    CopyField(field, N, text);
}
