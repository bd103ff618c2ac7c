// The client's memory while it plays: the headless vellmora program against
// the table server's play mode (the person's seat played on its screen
// through the automation channel, scripted seats at pace 0), with the chat
// view and the two page views the server names live. The program and every
// process below it (the web engine's web and network processes) are read
// from /proc every 50 ms while the hands are played.
// Goal: at most 450 MiB RSS for all of them together (peak_rss_mib; the
// reported time is the run's). peak_pss_mib counts shared pages once across
// the processes; processes is the most seen at once; pages_fetched the page
// site's answers (0 means no page view was live).
#include <benchmark/benchmark.h>

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/PlayedClient.h"
#include "platform/Clock.h"

namespace {

constexpr int kHands = 2;

// Every process's parent, from /proc/PID/stat.
std::map<pid_t, pid_t> Parents()
{
    std::map<pid_t, pid_t> out;
    DIR* proc = opendir("/proc");
    if (proc == nullptr)
        return out;
    while (dirent* entry = readdir(proc)) {
        const pid_t pid = static_cast<pid_t>(std::atoi(entry->d_name));
        if (pid <= 0)
            continue;
        std::ifstream in(std::string("/proc/") + entry->d_name + "/stat");
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const size_t close = text.rfind(')');
        if (close == std::string::npos)
            continue;
        std::istringstream fields(text.substr(close + 2));
        std::string state;
        pid_t parent = 0;
        if (fields >> state >> parent)
            out[pid] = parent;
    }
    closedir(proc);
    return out;
}

// The process and all below it.
std::vector<pid_t> Tree(pid_t root)
{
    const std::map<pid_t, pid_t> parents = Parents();
    std::vector<pid_t> tree = {root};
    for (size_t i = 0; i < tree.size(); ++i)
        for (const auto& [pid, parent] : parents)
            if (parent == tree[i])
                tree.push_back(pid);
    return tree;
}

// Rss and Pss of a process in KiB, from /proc/PID/smaps_rollup (0 when gone).
std::pair<long, long> Memory(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
    long rss = 0, pss = 0;
    for (std::string key; in >> key;) {
        long value = 0;
        if (key == "Rss:" && in >> value)
            rss = value;
        else if (key == "Pss:" && in >> value)
            pss = value;
        in.ignore(1 << 16, '\n');
    }
    return {rss, pss};
}

size_t CountLines(const std::string& path, const std::string& text)
{
    std::ifstream in(path);
    size_t count = 0;
    for (std::string line; std::getline(in, line);)
        count += line.find(text) != std::string::npos;
    return count;
}

void BM_PlayedHandMemory(benchmark::State& state)
{
    for (auto _ : state) {
        PlayedClient run(kHands, "0");
        if (!run.Started())
            return state.SkipWithError("the table server did not start");
        long peakRss = 0, peakPss = 0;
        size_t processes = 0;
        double next = 0;
        const size_t hands = run.Play(60 + kHands * 60, 10, [] {}, [&] {
            if (platform::MonotonicSeconds() < next)
                return;
            next = platform::MonotonicSeconds() + 0.05;
            long rss = 0, pss = 0;
            const std::vector<pid_t> tree = Tree(run.ClientPid());
            for (pid_t pid : tree) {
                const auto [r, p] = Memory(pid);
                rss += r;
                pss += p;
            }
            peakRss = std::max(peakRss, rss);
            peakPss = std::max(peakPss, pss);
            processes = std::max(processes, tree.size());
        });
        if (hands != static_cast<size_t>(kHands))
            return state.SkipWithError("the hands were not played to their ends");
        state.counters["peak_rss_mib"] = static_cast<double>(peakRss) / 1024.0;
        state.counters["peak_pss_mib"] = static_cast<double>(peakPss) / 1024.0;
        state.counters["processes"] = static_cast<double>(processes);
        state.counters["pages_fetched"] = static_cast<double>(CountLines(run.Transcript(), "\"status\": 200"));
    }
}
BENCHMARK(BM_PlayedHandMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
