/*
 * Checks how a launch block is looked up by key: which keys are accepted, which owners and modes
 * of file and folder pass, and what size the file must have. The first two tests give tables of
 * values straight to the free functions. The LaunchFolder tests write real files under a temporary
 * XDG_RUNTIME_DIR and go through SharedServices, where Find returns a handle for Data and Size, or
 * -1 with the reason in Refusal.
 */
#include "platform/SharedServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>

#include "tests/support/TempDir.h"

namespace {

using testing_support::TempDir;

TEST(SharedServicesTest, KeysArePlainNames)
{
    struct Case {
        std::string key;
        bool plain;
    };
    const Case cases[] = {
        {"abc_DEF-09", true}, {std::string(64, 'k'), true}, {std::string(65, 'k'), false}, {"", false},
        {"../key", false},    {"a/b", false},                {"a.b", false},                {"key ", false},
        {"\xb0\xa1", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::IsPlainLaunchKey(c.key), c.plain) << c.key;
    EXPECT_TRUE(platform::LaunchBlockCandidates("../key").empty());
}

TEST(SharedServicesTest, OnlyTheUsersOwnPrivateFilesAreTrusted)
{
    // Owners and modes as fstat gives them; the user is 1000.
    struct Case {
        platform::LaunchFileFacts folder, file;
        const char* why;  // null: trusted
    };
    // Modes carry the file type, and the reason prints them without it: 041777 becomes 1777. Write
    // bits for group or others (022) refuse: 0755 & 022 is 0 and passes, 0620 & 022 is 020 and
    // does not. The sticky bit does not excuse a folder open to all, and the last row shows the
    // folder's owner reported ahead of the other faults.
    const Case cases[] = {
        {{1000, 040700}, {1000, 0100600}, nullptr},
        {{1000, 040755}, {1000, 0100644}, nullptr},
        {{1000, 041755}, {1000, 0104755}, nullptr},
        {{1000, 040700}, {1000, 0100620}, "may be written by group or others (mode 0620)"},
        {{1000, 040700}, {1000, 0100602}, "may be written by group or others (mode 0602)"},
        {{1000, 040720}, {1000, 0100600}, "its folder may be written by group or others (mode 0720)"},
        {{1000, 041777}, {1000, 0100600}, "its folder may be written by group or others (mode 1777)"},
        {{1000, 040700}, {1001, 0100600}, "belongs to another user (uid 1001)"},
        {{0, 040700}, {1000, 0100600}, "its folder belongs to another user (uid 0)"},
        {{999, 040777}, {999, 0100666}, "its folder belongs to another user (uid 999)"},
    };
    for (const Case& c : cases) {
        const std::string why = platform::LaunchBlockDistrust(c.folder, c.file, 1000);
        EXPECT_EQ(why, c.why ? c.why : "") << std::oct << c.folder.mode << " " << c.file.mode;
    }
}

class LaunchFolder : public ::testing::Test {
protected:
    LaunchFolder()
    {
        // The services member is already constructed here, so these tests need the variable to be
        // read at lookup, not at construction.
        setenv("XDG_RUNTIME_DIR", dir.Path().c_str(), 1);
        std::filesystem::create_directories(dir.Path() + "/vellmora");
        // Set explicitly because the umask could otherwise leave the folder writable by its group,
        // which would refuse every file in it.
        std::filesystem::permissions(dir.Path() + "/vellmora", std::filesystem::perms::owner_all);
    }
    ~LaunchFolder() override { unsetenv("XDG_RUNTIME_DIR"); }

    std::string Put(const std::string& key, size_t size, char fill = 'B')
    {
        const std::string path = dir.Write("vellmora/" + key, std::string(size, fill));
        std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        return path;
    }

    TempDir dir;
    platform::SharedServices services;
};

TEST_F(LaunchFolder, ExactlySixHundredSixtyBytesOfARegularFile)
{
    Put("good", 660);
    Put("short", 659);
    Put("long", 661);
    std::filesystem::create_directories(dir.Path() + "/vellmora/folder");
    std::filesystem::create_symlink(dir.Path() + "/vellmora/good", dir.Path() + "/vellmora/link");

    const int handle = services.Find("good");
    ASSERT_GE(handle, 0);
    EXPECT_EQ(services.Size(handle), 660u);
    EXPECT_EQ(services.Data(handle)[659], 'B');
    // The link and the last key both lead to the valid block, so only the link itself and the form
    // of the key can cause those refusals.
    const std::pair<const char*, const char*> refusals[] = {
        {"short", "refused: has 659 bytes, not 660"},
        {"long", "refused: has 661 bytes, not 660"},
        {"folder", "refused: is not a regular file"},
        {"link", "refused: is a link"},
        {"missing", "no launch block for the key"},
        {"../vellmora/good", "launch key refused: not a plain name"},
    };
    for (const auto& [key, why] : refusals) {
        EXPECT_EQ(services.Find(key), -1) << key;
        EXPECT_NE(services.Refusal().find(why), std::string::npos) << services.Refusal();
    }
    EXPECT_EQ(services.Size(-1), 0u);
    // The refused lookups in between have added no handle after the first.
    EXPECT_EQ(services.Data(handle + 1), nullptr);
    EXPECT_GE(services.Find("good"), 0);
    EXPECT_EQ(services.Refusal(), "");
}

TEST_F(LaunchFolder, TheExecutablesFolderAnswersWhenTheLaunchFolderHasNone)
{
    // The process id keeps runs that share the executable's folder from meeting in one file.
    const std::string key = "vm-beside-" + std::to_string(getpid());
    const std::string beside = std::filesystem::canonical("/proc/self/exe").parent_path().string() + "/" + key;
    {
        std::ofstream out(beside, std::ios::binary);
        out << std::string(660, 'E');
    }
    const int handle = services.Find(key.c_str());
    // Removed ahead of the assertion, so a failure leaves no file behind.
    std::filesystem::remove(beside);
    ASSERT_GE(handle, 0);
    EXPECT_EQ(services.Data(handle)[0], 'E');

    // A wrong file in the launch folder is not bypassed.
    Put(key, 10);
    {
        std::ofstream out(beside, std::ios::binary);
        out << std::string(660, 'E');
    }
    // Falling through to the 660 bytes beside the executable would give a handle here; the 10-byte
    // file must end the search.
    EXPECT_EQ(services.Find(key.c_str()), -1);
    std::filesystem::remove(beside);
}

}  // namespace
