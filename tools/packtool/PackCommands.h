#pragma once
// The commands of packtool, each answering a process exit code.

#include <string>

int BuildPackFromFolder(const std::string& pack, const std::string& folder, const std::string& password);
int BuildPackFromIndex(const std::string& pack, const std::string& index, const std::string& password);
int ListPack(const std::string& pack, const std::string& password);
int ExtractPack(const std::string& pack, const std::string& folder, const std::string& password);
int TestPack(const std::string& pack, const std::string& password);
