#pragma once
// The player's game settings in the [GAME] section of Config.ini. The file
// beside the program is read first and the one in the user's state folder
// over it; saving changes only the five keys that are written back and keeps
// every other section, key and comment. A file that cannot be read or does
// not look like an ini file is never rewritten (a log line says so), and a
// save goes through a temporary file and a rename, so a crash or a full disk
// never leaves a half-written Config.ini.

#include <cstdint>
#include <string>
#include <vector>

struct GameSettings {
    int32_t snd = 1;        // sound on
    int32_t ani = 1;        // shown inverted in the settings box
    int32_t wndTop = 0;     // always on top when exactly 1
    int32_t wndFlash = 1;   // flash when offered an action in the background
    int32_t wndJump = 0;    // read, never written back
    int32_t screen = 1;     // the window was large at the last resize

    // Reads the six keys from each file in turn (defaults as above for the
    // first, the values so far for the next); missing files are skipped.
    // False when no file could be read.
    bool Load(const std::vector<std::string>& paths);
    // Writes SND, ANI, WNDTOP, WNDFLASH and SCREEN into the file (a missing
    // file gives a new one). False, with the file untouched, when it exists
    // but cannot be read or is malformed, or when the write fails.
    bool Save(const std::string& path) const;

    bool operator==(const GameSettings&) const = default;
};

// "Config.ini" beside the program and in the user's state folder (empty
// when there is no state folder).
std::string SettingsFileBesideProgram();
std::string SettingsFileInStateFolder();
// Where a save goes: beside the program when its folder is writable, else
// the state folder.
std::string SettingsSaveTarget();
std::string ChooseSettingsTarget(const std::string& beside, const std::string& state);
// A text that ini readers would rewrite without losing lines: every line is
// blank, a comment, a [section] or a key=value pair, and no byte is 0.
bool LooksLikeIniText(const std::string& text);
