/*
 * Clears a folder tree of its regular files, calling itself for each subfolder. Entries are judged
 * by their own status, not by what a link points to.
 */
#include "framework/room/EmptyFolder.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

void EmptyFolder(const std::string& folder)
{
    std::error_code error;
    // The folder itself must be a real folder, not a link to one.
    if (!fs::is_directory(fs::symlink_status(folder, error)))
        return;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // Each entry has its own error code, so a file that cannot be deleted does not end the
        // loop.
        std::error_code entryError;
        const fs::file_status status = it->symlink_status(entryError);
        if (entryError)
            continue;
        if (fs::is_directory(status)) {
            EmptyFolder(it->path().string());
        } else if (fs::is_regular_file(status)) {
            fs::permissions(it->path(), fs::perms::owner_write, fs::perm_options::add, entryError);
            fs::remove(it->path(), entryError);
        }
    }
}
