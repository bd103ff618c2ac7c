// A chat flood while the client plays: the headless vellmora program
// against the table server's play mode at pace 0 (the person's seat played
// on its screen through the automation channel), a scripted player writing
// 600 public chat lines as the table opens (--chat-burst), then, from
// kFloodDelay seconds on, 200 on every scripted turn (--chat-flood), once
// with the web engine drawing the chat (wpe_*) and once with our own view
// (own_*), one run each on the same seed.
//
// The program and every process below it (the engine's web and network
// processes) are read from /proc every 50 ms. The base is the tree as the
// turns' floods begin: the first 600 lines drawn (the chat keeps 500), the
// pages loaded and every web process started. Then 10 000 more lines
// follow. growth_mib is the tree's RSS at the settlement of the first hand
// that ends after the flood, less the base (growth_pss_mib the same of its
// PSS, which counts the pages the processes share once); peak_growth_mib
// its highest RSS less the base; link_held is 1 when every hand was played
// to its end (a dropped link ends the program and the hand).
// client_cpu_ms_per_line is the program's own CPU time from the base to that
// settlement per line sent (the turns played meanwhile included, the same in
// both runs), and line_cpu_ratio the engine's figure against our own view's.
// Goals: with the engine the tree grows by at most 20 MiB over the 10 000
// lines and the link holds; a line costs the program at most 3 times what
// it costs with our own view (line_cpu_ratio <= 3). The reported time is
// the engine run's flood_s: from the base to the settlement after the flood.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <string>

#include "bench/PlayedClient.h"
#include "bench/ProcessTree.h"
#include "platform/Clock.h"

namespace {

constexpr int kHands = 8;  // at pace 0 a hand takes a few seconds: enough for the delay and the flood
constexpr int kPerTurn = 200;
constexpr int kBaseLines = 600;
constexpr int kLines = 10000;
constexpr double kFloodDelay = 8;  // seconds for the first lines to be drawn and the pages to load

struct FloodFigures {
    double baseMib = 0, endMib = 0, peakMib = 0, basePssMib = 0, endPssMib = 0, seconds = 0, clientCpu = 0;
    bool held = false;
};

bool Flood(const std::string& engine, FloodFigures* out, std::string* why)
{
    PlayOptions options;
    options.engine = engine;
    // The first lines in one burst as the table opens, then a flood on each
    // scripted turn until the 10 000 more have gone.
    options.server = {"--chat-burst", std::to_string(kBaseLines), "--chat-flood", std::to_string(kPerTurn),
                      "--chat-floods", std::to_string(1 + kLines / kPerTurn),
                      "--chat-flood-delay", std::to_string(kFloodDelay)};
    PlayedClient run(kHands, "0", options);
    if (!run.Started())
        return *why = "the table server did not start", false;
    int sent = 0, sentAtBase = 0;
    bool based = false;
    bench_tree::TreeMemory base, last, atEnd;
    long peak = 0;
    double cpuAtBase = 0, cpuAtEnd = 0, startAt = 0, endAt = 0;
    double next = 0;
    auto clientCpu = [&] {
        bench_tree::ProcessStat stat;
        return bench_tree::ReadStat(run.ClientPid(), &stat) ? stat.own : 0.0;
    };
    auto sample = [&] {
        last = bench_tree::MemoryOf(run.ClientPid());
        if (based && endAt == 0)
            peak = std::max(peak, last.rss);
    };
    const size_t hands = run.Play(120 + kHands * 120, 5, [&] {
        sample();
        if (based && sent - sentAtBase >= kLines && endAt == 0) {
            // The flood's last lines have been drawn once a hand has ended after them.
            endAt = platform::MonotonicSeconds();
            atEnd = last;
            cpuAtEnd = clientCpu();
        }
    }, [&] {
        if (platform::MonotonicSeconds() < next)
            return;
        next = platform::MonotonicSeconds() + 0.05;
        sample();
    }, [&](const std::string& line) {
        if (line.rfind("FLOOD ", 0) != 0)
            return;
        sent = std::atoi(line.c_str() + 6);
        // The first turn's flood: its lines are only now on their way.
        if (!based && sent > kBaseLines) {
            based = true;
            sentAtBase = sent - kPerTurn;
            base = bench_tree::MemoryOf(run.ClientPid());
            peak = base.rss;
            cpuAtBase = clientCpu();
            startAt = platform::MonotonicSeconds();
        }
    });
    if (!based || sent - sentAtBase < kLines || endAt == 0)
        return *why = engine + ": the flood was not sent whole before the last hand ended", false;
    out->held = hands == static_cast<size_t>(kHands);
    out->baseMib = static_cast<double>(base.rss) / 1024.0;
    out->endMib = static_cast<double>(atEnd.rss) / 1024.0;
    out->basePssMib = static_cast<double>(base.pss) / 1024.0;
    out->endPssMib = static_cast<double>(atEnd.pss) / 1024.0;
    out->peakMib = static_cast<double>(peak) / 1024.0;
    out->seconds = endAt - startAt;
    out->clientCpu = cpuAtEnd - cpuAtBase;
    return true;
}

void BM_ChatFlood(benchmark::State& state)
{
    for (auto _ : state) {
        FloodFigures wpe, own;
        std::string why;
        if (!Flood("own", &own, &why) || !Flood("wpe", &wpe, &why))
            return state.SkipWithError(why.c_str());
        for (const auto& [prefix, f] : {std::pair{"own_", own}, std::pair{"wpe_", wpe}}) {
            const std::string p = prefix;
            state.counters[p + "base_mib"] = f.baseMib;
            state.counters[p + "growth_mib"] = f.endMib - f.baseMib;
            state.counters[p + "growth_pss_mib"] = f.endPssMib - f.basePssMib;
            state.counters[p + "peak_growth_mib"] = f.peakMib - f.baseMib;
            state.counters[p + "link_held"] = f.held ? 1 : 0;
            state.counters[p + "flood_s"] = f.seconds;
            state.counters[p + "client_cpu_ms_per_line"] = f.clientCpu * 1000.0 / kLines;
        }
        state.counters["line_cpu_ratio"] = own.clientCpu > 0 ? wpe.clientCpu / own.clientCpu : 0;
        state.SetIterationTime(wpe.seconds);
        double load[1] = {0};
        if (getloadavg(load, 1) == 1)
            state.counters["load1"] = load[0];
    }
}
BENCHMARK(BM_ChatFlood)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
