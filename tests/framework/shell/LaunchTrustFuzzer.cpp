// The launch block's checks on real files: the input picks the folder's and
// the file's modes, owners (when run as the superuser), kind and link, and
// holds the block's bytes. The block must be accepted exactly when it is a
// regular file of 660 bytes, not a link, in a folder that is not a link,
// both belonging to the running user and neither writable by group or
// others; every refusal names its reason. The owner and mode check alone
// runs on the input's own values as well.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/SharedServices.h"

namespace {

namespace fs = std::filesystem;

const std::string& Runtime()
{
    static const std::string runtime = [] {
        const std::string made = "/tmp/vm-fuzz-trust-" + std::to_string(::getpid());
        fs::create_directories(made);
        ::chmod(made.c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", made.c_str(), 1);
        return made;
    }();
    return runtime;
}

uint32_t U32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 16)
        return 0;
    // The check alone: two owners and modes and a user from the input.
    const platform::LaunchFileFacts folderFacts{U32(data) % 4, U32(data + 4)};
    const platform::LaunchFileFacts fileFacts{static_cast<uint32_t>(data[8] % 4), U32(data + 9) >> 8};
    const uint32_t user = data[13] % 4;
    const bool trusted = folderFacts.owner == user && fileFacts.owner == user &&
                         ((folderFacts.mode | fileFacts.mode) & (S_IWGRP | S_IWOTH)) == 0;
    if (platform::LaunchBlockDistrust(folderFacts, fileFacts, user).empty() != trusted)
        std::abort();

    // The same on disk, read through the lookup.
    const std::string& runtime = Runtime();
    const std::string folder = runtime + "/vellmora";
    const std::string elsewhere = runtime + "/elsewhere";
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    fs::remove_all(elsewhere, ignored);
    const uint8_t kind = data[14];
    const bool folderLink = kind & 1;
    const bool fileLink = kind & 2;
    const bool fileIsFolder = (kind & 12) == 4;
    const bool fileIsFifo = (kind & 12) == 8;
    const bool root = ::geteuid() == 0;
    const bool otherFolderOwner = root && (kind & 16);
    const bool otherFileOwner = root && (kind & 32);
    const std::string real = folderLink ? elsewhere : folder;
    fs::create_directories(real);
    if (folderLink)
        fs::create_directory_symlink(real, folder);
    const std::string file = real + "/KEY";
    const std::string body(reinterpret_cast<const char*>(data + 16), size - 16);
    if (fileIsFolder) {
        fs::create_directory(file);
    } else if (fileIsFifo) {
        ::mkfifo(file.c_str(), 0600);
    } else {
        std::ofstream(fileLink ? real + "/target" : file, std::ios::binary) << body;
        if (fileLink)
            fs::create_symlink(real + "/target", file);
    }
    const mode_t folderMode = U32(data + 4) & 07777;
    const mode_t fileMode = (U32(data + 9) >> 8) & 07777;
    if (!fileLink)
        ::chmod(file.c_str(), fileMode | 0600);
    ::chmod(real.c_str(), folderMode | 0700);
    if (otherFileOwner && !fileLink)
        ::chown(file.c_str(), 65534, static_cast<gid_t>(-1));
    if (otherFolderOwner)
        ::chown(real.c_str(), 65534, static_cast<gid_t>(-1));

    const bool regular = !fileIsFolder && !fileIsFifo && !fileLink;
    const bool accepted = !folderLink && regular && !otherFolderOwner && !otherFileOwner &&
                          ((folderMode | fileMode) & (S_IWGRP | S_IWOTH)) == 0 &&
                          body.size() == platform::kLaunchBlockSize;
    platform::SharedServices services;
    const int handle = services.Find("KEY");
    if ((handle >= 0) != accepted || (handle < 0) == services.Refusal().empty())
        std::abort();
    if (handle >= 0 && std::memcmp(services.Data(handle), body.data(), body.size()) != 0)
        std::abort();
    return 0;
}
