/*
 * Settles which picture file a blog post names. WholePicturePath first restores a path the post's
 * record cut short, and PictureForPost then brings a file from elsewhere into the screenshot
 * folder. Both answer an empty path, after logging, when the post has to go without its picture.
 */
#include "framework/room/BlogPicture.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "engine/EngineStartup.h"
#include "engine/LogFile.h"
#include "framework/room/EmptyFolder.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"

namespace {

// The path with "/" separators and no trailing one.
std::string Plain(std::string path)
{
    for (char& c : path)
        if (c == '\\')
            c = '/';
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

bool IsInside(const std::string& path, const std::string& folder)
{
    // The added "/" keeps "/app/data2" from counting as inside "/app/data".
    const std::string f = Plain(folder) + "/";
    return f.size() > 1 && path.compare(0, f.size(), f) == 0;
}

} // namespace

std::string ScreenshotFolder()
{
    std::error_code error;
    const std::string beside = ResolvePath("BufferImage");
    std::filesystem::create_directories(beside, error);
    // Creating a folder that already exists succeeds even when it is read-only, so write access is
    // asked separately.
    if (!error && access(beside.c_str(), W_OK) == 0)
        return beside;
    const std::string state = platform::UserStateDir();
    return state.empty() ? beside : state + "/BufferImage";
}

std::string WholePicturePath(const std::string& posted, const std::string& opened, size_t recordBytes)
{
    // A double-byte character that did not fit leaves the record one byte short.
    if (recordBytes < 2 || posted.size() + 2 < recordBytes)
        return posted;
    // With a 256-byte record, 253 bytes or fewer are surely whole, while 254 or 255 may be cut.
    if (opened.size() > posted.size() && opened.compare(0, posted.size(), posted) == 0)
        return opened;
    // A path that just fills the record may still be whole, which the file's existence shows.
    if (platform::FileExists(posted))
        return posted;
    WriteLog(kLogToFile, "uiGameFramework => the picture's path %s... is longer than a post holds; posted without it",
             posted.c_str());
    return {};
}

std::string PictureForPost(const std::string& path)
{
    const std::string plain = Plain(path);
    if (path.empty() || !platform::IsAbsolutePath(plain) || IsInside(plain, GetBaseDir()))
        return path;
    const std::string folder = ScreenshotFolder();
    if (IsInside(plain, folder))
        return path;
    const std::string name = plain.substr(plain.rfind('/') + 1);
    const std::string copy = Plain(folder) + "/" + name;
    if (!platform::FileExists(plain)) {
        WriteLog(kLogToFile, "uiGameFramework => the picture %s is gone; posted without it", path.c_str());
        return {};
    }
    // The source lies outside this folder by the check above, so emptying it does not delete the
    // picture about to be copied.
    EmptyFolder(folder);
    std::error_code error;
    std::filesystem::create_directories(platform::ToDiskPath(folder), error);
    // A failure to make the folder is not judged here; it shows up as a failed copy.
    error.clear();
    std::filesystem::copy_file(platform::ToDiskPath(plain), platform::ToDiskPath(copy),
                               std::filesystem::copy_options::overwrite_existing, error);
    if (error || !platform::FileExists(copy)) {
        WriteLog(kLogToFile, "uiGameFramework => the picture %s cannot be copied to %s; posted without it",
                 path.c_str(), copy.c_str());
        return {};
    }
    return copy;
}
