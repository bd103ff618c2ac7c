#pragma once
// Empties a folder the program owns (the screenshot buffer): regular files
// are deleted, read-only ones included; subfolders are emptied the same way
// and kept. Links are never followed nor removed, so nothing outside the
// folder is touched. A missing folder is fine; errors are skipped.
#include <string>

void EmptyFolder(const std::string& folder);
