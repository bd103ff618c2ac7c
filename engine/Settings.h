#pragma once
// Settings that are never compiled in (the pack password, the packet
// cipher's key and IV): read from an environment variable first, then from
// the [FRAMEWORK] section of Config.ini on disk in the base folder.
// An unset setting is the empty text.

#include <string>

// The pack password: VM_PACK_PASSWORD, else [FRAMEWORK] PackPassword.
constexpr const char* kPackPasswordEnv = "VM_PACK_PASSWORD";
constexpr const char* kPackPasswordKey = "PackPassword";
constexpr const char* kSettingsSection = "FRAMEWORK";
constexpr const char* kSettingsFile = "Config.ini";

// The value of the environment variable envName when set (even empty),
// else Config.ini's [FRAMEWORK] key, else "".
std::string ReadSetting(const char* envName, const char* iniKey);
std::string GetPackPassword();
