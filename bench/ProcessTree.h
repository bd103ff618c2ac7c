#pragma once
// A process and every process below it (a program and the web engine's
// processes it started), read from /proc: who they are and the memory they
// hold together.
#include <dirent.h>
#include <sys/types.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// Every process's parent, from /proc/PID/stat.
inline std::map<pid_t, pid_t> ProcessParents() {
  std::map<pid_t, pid_t> out;
  DIR* proc = opendir("/proc");
  if (proc == nullptr) return out;
  while (dirent* entry = readdir(proc)) {
    const pid_t pid = static_cast<pid_t>(std::atoi(entry->d_name));
    if (pid <= 0) continue;
    std::ifstream in(std::string("/proc/") + entry->d_name + "/stat");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t close = text.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream fields(text.substr(close + 2));
    std::string state;
    pid_t parent = 0;
    if (fields >> state >> parent) out[pid] = parent;
  }
  closedir(proc);
  return out;
}

// The process and all below it.
inline std::vector<pid_t> ProcessTree(pid_t root) {
  const std::map<pid_t, pid_t> parents = ProcessParents();
  std::vector<pid_t> tree = {root};
  for (size_t i = 0; i < tree.size(); ++i)
    for (const auto& [pid, parent] : parents)
      if (parent == tree[i]) tree.push_back(pid);
  return tree;
}

struct ProcessMemory {
  long rssKib = 0;
  long pssKib = 0;  // shared pages counted once across the processes
  size_t processes = 0;
};

// Rss and Pss of one process from /proc/PID/smaps_rollup (0 when gone).
inline ProcessMemory OneProcessMemory(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
  ProcessMemory m;
  for (std::string key; in >> key;) {
    long value = 0;
    if (key == "Rss:" && in >> value)
      m.rssKib = value;
    else if (key == "Pss:" && in >> value)
      m.pssKib = value;
    in.ignore(1 << 16, '\n');
  }
  return m;
}

// The tree's memory together.
inline ProcessMemory TreeMemory(pid_t root) {
  ProcessMemory sum;
  for (pid_t pid : ProcessTree(root)) {
    const ProcessMemory one = OneProcessMemory(pid);
    sum.rssKib += one.rssKib;
    sum.pssKib += one.pssKib;
    ++sum.processes;
  }
  return sum;
}
