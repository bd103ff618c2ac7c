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

class LaunchFolder : public ::testing::Test {
protected:
    LaunchFolder()
    {
        setenv("XDG_RUNTIME_DIR", dir.Path().c_str(), 1);
        std::filesystem::create_directories(dir.Path() + "/vellmora");
    }
    ~LaunchFolder() override { unsetenv("XDG_RUNTIME_DIR"); }

    std::string Put(const std::string& key, size_t size, char fill = 'B')
    {
        return dir.Write("vellmora/" + key, std::string(size, fill));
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
    for (const char* refused : {"short", "long", "folder", "link", "missing", "../vellmora/good"})
        EXPECT_EQ(services.Find(refused), -1) << refused;
    EXPECT_EQ(services.Size(-1), 0u);
    EXPECT_EQ(services.Data(handle + 1), nullptr);
}

TEST_F(LaunchFolder, TheExecutablesFolderAnswersWhenTheLaunchFolderHasNone)
{
    const std::string key = "vm-beside-" + std::to_string(getpid());
    const std::string beside = std::filesystem::canonical("/proc/self/exe").parent_path().string() + "/" + key;
    {
        std::ofstream out(beside, std::ios::binary);
        out << std::string(660, 'E');
    }
    const int handle = services.Find(key.c_str());
    std::filesystem::remove(beside);
    ASSERT_GE(handle, 0);
    EXPECT_EQ(services.Data(handle)[0], 'E');

    // A wrong file in the launch folder is not bypassed.
    Put(key, 10);
    {
        std::ofstream out(beside, std::ios::binary);
        out << std::string(660, 'E');
    }
    EXPECT_EQ(services.Find(key.c_str()), -1);
    std::filesystem::remove(beside);
}

}  // namespace
