// `packtool extract` of a pack of many small files in one folder against
// Info-ZIP `unzip` of the same pack, in the same run (goal: within 3x).
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>


namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
  static const fs::path folder = [] {
    fs::path made = fs::temp_directory_path() / ("vm-bench-extract-" + std::to_string(::getpid()));
    fs::create_directories(made);
    return made;
  }();
  return folder;
}

// The pack of `files` small files in one folder, made once per size by
// Info-ZIP zip so that both tools read a pack of the usual form.
std::string Pack(int files) {
  static std::map<int, std::string> made;
  auto found = made.find(files);
  if (found != made.end()) return found->second;
  const fs::path source = Folder() / ("src" + std::to_string(files));
  fs::create_directories(source / "flat");
  for (int i = 0; i < files; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "flat/f%06d.txt", i);
    std::FILE* file = std::fopen((source / name).c_str(), "wb");
    if (file) {
      std::fprintf(file, "small file number %d\n", i);
      std::fclose(file);
    }
  }
  const std::string pack = (Folder() / ("flat" + std::to_string(files) + ".zip")).string();
  const std::string command = "cd '" + source.string() + "' && zip -q -r '" + pack + "' flat";
  if (std::system(command.c_str()) != 0) return {};
  std::error_code ignored;
  fs::remove_all(source, ignored);
  return made.emplace(files, pack).first->second;
}

double Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Times one shell command per iteration, into a fresh output folder.
void TimeCommand(benchmark::State& state, const std::string& pack, const std::string& command) {
  const fs::path out = Folder() / "out";
  if (pack.empty()) state.SkipWithError("zip could not make the pack");
  for (auto _ : state) {
    std::error_code ignored;
    fs::remove_all(out, ignored);
    const double start = Now();
    const int status = std::system(command.c_str());
    const double end = Now();
    if (status != 0) state.SkipWithError(("failed: " + command).c_str());
    state.SetIterationTime(end - start);
  }
  state.counters["files"] = static_cast<double>(state.range(0));
}

void BM_PacktoolExtract(benchmark::State& state) {
  const std::string pack = Pack(static_cast<int>(state.range(0)));
  TimeCommand(state, pack, std::string("'") + VM_PACKTOOL + "' extract '" + pack + "' '" + (Folder() / "out").string() +
                         "' >/dev/null");
}

void BM_UnzipExtract(benchmark::State& state) {
  const std::string pack = Pack(static_cast<int>(state.range(0)));
  TimeCommand(state, pack, "unzip -qq -o '" + pack + "' -d '" + (Folder() / "out").string() + "'");
}

}  // namespace

// The packs and their output live in one temporary folder, removed at the end.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  fs::remove_all(Folder(), ignored);
  return 0;
}

BENCHMARK(BM_UnzipExtract)->Arg(10000)->Arg(100000)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PacktoolExtract)->Arg(10000)->Arg(100000)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);
