#pragma once
// Writes files below one folder (extracting a pack) so that nothing lands
// outside it: every level below the folder is opened relative to the one
// above and never through a symbolic link, and only regular files are
// written. Names are GBK relative paths ("\" or "/" separators) looked up
// without regard to case like every engine path; each folder is listed once
// and the listing kept, so writing many files into one folder stays linear.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

enum class FolderWriteResult {
  kDone,
  kNoFolder,      // a folder level is missing (and was not to be made)
  kLinkInPath,    // a level or the file itself is a symbolic link
  kNotAFile,      // the target, or a level on the way, is of another kind
  kCannotCreate,  // the system refused to create or open it
  kWriteFailed,
};
const char* FolderWriteResultText(FolderWriteResult result);

class FolderWriter {
 public:
  // Opens the folder (an engine path; links above it are the caller's
  // choice and are followed).
  explicit FolderWriter(std::string_view gbkFolder);
  ~FolderWriter();
  FolderWriter(const FolderWriter&) = delete;
  FolderWriter& operator=(const FolderWriter&) = delete;

  bool IsOpen() const;
  // Creates every missing level of the relative path.
  FolderWriteResult MakeFolders(std::string_view gbkRelative);
  // Creates or replaces the file; its folders must exist unless makeFolders
  // is set. The modification time is set when modified is not negative. A
  // file that cannot be written whole is removed again.
  FolderWriteResult WriteFile(std::string_view gbkRelative, const void* data, size_t size, int64_t modified,
                              bool makeFolders);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform
