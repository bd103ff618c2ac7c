#pragma once
// Resource names: "namespace.resname", a name without a dot being in the
// namespace "_GLOBAL". Names hold printable ASCII only, without the
// characters " ' * . / : < > ? \ | (the dot only as the separator).

#include <string>

enum ResType : int {
  kResRaw = 0,        // the file's bytes
  kResTexture = 1,
  kResAnimate = 2,
  kResEffect = 3,
  kResStream = 4,
};
constexpr int kResTypeCount = 5;

constexpr size_t kMaxResourceName = 259;
constexpr const char* kGlobalNamespace = "_GLOBAL";

// "unknown", "texture", "animate", "effect", "stream"; "invalid" otherwise.
const char* ResTypeName(int type);

bool IsResourceNameChar(unsigned char c);
// True when every character is allowed (no dot); the empty text is allowed.
bool IsPlainResourceName(const char* text);
// The full name of a name, or false when it is refused (null, empty, a
// leading dot, two dots, a refused character, more than 259 characters).
bool MakeFullName(const char* name, std::string* fullName);
