#pragma once
// Shared services: the launch block the launcher leaves for the client.
//
// The launcher writes the 660-byte block to a file named by the launch key
// in the launch folder: $XDG_RUNTIME_DIR/vellmora/<key>, else beside the
// executable. The key comes from the command line, so it must be a plain
// name ([A-Za-z0-9_-], 1 to 64 characters) and the file must be a regular
// file of exactly 660 bytes reached without following a link.
//
// Whoever can write the block decides where the client connects and as
// whom, so it is trusted only as a private file of the user running the
// client: the file and its folder belong to that user, neither may be
// written by group or others, and the folder is not reached through a link
// in its last component.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

constexpr size_t kLaunchBlockSize = 660;
constexpr size_t kMaxLaunchKeyLength = 64;

// The key is a plain name as above.
bool IsPlainLaunchKey(std::string_view key);

// The files a key may name, in the order they are tried (native paths);
// empty for a key that is not a plain name.
std::vector<std::string> LaunchBlockCandidates(std::string_view key);

// Owner and mode bits (st_uid, st_mode) of the block or of its folder.
struct LaunchFileFacts {
  uint32_t owner = 0;
  uint32_t mode = 0;
};

// Why a block with these facts is not trusted by `user`, or empty when it is.
std::string LaunchBlockDistrust(const LaunchFileFacts& folder, const LaunchFileFacts& file, uint32_t user);

// Maps launch keys to their blocks, in the shape the framework's loader
// uses: find the key, then ask the handle's size and bytes.
class SharedServices {
 public:
  // The handle of the key's block, or -1 when the key is not a plain name or
  // no acceptable file exists; Refusal() then says why.
  int Find(const char* key);
  // Why the last Find answered -1 (one line, no line end); empty after a
  // Find that succeeded.
  const std::string& Refusal() const { return refusal_; }
  // The block's byte count (always 660) or 0 for an unknown handle.
  size_t Size(int handle) const;
  // The block's bytes, or null for an unknown handle.
  const uint8_t* Data(int handle) const;

 private:
  std::vector<std::array<uint8_t, kLaunchBlockSize>> blocks_;
  std::string refusal_;
};

}  // namespace platform
