#pragma once
// The folder of the item icon files, process-wide: an item case whose icon
// texture "Items.Icons_<id>" is not listed loads "<folder>\<id>.png". The
// framework's item library sets it (once it has found the folder on disk);
// empty until then. UI thread only.
#include <string>

const std::string& GetItemIconFolder();
// Null clears it.
void SetItemIconFolder(const char* folder);
