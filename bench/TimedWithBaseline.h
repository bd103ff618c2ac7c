#pragma once
// A benchmark's work and its baseline timed in the same round, in turns, so
// that a busy machine slows both alike. The reported time is the work's;
// the ratio counter is the median of the per-round ratios, and the two
// median times are reported beside it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace bench {

inline double Median(std::vector<double> v) {
  std::nth_element(v.begin(), v.begin() + static_cast<ptrdiff_t>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

struct BaselineNames {
  std::string ratio, work, baseline;  // counter names
  double unit = 1e3;                  // seconds to the unit of the time counters
};

// work and baseline answer their time in seconds; the work answers a
// negative time when it failed.
template <class Work, class Baseline>
void TimeWithBaseline(benchmark::State& state, Work work, Baseline baseline, const BaselineNames& names) {
  std::vector<double> ratios, works, baselines;
  for (auto _ : state) {
    const bool workFirst = ratios.size() % 2 == 0;
    const double first = workFirst ? work() : baseline();
    const double second = workFirst ? baseline() : work();
    const double t = workFirst ? first : second, base = workFirst ? second : first;
    if (t < 0) return state.SkipWithError("the work failed");
    state.SetIterationTime(t);
    works.push_back(t);
    baselines.push_back(base);
    ratios.push_back(t / base);
  }
  if (ratios.empty()) return;
  state.counters[names.work] = Median(works) * names.unit;
  state.counters[names.baseline] = Median(baselines) * names.unit;
  state.counters[names.ratio] = Median(ratios);
}

}  // namespace bench
