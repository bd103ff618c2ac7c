#pragma once
// Whether an object's class replaced one of its base class's virtual
// operations, read from the virtual tables as the Itanium C++ ABI lays them
// out on x86-64 (GCC and Clang): an object's first word points at its
// virtual table, and a pointer to a virtual member function holds one plus
// the byte offset of the operation's entry in that table.
//
// The rule engine's fast searches stand in for a chain of its virtual
// operations; they may do so only while every one of them is the engine's
// own. Elsewhere every operation counts as replaced, so the general path
// always runs.

#include <cstddef>
#include <cstring>

#if defined(__GXX_ABI_VERSION) && defined(__x86_64__)
#define VM_VIRTUAL_SLOTS 1
#else
#define VM_VIRTUAL_SLOTS 0
#endif

namespace virtual_slots {

// The virtual table of a polymorphic object.
inline const void* TableOf(const void* object)
{
    const void* table = nullptr;
    std::memcpy(&table, object, sizeof table);
    return table;
}

// True when the two virtual tables hold different entries for the
// operation; true as well where the layout is unknown or the member
// function is not virtual.
template <typename Operation>
bool Differs(const void* table, const void* baseTable, Operation operation)
{
#if VM_VIRTUAL_SLOTS
    struct Representation {
        std::ptrdiff_t ptr;
        std::ptrdiff_t adj;
    };
    static_assert(sizeof(Operation) == sizeof(Representation));
    Representation rep{};
    std::memcpy(&rep, &operation, sizeof rep);
    if ((rep.ptr & 1) == 0 || rep.adj != 0)
        return true;
    const std::ptrdiff_t offset = rep.ptr - 1;
    const void* entry = nullptr;
    const void* baseEntry = nullptr;
    std::memcpy(&entry, static_cast<const char*>(table) + offset, sizeof entry);
    std::memcpy(&baseEntry, static_cast<const char*>(baseTable) + offset, sizeof baseEntry);
    return entry != baseEntry;
#else
    (void)operation;
    return table != baseTable;
#endif
}

} // namespace virtual_slots
