// Hostile records from every layer against the running client
// (tests/scenarios/hostile_records.scn): each is followed by a probe whose
// text command the client prints and whose two requests it answers, so the
// log shows, record by record, that nothing after it was lost and that the
// record left exactly one line of its own. The server's close after a cut
// frame ends the program cleanly through the countdown.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/e2e/ScenarioRun.h"

namespace {

constexpr const char* kHostileScenario = "hostile_records.scn";
constexpr const char* kProbeMark = "] alive ";

// The labels of the scenario's probes, in order.
std::vector<std::string> ProbeLabels()
{
    std::ifstream in(protocol_test::SourceDir() + "/tests/scenarios/" + kHostileScenario);
    std::vector<std::string> labels;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("probe ", 0) == 0)
            labels.push_back(line.substr(6));
    return labels;
}

// The log's lines without their time stamps.
std::vector<std::string> LogLines(const std::string& log)
{
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < log.size()) {
        size_t end = log.find("\r\n", at);
        if (end == std::string::npos)
            end = log.size();
        std::string line = log.substr(at, end - at);
        if (line.size() > 22 && line[0] == '[' && line[20] == ']')
            line.erase(0, 22);
        lines.push_back(line);
        at = end + 2;
    }
    return lines;
}

// The log cut at each printed probe: the probe's label and the lines
// between it and the probe before.
struct Stretch {
    std::string label;
    std::vector<std::string> lines;
};
std::vector<Stretch> CutAtProbes(const std::vector<std::string>& lines, std::vector<std::string>* tail)
{
    std::vector<Stretch> stretches;
    std::vector<std::string> current;
    for (const std::string& line : lines) {
        const size_t mark = line.find(kProbeMark);
        if (line.rfind("[chat ", 0) == 0 && mark != std::string::npos) {
            stretches.push_back({line.substr(mark + std::strlen(kProbeMark)), current});
            current.clear();
        } else {
            current.push_back(line);
        }
    }
    *tail = current;
    return stretches;
}

// The lines of the stretch that the probe alone does not write.
std::vector<std::string> Beyond(const std::vector<std::string>& lines, const std::vector<std::string>& probe)
{
    std::map<std::string, int> left;
    for (const std::string& line : probe)
        ++left[line];
    std::vector<std::string> extra;
    for (const std::string& line : lines)
        if (left[line]-- <= 0)
            extra.push_back(line);
    return extra;
}

TEST(HostileRecords, EachRecordLeavesOneLogLineAndLosesNothingAfterIt)
{
    const e2e_test::ScenarioRun run = e2e_test::RunScenario(kHostileScenario);
    e2e_test::ExpectPassed(run, kHostileScenario);

    const std::vector<std::string> labels = ProbeLabels();
    ASSERT_GT(labels.size(), 100u);
    std::vector<std::string> tail;
    const std::vector<Stretch> stretches = CutAtProbes(LogLines(run.log), &tail);
    std::vector<std::string> printed;
    for (const Stretch& s : stretches)
        printed.push_back(s.label);
    // Every probe printed once, in order: no frame after a record was lost.
    ASSERT_EQ(labels, printed);

    // The second stretch holds the first probe's lines alone.
    ASSERT_EQ("baseline", stretches[1].label);
    const std::vector<std::string>& probe = stretches[1].lines;
    EXPECT_EQ(3u, probe.size());
    for (size_t i = 2; i < stretches.size(); ++i) {
        const std::vector<std::string> extra = Beyond(stretches[i].lines, probe);
        EXPECT_EQ(1u, extra.size()) << stretches[i].label << ": " << testing::PrintToString(extra);
        EXPECT_TRUE(Beyond(probe, stretches[i].lines).empty()) << stretches[i].label << ": the probe's own lines";
    }

    // The cut frame, the close, the disconnect line and the countdown.
    const std::vector<std::string> after = Beyond(tail, probe);
    ASSERT_GE(after.size(), 14u) << testing::PrintToString(after);
    EXPECT_EQ("ProtocolClient => the connection closed inside a frame; its 6 bytes received are lost", after[0]);
    EXPECT_EQ("ProtocolClient => the game server closed the connection", after[1]);
    EXPECT_EQ("[chat FFFF0000] 【系统提示】与游戏服务器连接断开！", after[2]);
    EXPECT_EQ("[chat FFFF0000] 自动关闭倒计时,剩余10秒", after[3]);
    EXPECT_EQ("[chat FFFF0000] 自动关闭倒计时,剩余1秒", after[12]);
}

}  // namespace
