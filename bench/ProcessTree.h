#pragma once
// A process and every process below it, read from /proc: the client program
// and the web engine's helper processes (its web and network processes),
// for the benchmarks that count what the whole program costs.
#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace bench_tree {

// A file of /proc whole; empty when it cannot be read. A process may end
// while its files are read, and reading them then fails (with ESRCH): that
// is an empty answer here, not an error.
inline std::string ReadProcFile(const std::string& path)
{
    std::string text;
    std::FILE* file = std::fopen(path.c_str(), "re");
    if (file == nullptr)
        return text;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, n);
    std::fclose(file);
    return text;
}

// What /proc/PID/stat says of one process's CPU, in seconds.
struct ProcessStat {
    pid_t parent = 0;
    double own = 0;     // user and system time of all its threads
    double reaped = 0;  // the same of its children that ended and were waited for
};

inline bool ReadStat(pid_t pid, ProcessStat* out)
{
    const std::string text = ReadProcFile("/proc/" + std::to_string(pid) + "/stat");
    // The name may hold spaces and parentheses: the fields start after the last ')'.
    const size_t close = text.rfind(')');
    if (close == std::string::npos || close + 2 > text.size())
        return false;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    unsigned long long ticks[4] = {0, 0, 0, 0};  // utime, stime, cutime, cstime: fields 14 to 17
    for (int n = 3; n <= 17 && fields >> field; ++n) {
        if (n == 4)
            out->parent = static_cast<pid_t>(std::atol(field.c_str()));
        if (n >= 14)
            ticks[n - 14] = std::strtoull(field.c_str(), nullptr, 10);
    }
    const double tick = static_cast<double>(sysconf(_SC_CLK_TCK));
    out->own = static_cast<double>(ticks[0] + ticks[1]) / tick;
    out->reaped = static_cast<double>(ticks[2] + ticks[3]) / tick;
    return true;
}

// Every live process's parent.
inline std::map<pid_t, pid_t> Parents()
{
    std::map<pid_t, pid_t> out;
    DIR* proc = opendir("/proc");
    if (proc == nullptr)
        return out;
    while (dirent* entry = readdir(proc)) {
        const pid_t pid = static_cast<pid_t>(std::atoi(entry->d_name));
        ProcessStat stat;
        if (pid > 0 && ReadStat(pid, &stat))
            out[pid] = stat.parent;
    }
    closedir(proc);
    return out;
}

// The process and all below it, the root first.
inline std::vector<pid_t> Tree(pid_t root)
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
inline std::pair<long, long> Memory(pid_t pid)
{
    std::istringstream in(ReadProcFile("/proc/" + std::to_string(pid) + "/smaps_rollup"));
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

// The tree's memory now: Rss and Pss summed in KiB, and how many processes.
struct TreeMemory {
    long rss = 0, pss = 0;
    size_t processes = 0;
};

inline TreeMemory MemoryOf(pid_t root)
{
    TreeMemory out;
    for (pid_t pid : Tree(root)) {
        const auto [rss, pss] = Memory(pid);
        out.rss += rss;
        out.pss += pss;
        ++out.processes;
    }
    return out;
}

// The CPU time the tree has used so far, processes that have ended
// included. A process that ended and was waited for by its parent is in the
// parent's reaped time; one whose parent left the tree before it ended (or
// never waited) keeps the time it had when last sampled, so sample often
// enough for the processes that come and go.
class TreeCpu {
public:
    explicit TreeCpu(pid_t root) : root_(root) {}

    // Seconds of user and system time of the whole tree.
    double Sample()
    {
        std::map<pid_t, Seen> now;
        for (pid_t pid : Tree(root_)) {
            ProcessStat stat;
            if (ReadStat(pid, &stat))
                now[pid] = {stat.parent, stat.own + stat.reaped};
        }
        for (const auto& [pid, seen] : seen_)
            if (!now.count(pid) && !now.count(seen.parent))
                lost_ += seen.cpu;  // nobody left in the tree to have waited for it
        seen_ = std::move(now);
        double total = lost_;
        for (const auto& [pid, seen] : seen_)
            total += seen.cpu;
        return total;
    }

private:
    struct Seen {
        pid_t parent = 0;
        double cpu = 0;
    };
    pid_t root_;
    std::map<pid_t, Seen> seen_;
    double lost_ = 0;
};

}  // namespace bench_tree
