// engine_demo: starts the engine, logs, writes a small password-protected
// pack, attaches it and reads an ini file and a text file out of it, then
// shuts down. The pack password is the VM_PACK_PASSWORD setting (or
// Config.ini [FRAMEWORK] PackPassword beside the program); without one the
// pack is written without a password.
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/EngineStartup.h"
#include "engine/IniFile.h"
#include "engine/LogFile.h"
#include "engine/Settings.h"
#include "engine/resources/ArchiveFile.h"
#include "engine/resources/FileAccess.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "platform/TextCodec.h"

namespace {

void Say(const std::string& gbk) { std::printf("%s\n", platform::GbkToUtf8(gbk).c_str()); }

// Where the demo pack goes: beside the program, else the user state folder.
std::string PackPath() {
  std::string folder = platform::ExecutableDir();
  if (!platform::IsWritableDirectory(folder)) folder = platform::UserStateDir();
  return folder + "/EngineDemo.Dat";
}

bool WriteDemoPack(const std::string& path, const std::string& password) {
  static const char kIni[] =
      "; the demo's settings\r\n"
      "[GAME]\r\n"
      "Caption = Vellmora麻将\r\n"
      "SND = 1\r\n"
      "FrameRate = 0x1E\r\n";
  static const char kText[] = "你好, 麻将! Hello from inside the pack.";
  ArchiveFile pack;
  if (!pack.Open(path.c_str(), password.c_str(), 1)) return false;
  bool ok = pack.AddData("config/Demo.ini", kIni, sizeof kIni - 1) != 0 &&
            pack.AddData("text/Hello.txt", kText, sizeof kText - 1) != 0;
  return pack.Close(nullptr) && ok;
}

int Run() {
  std::string password = GetPackPassword();
  std::string packPath = PackPath();
  if (!WriteDemoPack(packPath, password)) {
    WriteLog(kLogToFileAndDebugger, "Can't write the demo pack '%s'.", packPath.c_str());
    return 1;
  }
  Say("pack written: " + packPath + (password.empty() ? " (no password set)" : " (with the pack password)"));
  if (!AttachPack(packPath.c_str(), password.c_str(), 0)) {
    WriteLog(kLogToFileAndDebugger, "Can't attach '%s'.", packPath.c_str());
    return 1;
  }

  IIniFile* ini = CreateIniFile();
  if (!ini || !ini->LoadFile("config\\DEMO.INI", 0)) {
    WriteLog(kLogToFileAndDebugger, "Can't read the demo ini: %s", ini ? ini->GetLastError() : "no memory");
    if (ini) ini->Release();
    return 1;
  }
  Say(std::string("ini [GAME] Caption = ") + ini->GetString("GAME", "Caption", "?"));
  Say("ini [GAME] SND = " + std::to_string(ini->GetBool("GAME", "SND", 0)) +
      ", FrameRate = " + std::to_string(ini->GetLong("GAME", "FrameRate", 0)));
  ini->Release();

  uint32_t size = 0;
  unsigned char* text = LoadFile("TEXT/hello.txt", &size);
  if (!text) return 1;
  Say("text/Hello.txt (" + std::to_string(size) + " bytes): " + reinterpret_cast<char*>(text));
  WriteLog(kLogToFile, "Read %u bytes from the pack.", size);
  FreeFileBuffer(text);
  return 0;
}

}  // namespace

int main() {
  SetBaseDir(nullptr);
  EngineOptions options;
  if (!EngineStartup(kEngineInterfaceVersion, nullptr, &options, "Engine demo starting.")) {
    std::fprintf(stderr, "engine start-up failed\n");
    return 1;
  }
  LogFile* log = GetEngineLog();
  if (log) Say("log file: " + log->CurrentPath());
  int result = Run();
  EngineShutdown(result == 0 ? "Engine demo finished." : "Engine demo failed.");
  Say(result == 0 ? "engine demo: done" : "engine demo: failed (see the log)");
  return result;
}
