/*
 * Stands in for the graphics engine behind the TextureLoader interface. Load reads the size from
 * the text, stores it under a new handle and counts the load; Width and Height look the handle up,
 * and Destroy removes it, so what remains in Live is what nobody has released. The state sits in
 * static variables of inline functions, shared by all source files of the test program and kept
 * from one test to the next.
 */
#pragma once
// A texture store for resource-manager tests: a "texture" file holds the
// text "TEX <width> <height>"; live handles are counted.

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "engine/resources/FileAccess.h"
#include "engine/resources/TextureLoader.h"

namespace fake_textures {

struct Size {
  int w, h;
};
inline std::map<uint32_t, Size>& Live() {
  static std::map<uint32_t, Size> live;
  return live;
}
inline int& Loads() {
  static int loads = 0;
  return loads;
}

inline uint32_t Load(const void* source, uint32_t size) {
  unsigned char* file = nullptr;
  std::string text;
  // A size of 0 means that source is a file name, and LoadFile then fills in the real length;
  // otherwise source is the file's bytes.
  if (size == 0) {
    file = LoadFile(static_cast<const char*>(source), &size);
    if (!file) return 0;
    text.assign(reinterpret_cast<char*>(file), size);
    FreeFileBuffer(file);
  } else {
    text.assign(static_cast<const char*>(source), size);
  }
  Size s{};
  if (std::sscanf(text.c_str(), "TEX %d %d", &s.w, &s.h) != 2) return 0;
  static uint32_t next = 0;
  ++Loads();
  // The counter is raised first, so handles start at 1 and 0 stays free to mean failure.
  Live()[++next] = s;
  return next;
}
inline int Destroy(uint32_t t) { return Live().erase(t) ? 1 : 0; }
// The count check comes first because operator[] would insert an unknown handle and make it look
// alive.
inline int32_t Width(uint32_t t) { return Live().count(t) ? Live()[t].w : 0; }
inline int32_t Height(uint32_t t) { return Live().count(t) ? Live()[t].h : 0; }

inline const TextureLoader* Loader() {
  static const TextureLoader loader{Load, Destroy, Width, Height};
  return &loader;
}

}  // namespace fake_textures
