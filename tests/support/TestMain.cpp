// The main of every test program. A program holds the suites of one label;
// each CTest test runs the program for the tests of its own sources, named
// in VM_TEST_SOURCES (paths joined by ':'), so suites keep a process of their
// own. A CTest test whose sources define no test fails instead of passing
// with nothing run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <set>
#include <string>

namespace {

std::set<std::string> SplitPaths(const char* text)
{
    std::set<std::string> paths;
    std::string s = text ? text : "";
    size_t start = 0;
    while (start <= s.size()) {
        size_t end = s.find(':', start);
        if (end == std::string::npos) end = s.size();
        if (end > start) paths.insert(s.substr(start, end - start));
        start = end + 1;
    }
    return paths;
}

// The path a test records is the one its source was compiled under: absolute
// in a batch, but relative to the build folder when a compiler cache rewrote
// the command line. Both name the same file when the listed path ends with
// the recorded one once its leading "./" and "../" are gone.
bool SameSource(const std::string& listed, std::string recorded)
{
    while (recorded.rfind("./", 0) == 0 || recorded.rfind("../", 0) == 0)
        recorded.erase(0, recorded.find('/') + 1);
    if (recorded.empty() || recorded.size() > listed.size()) return false;
    if (listed.compare(listed.size() - recorded.size(), recorded.size(), recorded) != 0)
        return false;
    return recorded.size() == listed.size() || recorded[0] == '/' ||
           listed[listed.size() - recorded.size() - 1] == '/';
}

bool Listed(const std::set<std::string>& sources, const char* recorded)
{
    for (const std::string& listed : sources)
        if (SameSource(listed, recorded)) return true;
    return false;
}

// The filter that runs exactly the tests defined in the given sources; empty
// when none is defined there.
std::string FilterForSources(const std::set<std::string>& sources)
{
    std::string filter;
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *unit.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const testing::TestInfo& info = *suite.GetTestInfo(j);
            if (!Listed(sources, info.file())) continue;
            if (!filter.empty()) filter += ':';
            filter += std::string(suite.name()) + "." + info.name();
        }
    }
    return filter;
}

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const char* listed = std::getenv("VM_TEST_SOURCES");
    // An explicit --gtest_filter (or GTEST_FILTER) chooses the tests itself.
    if (listed && *listed && GTEST_FLAG_GET(filter) == "*") {
        std::string filter = FilterForSources(SplitPaths(listed));
        if (filter.empty()) {
            std::cerr << "no test is defined in VM_TEST_SOURCES=" << listed << "\n";
            return 1;
        }
        GTEST_FLAG_SET(filter, filter);
    }
    return RUN_ALL_TESTS();
}
