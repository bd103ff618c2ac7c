// packtool: builds, lists, extracts and tests the engine's zip packs.
//
//   packtool build   PACK FOLDER   pack every file below FOLDER
//   packtool index   PACK INDEX    pack a resource index and the files it lists
//   packtool list    PACK
//   packtool extract PACK FOLDER
//   packtool test    PACK
//
// The password comes from --password TEXT, --password-file FILE (its first
// line) or the environment variable named by --password-env NAME (default
// VM_PACK_PASSWORD); without any of them the pack has no password.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/EngineStartup.h"
#include "engine/Settings.h"
#include "engine/resources/FileAccess.h"
#include "platform/Process.h"
#include "platform/TextCodec.h"
#include "tools/packtool/PackCommands.h"

namespace {

int Usage() {
  std::fputs(
      "usage: packtool [--password TEXT | --password-file FILE | --password-env NAME]\n"
      "                build PACK FOLDER | index PACK INDEX | list PACK | extract PACK FOLDER | test PACK\n",
      stderr);
  return 2;
}

bool ReadPasswordFile(const std::string& path, std::string& password) {
  uint32_t size = 0;
  unsigned char* data = LoadFile(path.c_str(), &size, 1);
  if (!data) return false;
  password.assign(reinterpret_cast<char*>(data), size);
  FreeFileBuffer(data);
  size_t end = password.find_first_of("\r\n");
  if (end != std::string::npos) password.resize(end);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Paths on the command line are relative to the current folder.
  SetBaseDir("");
  std::string password;
  const char* envName = kPackPasswordEnv;
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    std::string arg = platform::Utf8ToGbk(argv[i]);
    bool hasValue = i + 1 < argc;
    if (arg == "--password" && hasValue) {
      password = platform::Utf8ToGbk(argv[++i]);
      envName = nullptr;
    } else if (arg == "--password-file" && hasValue) {
      if (!ReadPasswordFile(platform::Utf8ToGbk(argv[++i]), password)) {
        std::fprintf(stderr, "packtool: cannot read the password file %s\n", argv[i]);
        return 1;
      }
      envName = nullptr;
    } else if (arg == "--password-env" && hasValue) {
      envName = argv[++i];
    } else if (arg.rfind("--", 0) == 0) {
      return Usage();
    } else {
      args.push_back(arg);
    }
  }
  if (envName) {
    if (const char* value = std::getenv(envName)) password = value;
  }
  if (args.empty()) return Usage();
  const std::string& command = args[0];
  if (command == "build" && args.size() == 3) return BuildPackFromFolder(args[1], args[2], password);
  if (command == "index" && args.size() == 3) return BuildPackFromIndex(args[1], args[2], password);
  if (command == "list" && args.size() == 2) return ListPack(args[1], password);
  if (command == "extract" && args.size() == 3) return ExtractPack(args[1], args[2], password);
  if (command == "test" && args.size() == 2) return TestPack(args[1], password);
  return Usage();
}
