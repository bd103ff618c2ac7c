// The client's memory while it plays: the headless vellmora program against
// the table server's play mode (the person's seat played on its screen
// through the automation channel, scripted seats at pace 0), with the chat
// view and the two page views the server names on the web engine (or on our
// own views, for comparison: the _own run). The program and every process
// below it (the engine's web and network processes) are read from /proc
// every 50 ms while the hands are played.
// Goal: at most 300 MiB RSS for all of them together at their peak over 200
// hands with the engine (peak_rss_mib; the reported time is the run's).
// peak_pss_mib counts shared pages once across the processes; end_rss_mib
// is the tree's size at the last hand's settlement; processes is the most
// seen at once; pages_fetched the page site's answers (0 means no page view
// was live).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "bench/PlayedClient.h"
#include "bench/ProcessTree.h"
#include "platform/Clock.h"

namespace {

size_t CountLines(const std::string& path, const std::string& text)
{
    std::ifstream in(path);
    size_t count = 0;
    for (std::string line; std::getline(in, line);)
        count += line.find(text) != std::string::npos;
    return count;
}

void PlayedHandMemory(benchmark::State& state, const char* engine)
{
    const int hands = static_cast<int>(state.range(0));
    for (auto _ : state) {
        PlayOptions options;
        options.engine = engine;
        PlayedClient run(hands, "0", options);
        if (!run.Started())
            return state.SkipWithError("the table server did not start");
        bench_tree::TreeMemory peak, last;
        double next = 0;
        auto sample = [&] {
            last = bench_tree::MemoryOf(run.ClientPid());
            peak.rss = std::max(peak.rss, last.rss);
            peak.pss = std::max(peak.pss, last.pss);
            peak.processes = std::max(peak.processes, last.processes);
        };
        const size_t played = run.Play(60 + hands * 60, 10, sample, [&] {
            if (platform::MonotonicSeconds() < next)
                return;
            next = platform::MonotonicSeconds() + 0.05;
            sample();
        });
        if (played != static_cast<size_t>(hands))
            return state.SkipWithError("the hands were not played to their ends");
        state.counters["peak_rss_mib"] = static_cast<double>(peak.rss) / 1024.0;
        state.counters["peak_pss_mib"] = static_cast<double>(peak.pss) / 1024.0;
        state.counters["end_rss_mib"] = static_cast<double>(last.rss) / 1024.0;
        state.counters["processes"] = static_cast<double>(peak.processes);
        state.counters["pages_fetched"] = static_cast<double>(CountLines(run.Transcript(), "\"status\": 200"));
    }
}

void BM_PlayedHandMemory(benchmark::State& state) { PlayedHandMemory(state, "wpe"); }
void BM_PlayedHandMemory_own(benchmark::State& state) { PlayedHandMemory(state, "own"); }
// Argument: the hands played.
BENCHMARK(BM_PlayedHandMemory)->Arg(200)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_PlayedHandMemory_own)->Arg(200)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
