// The other half of DataLint: every control keyword that the code looks up
// (a string literal of the code's keyword forms in framework/, table/, ui/
// and engine/) is listed in ui/controls/DataNames.h, so that DataLint checks
// it against the shipped layouts. A literal ending in "_" or "%d" is a stem
// of numbered controls: its control 0 must be listed.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"
#include "ui/controls/DataNames.h"

namespace {

// Every keyword DataNames.h lists: the keyword rows, and the table's and the
// room's controls with their numbered seats.
std::set<std::string> ListedKeywords()
{
    std::set<std::string> out;
    for (const DataName& row : kDataNames)
        if (row.kind == DataKind::kKeyword)
            out.insert(row.name);
    auto addControls = [&out](const auto& controls) {
        for (const KeywordClass& k : controls) {
            if (k.seats == 0)
                out.insert(k.keyword);
            for (int v = 0; v < k.seats; ++v)
                out.insert(k.keyword + std::to_string(v));
        }
    };
    addControls(kTableControls);
    addControls(kRoomControls);
    return out;
}

// The keywords a source text looks up that the list lacks (stems as their
// control 0).
std::vector<std::string> UnlistedKeywords(const std::string& source, const std::set<std::string>& listed)
{
    static const std::regex kLiteral(
        "\"((?:KW_|BTN_PIAO_|ANITYPE_|TAGTYPE_|GOU_SIGN_|QP_SPEAK_|SP_TEXT_|MG_|MGTEXT)[A-Za-z0-9_%]*)\"");
    std::vector<std::string> out;
    for (std::sregex_iterator it(source.begin(), source.end(), kLiteral), end; it != end; ++it) {
        std::string name = (*it)[1];
        const bool percent = name.size() > 2 && name.compare(name.size() - 2, 2, "%d") == 0;
        if (percent)
            name.resize(name.size() - 2);
        if (percent || name.back() == '_')
            name += "0";
        if (!listed.count(name))
            out.push_back(name);
    }
    return out;
}

TEST(CodeKeywords, TheScanFindsALiteralAStemAndAFormatTheListLacks)
{
    const std::set<std::string> listed = {"KW_LISTED", "KW_SEAT_0", "QP_SPEAK_0"};
    const std::string source = "Find(\"KW_LISTED\"); Find(\"KW_SEAT_\"); Format(\"QP_SPEAK_%d\");\n"
                               "Find(\"KW_NOT_LISTED\"); Find(\"KW_OTHER_\"); Format(\"SP_TEXT_%d\"); Log(\"plain text\");";
    EXPECT_EQ((std::vector<std::string>{"KW_NOT_LISTED", "KW_OTHER_0", "SP_TEXT_0"}),
              UnlistedKeywords(source, listed));
}

TEST(CodeKeywords, EveryKeywordTheCodeLooksUpIsListed)
{
    const char* root = std::getenv("VM_SOURCE_DIR");
    ASSERT_TRUE(root && *root);
    const std::set<std::string> listed = ListedKeywords();
    const std::filesystem::path names = std::filesystem::path(root) / "ui/controls/DataNames.h";
    int files = 0;
    for (const char* folder : {"framework", "table", "ui", "engine"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(root) / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h") ||
                std::filesystem::equivalent(entry.path(), names))
                continue;
            ++files;
            for (const std::string& name :
                 UnlistedKeywords(testing_support::TempDir::Read(entry.path().string()), listed))
                ADD_FAILURE() << entry.path().string() << " looks up " << name
                              << ", which ui/controls/DataNames.h does not list";
        }
    }
    EXPECT_GT(files, 100);
}

} // namespace
