/*
 * Loads and saves the game's integer settings in the GAME section of an ini file, and chooses
 * where that file goes. Load lays several files over each other, later ones winning. Save starts
 * from the existing file, sets its own keys, writes a temporary and renames it over the target.
 * SettingsSaveTarget prefers the program's folder and falls back to the user's state folder.
 */
#include "table/game/GameSettings.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/EngineStartup.h"
#include "engine/LogFile.h"
#include "engine/resources/IniFile.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"

namespace {
constexpr const char kSection[] = "GAME";
constexpr const char kFileName[] = "Config.ini";

// Owns one ini object and releases it on every way out of the scope, early returns included. Don't
// copy an IniDoc: both copies would release the same object.
struct IniDoc {
    IIniFile* ini = CreateIniFile();
    ~IniDoc()
    {
        if (ini != nullptr)
            ini->Release();
    }
};

bool ReadWhole(const std::string& gbkPath, std::string& out)
{
    std::ifstream in(platform::ToDiskPath(gbkPath), std::ios::binary);
    if (!in)
        return false;
    std::ostringstream text;
    // For an empty file this sets the fail bit on text, not on in, so the function still answers
    // true with an empty string.
    text << in.rdbuf();
    out = text.str();
    return !in.bad();
}

std::string FolderOf(const std::string& path)
{
    const size_t cut = path.find_last_of("/\\");
    // "a/b.ini" gives "a", a bare "b.ini" gives ".", and "/b.ini" has its cut at 0 and keeps the
    // slash, since an empty string would not name the root.
    return cut == std::string::npos ? std::string(".") : path.substr(0, cut == 0 ? 1 : cut);
}
}  // namespace

// Keeps Save from overwriting a file that is something else. A NUL byte rejects it at once, as do
// lines like "hello"; blank lines, comments, section heads and lines with "=" pass. Empty text
// passes too.
bool LooksLikeIniText(const std::string& text)
{
    if (text.find('\0') != std::string::npos)
        return false;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos)
            continue;
        const char c = line[first];
        if (c == ';' || c == '#' || c == '[' || line.find('=') != std::string::npos)
            continue;
        // The byte-order mark of a UTF-8 file is not a line of its own.
        if (line.compare(first, 3, "\xEF\xBB\xBF") == 0 && line.size() == first + 3)
            continue;
        return false;
    }
    return true;
}

bool GameSettings::Load(const std::vector<std::string>& paths)
{
    bool any = false;
    for (const std::string& path : paths) {
        if (path.empty() || !platform::FileExists(path))
            continue;
        // A fresh document for each path keeps keys of one file from showing up in the next.
        IniDoc doc;
        if (doc.ini == nullptr || !doc.ini->LoadFile(path.c_str(), 0)) {
            WriteLog(kLogToFile, "GameArea => can't read the settings in %s", path.c_str());
            continue;
        }
        // The current value is the fallback: if the first file sets SND to 0 and the second has no
        // SND, it stays 0.
        snd = doc.ini->GetLong(kSection, "SND", snd);
        ani = doc.ini->GetLong(kSection, "ANI", ani);
        wndTop = doc.ini->GetLong(kSection, "WNDTOP", wndTop);
        wndFlash = doc.ini->GetLong(kSection, "WNDFLASH", wndFlash);
        wndJump = doc.ini->GetLong(kSection, "WNDJUMP", wndJump);
        screen = doc.ini->GetLong(kSection, "SCREEN", screen);
        any = true;
    }
    return any;
}

bool GameSettings::Save(const std::string& path) const
{
    if (path.empty())
        return false;
    IniDoc doc;
    if (doc.ini == nullptr)
        return false;
    // Loading the old file first carries its other keys into the new one. A missing file simply
    // starts from an empty document.
    if (platform::FileExists(path)) {
        std::string text;
        if (!ReadWhole(path, text) || !LooksLikeIniText(text) ||
            !doc.ini->LoadFromMemory(text.data(), static_cast<uint32_t>(text.size()), 0)) {
            WriteLog(kLogToFile, "GameArea => %s is not a readable ini file; the settings are not saved",
                     path.c_str());
            return false;
        }
    }
    doc.ini->SetLong(kSection, "SND", snd, nullptr, 0);
    doc.ini->SetLong(kSection, "ANI", ani, nullptr, 0);
    doc.ini->SetLong(kSection, "WNDTOP", wndTop, nullptr, 0);
    doc.ini->SetLong(kSection, "WNDFLASH", wndFlash, nullptr, 0);
    doc.ini->SetLong(kSection, "SCREEN", screen, nullptr, 0);
    // The temporary sits beside the target because a rename cannot cross file systems. Until the
    // rename succeeds the old settings stay untouched, and each failure removes the temporary.
    const std::string temporary = path + ".saving";
    if (!doc.ini->SaveFile(temporary.c_str())) {
        platform::RemoveFile(temporary);
        WriteLog(kLogToFile, "GameArea => can't write the settings to %s", temporary.c_str());
        return false;
    }
    if (std::rename(platform::ToDiskPath(temporary).c_str(), platform::ToDiskPath(path).c_str()) != 0) {
        platform::RemoveFile(temporary);
        WriteLog(kLogToFile, "GameArea => can't replace %s", path.c_str());
        return false;
    }
    return true;
}

std::string SettingsFileBesideProgram() { return ResolvePath(kFileName); }

std::string SettingsFileInStateFolder()
{
    // Named only: the folder is made when settings are saved there.
    const std::string folder = platform::UserStatePath();
    // An empty path means there is no state folder; Load skips such a path and Save refuses it.
    return folder.empty() ? std::string() : folder + "/" + kFileName;
}

std::string ChooseSettingsTarget(const std::string& beside, const std::string& state)
{
    // The save replaces the file by a rename, so a writable folder is enough.
    return platform::IsWritableDirectory(FolderOf(beside)) ? beside : state;
}

std::string SettingsSaveTarget()
{
    const std::string state = SettingsFileInStateFolder();
    const std::string target = ChooseSettingsTarget(SettingsFileBesideProgram(), state);
    if (!state.empty() && target == state)
        platform::UserStateDir();  // the folder, made for the save
    return target;
}
