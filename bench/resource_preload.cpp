// Preloading textures out of a password pack against the floor of the same
// work done by hand (zlib inflate and libpng decode of the same bytes; goal:
// at most 1.5 times the floor, x_by_hand), and
// the cost of looking a name up past an earlier, larger pack.
#include <benchmark/benchmark.h>
#include <png.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "bench/TimedWithBaseline.h"
#include "engine/EngineStartup.h"
#include "engine/graphics/GraphicsApi.h"
#include "engine/resources/ArchiveFile.h"
#include "engine/resources/FileAccess.h"
#include "engine/resources/ResourceManager.h"
#include "platform/Clock.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int kPackEntries = 2000;
constexpr int kPreloaded = 500;
constexpr int kSide = 48;
constexpr const char* kPassword = "bench-pack-pw";

std::vector<uint8_t> MakePng(int seed) {
  std::vector<uint32_t> pixels(kSide * kSide);
  uint32_t state = static_cast<uint32_t>(seed) * 2654435761u + 1;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      state = state * 1664525u + 1013904223u;
      uint32_t noise = (state >> 28) & 0xF;
      pixels[y * kSide + x] = 0xFF000000u | (uint32_t(x * 5 + noise) << 16) | (uint32_t(y * 5) << 8) |
                              uint32_t((x + y + seed) & 0xFF);
    }
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = kSide;
  image.height = kSide;
  image.format = PNG_FORMAT_BGRA;
  png_alloc_size_t size = 0;
  png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
  std::vector<uint8_t> out(size);
  png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr);
  out.resize(size);
  return out;
}

std::vector<uint8_t> Deflate(const std::vector<uint8_t>& in) {
  z_stream z{};
  deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  std::vector<uint8_t> out(deflateBound(&z, in.size()));
  z.next_in = const_cast<uint8_t*>(in.data());
  z.avail_in = static_cast<uInt>(in.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

std::string EntryName(int i) { return "img/t" + std::to_string(i) + ".png"; }

struct Data {
  // The packs' folder (about 5 MB), removed with the data when the program
  // ends: the removal lives as long as the data it removes.
  testing_support::TempDir dir;
  std::string folder = dir.Path();
  std::vector<std::vector<uint8_t>> pngs;      // the preloaded ones
  std::vector<std::vector<uint8_t>> deflated;  // the same, deflated as in the pack

  static Data& Get() {
    static Data data;
    return data;
  }

  static void WritePack(const std::string& path, int entries, const std::string& extraName, Data* keep) {
    IArchive* pack = CreateArchiveFile();
    pack->Open(path.c_str(), kPassword, 1);
    for (int i = 0; i < entries; ++i) {
      std::vector<uint8_t> png = MakePng(i);
      pack->AddData(EntryName(i).c_str(), png.data(), static_cast<uint32_t>(png.size()));
      if (keep && i < kPreloaded) {
        keep->deflated.push_back(Deflate(png));
        keep->pngs.push_back(std::move(png));
      }
    }
    if (keep) {
      std::string index = "<resources name=\"bench\">";
      for (int i = 0; i < kPreloaded; ++i) {
        index += "<texture resname=\"t" + std::to_string(i) + "\" filename=\"" + EntryName(i) + "\"/>";
      }
      index += "</resources>";
      pack->AddData("Bench.xml", index.data(), static_cast<uint32_t>(index.size()));
    }
    if (!extraName.empty()) pack->AddData(extraName.c_str(), "x", 1);
    pack->Close(nullptr);
    pack->Release();
  }

  Data() {
    WritePack(folder + "/Big.dat", kPackEntries, "", this);
    WritePack(folder + "/Small.dat", 20, "", nullptr);
    WritePack(folder + "/Late.dat", 1, "late.bin", nullptr);
    SetBaseDir(folder.c_str());
    InitGraphics();
  }
};

// The floor: the same entries inflated with zlib and decoded with libpng.
void InflateAndDecodeByHand(const Data& data) {
  std::vector<uint8_t> inflated;
  std::vector<uint32_t> pixels(kSide * kSide);
  for (size_t i = 0; i < data.deflated.size(); ++i) {
    inflated.resize(data.pngs[i].size());
    z_stream z{};
    inflateInit2(&z, -MAX_WBITS);
    z.next_in = const_cast<uint8_t*>(data.deflated[i].data());
    z.avail_in = static_cast<uInt>(data.deflated[i].size());
    z.next_out = inflated.data();
    z.avail_out = static_cast<uInt>(inflated.size());
    inflate(&z, Z_FINISH);
    inflateEnd(&z);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    png_image_begin_read_from_memory(&image, inflated.data(), inflated.size());
    image.format = PNG_FORMAT_BGRA;
    png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
    benchmark::DoNotOptimize(pixels.data());
  }
}

// The preload against its floor (x_by_hand).
void BM_PreloadFromPack(benchmark::State& state) {
  Data& data = Data::Get();
  AttachPack((data.folder + "/Big.dat").c_str(), kPassword, 0);
  ResourceManager& rm = GetResourceManager();
  rm.Init();
  const auto preload = [&] {
    const double t0 = platform::MonotonicSeconds();
    rm.LoadResourceIndex("Bench.xml", 0, kPassword, 0);
    const bool ok = rm.PreloadResources(nullptr, 0);
    const double t = platform::MonotonicSeconds() - t0;
    rm.ReleaseAll();
    rm.Init();
    return ok ? t : -1;
  };
  const auto byHand = [&] {
    const double t0 = platform::MonotonicSeconds();
    InflateAndDecodeByHand(data);
    return platform::MonotonicSeconds() - t0;
  };
  bench::TimeWithBaseline(state, preload, byHand, {"x_by_hand", "ours_ms", "by_hand_ms", 1e3});
  DetachAllPacks();
  state.SetItemsProcessed(state.iterations() * kPreloaded);
}
BENCHMARK(BM_PreloadFromPack)->UseManualTime()->Unit(benchmark::kMillisecond);

// The two halves of the preload on their own: reading the entries out of
// the pack, and decoding the same PNG bytes into textures.
void BM_ReadEntriesFromPack(benchmark::State& state) {
  Data& data = Data::Get();
  AttachPack((data.folder + "/Big.dat").c_str(), kPassword, 0);
  for (auto _ : state) {
    for (int i = 0; i < kPreloaded; ++i) {
      uint32_t size = 0;
      unsigned char* bytes = LoadFile(EntryName(i).c_str(), &size);
      benchmark::DoNotOptimize(bytes);
      FreeFileBuffer(bytes);
    }
  }
  DetachAllPacks();
}
BENCHMARK(BM_ReadEntriesFromPack)->Unit(benchmark::kMillisecond);

void BM_DecodeTexturesFromMemory(benchmark::State& state) {
  Data& data = Data::Get();
  for (auto _ : state) {
    for (const auto& png : data.pngs) DestroyTexture(LoadTexture(png.data(), png.size()));
  }
}
BENCHMARK(BM_DecodeTexturesFromMemory)->Unit(benchmark::kMillisecond);

// A name found only in the last pack: after the first scan of the earlier
// pack's directory, its size should not matter.
void BM_NameAbsentFromEarlierPack(benchmark::State& state) {
  Data& data = Data::Get();
  AttachPack((data.folder + (state.range(0) == kPackEntries ? "/Big.dat" : "/Small.dat")).c_str(), kPassword, 0);
  AttachPack((data.folder + "/Late.dat").c_str(), kPassword, 0);
  uint32_t size = 0;
  FreeFileBuffer(LoadFile("late.bin", &size));  // the first scan
  for (auto _ : state) {
    unsigned char* bytes = LoadFile("late.bin", &size);
    benchmark::DoNotOptimize(bytes);
    FreeFileBuffer(bytes);
  }
  DetachAllPacks();
}
BENCHMARK(BM_NameAbsentFromEarlierPack)->Arg(20)->Arg(kPackEntries)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
