/*
 * Keeps one string in a function-local static, so it exists whenever first asked for.
 */
#include "ui/controls/ItemIconFolder.h"

namespace {
std::string& Folder() {
  static std::string folder;
  return folder;
}
}  // namespace

const std::string& GetItemIconFolder() { return Folder(); }

void SetItemIconFolder(const char* folder) { Folder() = folder ? folder : ""; }
