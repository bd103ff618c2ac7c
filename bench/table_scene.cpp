// What a player waits for at the table: a full redraw of a table-like scene
// (the felt, about 400 tiles of four sizes, five panels and 30 lines of
// text) from BeginScene to Present on the headless sink, and the redraw
// after one tile changed (every draw recorded again, only the tile's
// rectangle played back and presented). VM_BENCH_SHOT=FILE.png saves the
// scene as drawn, to look at.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "bench/ArtSamples.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/GraphicsApi.h"
#include "engine/graphics/Surface.h"
#include "engine/graphics/TextureRegion.h"
#include "platform/Backend.h"

namespace {

constexpr int32_t kW = 1024, kH = 738;

struct Placed {
  TextureRegion region;
  int32_t x, y;
};

struct Scene {
  ISurface* surface = nullptr;
  TextureRegion felt;
  std::vector<Placed> sprites;  // tiles and panels, back to front
  std::vector<std::string> lines;

  // A texture of the given art.
  static TextureHandle MakeTexture(int32_t w, int32_t h, bench_art::Art art, uint32_t seed) {
    const TextureHandle t = CreateTexture(w, h, 0);
    Bitmap* b = LookupTexture(t);
    bench_art::FillArt(*b, art, seed);
    return t;
  }

  // The table cloth: opaque green with a little grain.
  static TextureHandle MakeFelt() {
    const TextureHandle t = CreateTexture(kW, kH, 0);
    Bitmap* b = LookupTexture(t);
    std::mt19937 rng(1);
    for (int32_t y = 0; y < kH; ++y)
      for (int32_t x = 0; x < kW; ++x) {
        const uint32_t grain = rng() % 12, shade = 40 + static_cast<uint32_t>(x + y) / 40;
        b->Row(y)[x] = MakeColor(255, 20 + grain, shade + grain + 40, 40 + grain);
      }
    return t;
  }

  // A translucent panel: soft edge, body of alpha 200.
  static TextureHandle MakePanel(int32_t w, int32_t h) {
    const TextureHandle t = MakeTexture(w, h, bench_art::Art::Sprite, 7);
    Bitmap* b = LookupTexture(t);
    for (int32_t y = 0; y < h; ++y)
      for (int32_t x = 0; x < w; ++x) {
        uint32_t& p = b->Row(y)[x];
        if ((p >> 24) == 255) p = (p & 0xFFFFFF) | 200u << 24;
      }
    return t;
  }

  // n tiles of one texture in a row (dx, dy apart) starting at (x, y).
  void Row(TextureHandle tile, int32_t w, int32_t h, int n, int32_t x, int32_t y, int32_t dx, int32_t dy) {
    for (int i = 0; i < n; ++i) sprites.push_back({TextureRegion{tile, 0, 0, w, h, 255}, x + i * dx, y + i * dy});
  }

  Scene() {
    platform::SelectBackend("headless");
    StartGraphics();
    static int window = 0;
    surface = GetSurface(CreateSurface(&window, kW, kH));
    felt = {MakeFelt(), 0, 0, kW, kH, 255};
    const TextureHandle own = MakeTexture(48, 64, bench_art::Art::Sprite, 2);
    const TextureHandle upright = MakeTexture(30, 42, bench_art::Art::Sprite, 3);
    const TextureHandle lying = MakeTexture(42, 30, bench_art::Art::Sprite, 4);
    const TextureHandle wall = MakeTexture(24, 34, bench_art::Art::Sprite, 5);
    const TextureHandle wallSide = MakeTexture(34, 24, bench_art::Art::Sprite, 6);
    // Hands: ours at the bottom, the others' backs.
    Row(own, 48, 64, 14, 176, 664, 48, 0);
    Row(upright, 30, 42, 14, 300, 8, 30, 0);
    Row(lying, 42, 30, 14, 10, 140, 0, 28);
    Row(lying, 42, 30, 14, 746, 140, 0, 28);
    // Walls: two layers of 17 stacks per side.
    for (int layer = 0; layer < 2; ++layer) {
      Row(wall, 24, 34, 17, 290, 120 - layer * 8, 24, 0);
      Row(wall, 24, 34, 17, 290, 560 - layer * 8, 24, 0);
      Row(wallSide, 34, 24, 17, 200, 170 - layer * 8, 0, 24);
      Row(wallSide, 34, 24, 17, 700, 170 - layer * 8, 0, 24);
    }
    // Discards: four ponds of 30 tiles in rows of 6.
    const int32_t ponds[4][2] = {{310, 180}, {510, 180}, {310, 370}, {510, 370}};
    for (const auto& p : ponds)
      for (int r = 0; r < 5; ++r) Row(upright, 30, 42, 6, p[0], p[1] + r * 36, 30, 0);
    // Melds and flowers: 400 tiles in all.
    for (int k = 0; k < 4; ++k) Row(upright, 30, 42, 16, 214 + (k % 2) * 250, k < 2 ? 60 : 608, 14, 0);
    for (int k = 0; k < 2; ++k) Row(upright, 30, 42, 6, 714, k ? 608 : 60, 14, 0);
    for (int k = 0; k < 2; ++k) Row(lying, 42, 30, 6, 60, 140 + k * 190, 0, 28);
    // Player panels and the chat panel, drawn over the table.
    const TextureHandle panel = MakePanel(200, 110);
    for (int k = 0; k < 4; ++k)
      sprites.push_back({TextureRegion{panel, 0, 0, 200, 110, 255}, k % 2 ? 814 : 10, k < 2 ? 10 : 548});
    const TextureHandle chat = MakePanel(224, 412);
    sprites.push_back({TextureRegion{chat, 0, 0, 224, 412, 255}, 796, 128});
    const char* sample = "东风碰！南家杠上开花，清一色自摸";
    for (int i = 0; i < 30; ++i) lines.push_back(std::to_string(i + 1) + ". " + sample);
  }

  void Draw() {
    surface->BeginScene(0);
    surface->DrawImage(nullptr, 0, 0, 0, 0, 0, 0, &felt);
    for (const Placed& p : sprites) surface->DrawImage(nullptr, p.x, p.y, 0, 0, 0, 0, &p.region);
    for (size_t i = 0; i < lines.size(); ++i)
      surface->DrawText(nullptr, 806, 138 + static_cast<int32_t>(i) * 13, 204, kTextOneLine, 0xFF103010, 0,
                        lines[i].c_str(), 0);
    surface->EndScene();
    surface->Present(nullptr, 0);
  }

  static Scene& Get() {
    static Scene scene;
    return scene;
  }
};

void BM_TableFullRedraw(benchmark::State& state) {
  Scene& scene = Scene::Get();
  scene.surface->InvalidateAll();
  scene.Draw();  // glyphs cached, like any frame after the first
  if (const char* shot = std::getenv("VM_BENCH_SHOT")) scene.surface->SaveScreenshot(shot, '#');
  for (auto _ : state) {
    scene.surface->InvalidateAll();
    scene.Draw();
  }
  state.counters["sprites"] = static_cast<double>(scene.sprites.size());  // 400 tiles and 5 panels
  state.counters["text_lines"] = static_cast<double>(scene.lines.size());
}
BENCHMARK(BM_TableFullRedraw)->Unit(benchmark::kMillisecond);

void BM_TableOneTileChanged(benchmark::State& state) {
  Scene& scene = Scene::Get();
  scene.surface->InvalidateAll();
  scene.Draw();
  const Placed& tile = scene.sprites[5];  // one tile of our hand
  for (auto _ : state) {
    scene.surface->Invalidate(tile.x, tile.y, tile.region.w, tile.region.h);
    scene.Draw();
  }
}
BENCHMARK(BM_TableOneTileChanged)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
