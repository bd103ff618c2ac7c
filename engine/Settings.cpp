/*
 * Looks a setting up on demand, first in the environment and then in Config.ini. The file is read
 * anew at each lookup that gets that far, so no value is cached here.
 */
#include "engine/Settings.h"

#include <cstdlib>

#include "engine/resources/IniFile.h"
#include "engine/resources/FileAccess.h"
#include "platform/FileSystem.h"

std::string ReadSetting(const char* envName, const char* iniKey) {
  return ReadSetting(envName, kSettingsSection, iniKey);
}

std::string ReadSetting(const char* envName, const char* section, const char* iniKey) {
  if (envName && *envName) {
    // A variable set to the empty text ends the lookup too, so it can blank out a key of
    // Config.ini.
    if (const char* value = std::getenv(envName)) return value;
  }
  if (!section || !iniKey || !*iniKey) return {};
  // Only a Config.ini on disk is read (the packs may need these settings),
  // and a missing one logs nothing.
  std::string path = AbsolutePath(kSettingsFile);
  if (!platform::FileExists(path)) return {};
  uint32_t size = 0;
  unsigned char* data = LoadFileUpTo(path.c_str(), &size, kMaxIniFileSize, 1);
  if (!data) return {};
  std::string value;
  if (IIniFile* ini = CreateIniFile()) {
    if (ini->LoadFromMemory(reinterpret_cast<const char*>(data), size, 0))
      value = ini->GetString(section, iniKey, "");
    ini->Release();
  }
  // The text is in a string of its own by now, so the file data can go.
  FreeFileBuffer(data);
  return value;
}

std::string GetPackPassword() { return ReadSetting(kPackPasswordEnv, kPackPasswordKey); }
