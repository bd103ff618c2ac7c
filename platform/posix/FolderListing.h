#pragma once
// The names in a folder, for the look-ups of a name without regard to case.
#include <sys/stat.h>

#include <string>

namespace platform {

// The spelling of an entry of the folder (UTF-8, "" for the current one)
// that equals name without regard to ASCII case; empty when there is none.
// Listings are kept while the folder stays the same, so a search for a name
// that is not on disk (an entry of a pack, say) does not read the folder
// again on every call. folderState, when given, is the folder's own state
// just taken (a stat of it), which spares taking it again.
std::string FindInFolderIgnoringCase(const std::string& folder, const std::string& name,
                                     const struct stat* folderState = nullptr);

}  // namespace platform
