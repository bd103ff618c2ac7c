#pragma once
// Run-time class descriptors: every GUI class, BaseApp and BaseWnd answers
// its own from its first virtual operation; kind tests walk the base chain.
#include <cstdint>

struct RuntimeClass {
  const char* name;
  uint32_t objectSize;
  const RuntimeClass* base;

  // True when this descriptor is the given one or derives from it.
  bool IsDerivedFrom(const RuntimeClass* other) const {
    if (!other) return false;
    for (const RuntimeClass* c = this; c; c = c->base)
      if (c == other) return true;
    return false;
  }
};
