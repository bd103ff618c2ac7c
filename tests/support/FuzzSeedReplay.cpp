// The main of a fuzz target built without libFuzzer: the target's harness
// is fed the empty input, then each seed file of the folders named on the
// command line once, in name order, each in a buffer of exactly its size
// (as libFuzzer replays a corpus), so that the normal and the sanitizer
// builds run every target's seeds as an ordinary test, without clang.
// A harness that crashes, aborts or trips a sanitizer on a seed fails the
// test; the seed's name is printed before it runs.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));

namespace {

bool ReadWhole(const std::filesystem::path& path, std::vector<char>* out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

void RunOne(const std::vector<char>& bytes) {
  // A buffer of exactly the input's size: a read past its end is caught.
  std::unique_ptr<uint8_t[]> data(new uint8_t[bytes.size() == 0 ? 1 : bytes.size()]);
  std::copy(bytes.begin(), bytes.end(), data.get());
  LLVMFuzzerTestOneInput(data.get(), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s SEED_FOLDER...\n", argv[0]);
    return 2;
  }
  std::vector<std::filesystem::path> seeds;
  for (int i = 1; i < argc; ++i) {
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[i], error))
      if (entry.is_regular_file()) seeds.push_back(entry.path());
    if (error) {
      std::fprintf(stderr, "cannot read the seed folder %s: %s\n", argv[i], error.message().c_str());
      return 2;
    }
  }
  if (seeds.empty()) {
    std::fprintf(stderr, "no seeds in the folders given\n");
    return 2;
  }
  std::sort(seeds.begin(), seeds.end());
  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
  RunOne({});
  for (const auto& seed : seeds) {
    std::vector<char> bytes;
    if (!ReadWhole(seed, &bytes)) {
      std::fprintf(stderr, "cannot read the seed %s\n", seed.c_str());
      return 2;
    }
    std::fprintf(stderr, "seed %s (%zu bytes)\n", seed.filename().c_str(), bytes.size());
    RunOne(bytes);
  }
  std::printf("replayed %zu seeds\n", seeds.size());
  return 0;
}
