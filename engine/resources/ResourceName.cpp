/*
 * Checks resource names and brings them to the one "namespace.resname" form that serves as the key
 * of the resource maps.
 */
#include "engine/resources/ResourceName.h"

#include <cstring>

const char* ResTypeName(int type) {
  static const char* const kNames[kResTypeCount] = {"unknown", "texture", "animate", "effect", "stream"};
  return type >= 0 && type < kResTypeCount ? kNames[type] : "invalid";
}

bool IsResourceNameChar(unsigned char c) {
  if (c < 32 || c > 126) return false;
  return std::strchr("\"'*./:<>?\\|", c) == nullptr;
}

bool IsPlainResourceName(const char* text) {
  if (!text) return false;
  for (const char* p = text; *p; ++p) {
    if (!IsResourceNameChar(static_cast<unsigned char>(*p))) return false;
  }
  return true;
}

bool MakeFullName(const char* name, std::string* fullName) {
  if (!name || !*name || *name == '.') return false;
  int dots = 0;
  size_t length = 0;
  for (const char* p = name; *p; ++p, ++length) {
    if (*p == '.') {
      if (++dots > 1) return false;
    } else if (!IsResourceNameChar(static_cast<unsigned char>(*p))) {
      return false;
    }
  }
  // The limit applies after the prefix: "hero" becomes "_GLOBAL.hero", and those 8 extra
  // characters leave a name without a dot at most 251. On refusal the caller's string is not
  // touched.
  std::string full = dots ? std::string(name, length) : std::string(kGlobalNamespace) + "." + name;
  if (full.size() > kMaxResourceName) return false;
  *fullName = std::move(full);
  return true;
}
