// The whole client playing: the headless vellmora program against the
// table server's play mode, the person's seat played on its screen through
// the automation channel (--auto-person, scripted seats at the given pace).
// Goals: a scripted full hand costs at most 1 s of the client's CPU time
// (cpu_s_per_hand, also the reported time), and the client's own frames
// while playing at 30 fps take at most 5 ms at p99 (frame_p99_ms, from its
// VM_FRAME_TIMES record), with the chat view and the two page views the
// server names live (pages_fetched: the server's page answers; 0 means no
// page view was live). load1 is the machine's load when measured.
// A full hand runs from one settlement to the next: the start button, the
// deal, the turns, the win or drawn game and the end panel.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/PlayedClient.h"
#include "platform/Clock.h"

namespace {

constexpr int kHands = 4;   // the first settles the start-up; three are measured

// The process's user and system CPU time so far, in seconds (all threads).
double ProcessCpuSeconds(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t close = text.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    // After the name: state is field 3; utime and stime are fields 14 and 15.
    for (int n = 3; n <= 15 && fields >> field; ++n) {
        if (n == 14)
            utime = std::stoull(field);
        if (n == 15)
            stime = std::stoull(field);
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Frame durations in milliseconds of the frames that started in [from, to)
// (microseconds of the monotonic clock).
std::vector<double> FramesBetween(const std::string& path, int64_t from, int64_t to)
{
    std::vector<double> out;
    std::ifstream in(path);
    long long start = 0, micros = 0;
    while (in >> start >> micros)
        if (start >= from && start < to)
            out.push_back(static_cast<double>(micros) / 1000.0);
    return out;
}

void BM_ScriptedHands(benchmark::State& state)
{
    const double pace = static_cast<double>(state.range(0)) / 1000.0;
    for (auto _ : state) {
        std::ostringstream paceText;
        paceText << pace;
        PlayedClient run(kHands, paceText.str(), true);
        if (!run.Started())
            return state.SkipWithError("the table server did not start");
        // The client's CPU time and the clock at each settlement the server
        // reports.
        std::vector<double> cpu;
        std::vector<int64_t> micros;
        run.Play(60 + kHands * (30 + 120 * pace), 5, [&] {
            cpu.push_back(ProcessCpuSeconds(run.ClientPid()));
            micros.push_back(platform::MonotonicNanos() / 1000);
        }, [] {});
        if (cpu.size() != static_cast<size_t>(kHands))
            return state.SkipWithError("the hands were not played to their ends");
        const double perHand = (cpu.back() - cpu.front()) / (kHands - 1);
        state.SetIterationTime(perHand);
        state.counters["cpu_s_per_hand"] = perHand;
        std::vector<double> ms = FramesBetween(run.FrameTimes(), micros.front(), micros.back());
        std::sort(ms.begin(), ms.end());
        if (!ms.empty()) {
            state.counters["frames"] = static_cast<double>(ms.size());
            state.counters["frame_p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
            state.counters["frame_max_ms"] = ms.back();
            double sum = 0;
            for (double m : ms)
                sum += m;
            state.counters["frame_mean_ms"] = sum / static_cast<double>(ms.size());
        }
        std::ifstream log(run.Transcript());
        size_t fetched = 0;
        for (std::string line; std::getline(log, line);)
            fetched += line.find("\"event\": \"page-request\"") != std::string::npos &&
                       line.find("\"status\": 200") != std::string::npos;
        state.counters["pages_fetched"] = static_cast<double>(fetched);
        double load[1] = {0};
        if (getloadavg(load, 1) == 1)
            state.counters["load1"] = load[0];
    }
}
// Argument: the scripted seats' pace in milliseconds per move (0: as fast
// as the screen answers; 200: a lively table).
BENCHMARK(BM_ScriptedHands)->Arg(0)->Arg(200)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
