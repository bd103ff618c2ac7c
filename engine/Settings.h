#pragma once
// Settings that are never compiled in (the pack password, the packet
// cipher's key and IV): read from an environment variable first, then from
// a section of Config.ini on disk in the base folder ([FRAMEWORK] for the
// pack password, [SETTINGS] for the cipher). An unset setting is the empty
// text.

#include <string>

// The pack password: VM_PACK_PASSWORD, else [FRAMEWORK] PackPassword.
constexpr const char* kPackPasswordEnv = "VM_PACK_PASSWORD";
constexpr const char* kPackPasswordKey = "PackPassword";
constexpr const char* kSettingsSection = "FRAMEWORK";
constexpr const char* kSettingsFile = "Config.ini";

// The value of the environment variable envName when set (even empty),
// else the key of Config.ini's section, else "".
std::string ReadSetting(const char* envName, const char* section, const char* iniKey);
// The same in the [FRAMEWORK] section.
std::string ReadSetting(const char* envName, const char* iniKey);
std::string GetPackPassword();
