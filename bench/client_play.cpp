// The whole client playing: the headless vellmora program against the
// table server's play mode, the person's seat played on its screen through
// the automation channel (--auto-person, scripted seats at the given pace),
// once with the web engine drawing the chat view and the two page views the
// server names (wpe_*) and once with our own views (own_*), in pairs on the
// same seed, the two orders taking turns.
//
// For each: the program's frame times while playing at 30 fps (frame_p99_ms,
// frame_mean_ms, frames; from its VM_FRAME_TIMES record, pooled over the
// pairs), and the CPU time per full hand of the program and every process
// below it - the engine's web and network processes, those that ended on
// the way included (tree_cpu_s_per_hand; client_cpu_s_per_hand is the
// program's alone). frame_p99_ratio and tree_cpu_ratio set the engine
// against our own views (the ratio of the pooled figures; _min and _max of
// the pairs' own ratios).
// Goals: the engine adds at most 20 % to the frame p99 (ratio <= 1.2), the
// p99 is at most 5 ms on a quiet machine, and the tree's CPU per hand with
// the engine is at most twice our own views' (ratio <= 2); a full hand
// costs at most 1 s of CPU. The reported time is wpe_tree_cpu_s_per_hand.
// pages_fetched counts the page site's answers in the engine's runs (0
// means no page view was live); load1 is the machine's load at the end.
// A full hand runs from one settlement to the next: the start button, the
// deal, the turns, the win or drawn game and the end panel.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/PlayedClient.h"
#include "bench/ProcessTree.h"
#include "platform/Clock.h"

namespace {

// What the runs of one engine gave, summed over the pairs.
struct EngineFigures {
    std::vector<double> frameMs;
    double treeCpu = 0, clientCpu = 0;
    int hands = 0;
    size_t fetched = 0;
    std::vector<double> pairP99, pairCpu;  // each run's own figures
};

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

double Percentile99(std::vector<double> ms)
{
    if (ms.empty())
        return 0;
    std::sort(ms.begin(), ms.end());
    return ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
}

size_t PagesFetched(const std::string& transcript)
{
    std::ifstream log(transcript);
    size_t fetched = 0;
    for (std::string line; std::getline(log, line);)
        fetched += line.find("\"event\": \"page-request\"") != std::string::npos &&
                   line.find("\"status\": 200") != std::string::npos;
    return fetched;
}

// One run of `hands` hands with the engine; false (and why) when the
// hands were not played.
bool PlayOnce(const std::string& engine, double pace, int hands, EngineFigures* into, std::string* why)
{
    std::ostringstream paceText;
    paceText << pace;
    PlayOptions options;
    options.recordFrames = true;
    options.engine = engine;
    PlayedClient run(hands, paceText.str(), options);
    if (!run.Started())
        return *why = "the table server did not start", false;
    bench_tree::TreeCpu tree(run.ClientPid());
    // The tree's and the program's CPU time and the clock at each settlement.
    std::vector<double> treeCpu, clientCpu;
    std::vector<int64_t> micros;
    double nextSample = 0;
    run.Play(60 + hands * (30 + 120 * pace), 5, [&] {
        treeCpu.push_back(tree.Sample());
        bench_tree::ProcessStat stat;
        clientCpu.push_back(bench_tree::ReadStat(run.ClientPid(), &stat) ? stat.own : 0);
        micros.push_back(platform::MonotonicNanos() / 1000);
    }, [&] {
        // Often enough to see helper processes that come and go.
        if (platform::MonotonicSeconds() < nextSample)
            return;
        nextSample = platform::MonotonicSeconds() + 0.1;
        tree.Sample();
    });
    if (treeCpu.size() != static_cast<size_t>(hands))
        return *why = engine + ": the hands were not played to their ends", false;
    const int measured = hands - 1;  // the first settles the start-up
    const std::vector<double> ms = FramesBetween(run.FrameTimes(), micros.front(), micros.back());
    into->frameMs.insert(into->frameMs.end(), ms.begin(), ms.end());
    into->treeCpu += treeCpu.back() - treeCpu.front();
    into->clientCpu += clientCpu.back() - clientCpu.front();
    into->hands += measured;
    into->fetched += PagesFetched(run.Transcript());
    into->pairP99.push_back(Percentile99(ms));
    into->pairCpu.push_back((treeCpu.back() - treeCpu.front()) / measured);
    return true;
}

void Report(benchmark::State& state, const std::string& prefix, const EngineFigures& f)
{
    state.counters[prefix + "frames"] = static_cast<double>(f.frameMs.size());
    state.counters[prefix + "frame_p99_ms"] = Percentile99(f.frameMs);
    double sum = 0;
    for (double m : f.frameMs)
        sum += m;
    if (!f.frameMs.empty()) {
        state.counters[prefix + "frame_mean_ms"] = sum / static_cast<double>(f.frameMs.size());
        state.counters[prefix + "frame_max_ms"] = *std::max_element(f.frameMs.begin(), f.frameMs.end());
    }
    state.counters[prefix + "tree_cpu_s_per_hand"] = f.treeCpu / f.hands;
    state.counters[prefix + "client_cpu_s_per_hand"] = f.clientCpu / f.hands;
}

// The ratio of the pooled figures, and the least and greatest of the pairs'.
void ReportRatio(benchmark::State& state, const std::string& name, double pooled, const std::vector<double>& wpe,
                 const std::vector<double>& own)
{
    state.counters[name] = pooled;
    double least = 0, most = 0;
    for (size_t i = 0; i < wpe.size() && i < own.size(); ++i) {
        const double r = own[i] > 0 ? wpe[i] / own[i] : 0;
        least = i == 0 ? r : std::min(least, r);
        most = std::max(most, r);
    }
    state.counters[name + "_min"] = least;
    state.counters[name + "_max"] = most;
}

void BM_ScriptedHands(benchmark::State& state)
{
    const double pace = static_cast<double>(state.range(0)) / 1000.0;
    const int pairs = static_cast<int>(state.range(1));
    const int hands = pace == 0 ? 9 : 4;
    for (auto _ : state) {
        EngineFigures wpe, own;
        std::string why;
        for (int pair = 0; pair < pairs; ++pair) {
            const bool wpeFirst = pair % 2 == 0;
            if (!PlayOnce(wpeFirst ? "wpe" : "own", pace, hands, wpeFirst ? &wpe : &own, &why) ||
                !PlayOnce(wpeFirst ? "own" : "wpe", pace, hands, wpeFirst ? &own : &wpe, &why))
                return state.SkipWithError(why.c_str());
        }
        Report(state, "wpe_", wpe);
        Report(state, "own_", own);
        const double ownP99 = Percentile99(own.frameMs), ownCpu = own.treeCpu / own.hands;
        ReportRatio(state, "frame_p99_ratio", ownP99 > 0 ? Percentile99(wpe.frameMs) / ownP99 : 0, wpe.pairP99,
                    own.pairP99);
        ReportRatio(state, "tree_cpu_ratio", ownCpu > 0 ? wpe.treeCpu / wpe.hands / ownCpu : 0, wpe.pairCpu,
                    own.pairCpu);
        state.SetIterationTime(wpe.treeCpu / wpe.hands);
        state.counters["pages_fetched"] = static_cast<double>(wpe.fetched);
        double load[1] = {0};
        if (getloadavg(load, 1) == 1)
            state.counters["load1"] = load[0];
    }
}
// Arguments: the scripted seats' pace in milliseconds per move (0: as fast
// as the screen answers; 200: a lively table), and the pairs of runs.
BENCHMARK(BM_ScriptedHands)
    ->Args({0, 3})
    ->Args({200, 1})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
