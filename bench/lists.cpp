// The list view and painted text. Goals: filling 2,000 rows of 4 columns at
// most 8 ms, at most 30 ms when one column shows an image; a refill after
// RemoveAllRows without allocations; drawing a 20-row window of 2,000 rows
// scrolled to the end at most 0.5 ms; an outlined text of 20 CJK characters
// in 200 x 20 redrawn in at most 150 us.
//
// Run with VM_DATA_DIR naming the data set (build/<kind>/bin).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "tools/ui_gallery/SceneHost.h"
#include "ui/controls/DataNames.h"
#include "ui/controls/ListItemContainer.h"
#include "ui/controls/uiBorderFontDraw.h"
#include "ui/controls/uiListView.h"
#include "ui/controls/uiScrollBar.h"

namespace {

constexpr int kRows = 2000;
constexpr int32_t kVisibleRows = 20;

class BenchListView : public uiListView {
 public:
  void OnRowClick(const char*) override {}
  void OnRowRightClick(const char*) override {}
};

// The texts of every cell, made once so the fill measures only the list.
struct Texts {
  std::vector<std::string> keys, names, levels, scores, notes;
  Texts() {
    for (int i = 0; i < kRows; ++i) {
      keys.push_back(std::to_string(100000 + i * 7));
      names.push_back("玩家" + std::to_string(i));
      levels.push_back("Lv " + std::to_string(i % 30));
      scores.push_back(std::to_string(i * 13));
      notes.push_back("东南西北");
    }
  }
};

struct Stage {
  SceneHost host;
  BenchListView* view = nullptr;
  bool ok = false;

  explicit Stage(bool images) {
    if (!host.Open(640, 480)) return;
    ListViewStyle style;
    style.ResLeft = style.ResMiddle = style.ResRight = kResListHead;
    style.ResHor = kResScrollBarH;
    style.ResVer = kResScrollBarV;
    style.CellColor = 0xFFFFFFFF;
    style.CyclicBkColors = {0xFF203020, 0xFF304030};
    style.HeadCols = images ? "name'Name'120,level'Level'80,score'Score'80,icon'Icon'40"
                            : "name'Name'120,level'Level'80,score'Score'80,note'Note'80";
    view = new BenchListView;
    view->SetStyle(&style);
    if (view->Create("bench", 10, 10, nullptr, 0) != 1 || !host.Root()->AddChild(view, 0, 0)) return;
    // The header and 20 rows, the hidden horizontal bar's pixel below.
    view->SetSize(420, 20 + kVisibleRows * ListItemContainer::kRowHeight + 1);
    ok = true;
  }
  void Fill(const Texts& t, bool images) {
    for (int i = 0; i < kRows; ++i) {
      const char* key = t.keys[static_cast<size_t>(i)].c_str();
      view->SetCell(key, {"name", t.names[static_cast<size_t>(i)].c_str(), "", 0});
      view->SetCell(key, {"level", t.levels[static_cast<size_t>(i)].c_str(), "", 0});
      view->SetCell(key, {"score", t.scores[static_cast<size_t>(i)].c_str(), "", 0});
      if (images)
        view->SetCell(key, {"icon", "", kResListIcons, i % 4});
      else
        view->SetCell(key, {"note", t.notes[static_cast<size_t>(i)].c_str(), "", 0});
    }
    view->GetList()->UpdateLayout();  // the one deferred layout of the fill
  }
};

// A refill of a list that was filled before (its pools warm).
void Refill(benchmark::State& state, bool images) {
  static const Texts texts;
  Stage stage(images);
  if (!stage.ok) return state.SkipWithError("no data set (VM_DATA_DIR)");
  stage.Fill(texts, images);
  long allocations = 0, fills = 0;
  for (auto _ : state) {
    state.PauseTiming();
    stage.view->RemoveAllRows();
    state.ResumeTiming();
    const long before = g_allocations.load(std::memory_order_relaxed);
    stage.Fill(texts, images);
    allocations += g_allocations.load(std::memory_order_relaxed) - before;
    ++fills;
  }
  state.counters["rows"] = stage.view->GetList()->GetRowCount();
  state.counters["allocs_per_fill"] = static_cast<double>(allocations) / static_cast<double>(fills ? fills : 1);
}

// The first fill of a new list: every row, cell and image item is made.
void FirstFill(benchmark::State& state, bool images) {
  static const Texts texts;
  for (auto _ : state) {
    state.PauseTiming();
    auto stage = std::make_unique<Stage>(images);
    if (!stage->ok) return state.SkipWithError("no data set (VM_DATA_DIR)");
    state.ResumeTiming();
    stage->Fill(texts, images);
    state.PauseTiming();
    stage.reset();
    state.ResumeTiming();
  }
}

void BM_ListRefill(benchmark::State& state) { Refill(state, false); }
void BM_ListRefillWithImages(benchmark::State& state) { Refill(state, true); }
void BM_ListFirstFill(benchmark::State& state) { FirstFill(state, false); }
void BM_ListFirstFillWithImages(benchmark::State& state) { FirstFill(state, true); }

// One draw of the list scrolled to its end: the rows it shows and its
// children (header items; image items with images).
void DrawAtEnd(benchmark::State& state, bool images) {
  static const Texts texts;
  Stage stage(images);
  if (!stage.ok) return state.SkipWithError("no data set (VM_DATA_DIR)");
  stage.Fill(texts, images);
  ListItemContainer* list = stage.view->GetList();
  uiScrollBar* bar = stage.view->GetVertScrollBar();
  bar->SetPos(bar->GetRange());
  list->ScrollTo(0, -bar->GetPos());
  stage.host.Render();
  for (auto _ : state) {
    list->OnDraw(list->GetWindowX(), list->GetWindowY(), list->GetWidth(), list->GetHeight());
    benchmark::ClobberMemory();
  }
  state.counters["first_shown"] = -list->GetScroll().y / list->GetRowHeight();
}

void BM_ListDrawAtEnd(benchmark::State& state) { DrawAtEnd(state, false); }
void BM_ListDrawAtEndWithImages(benchmark::State& state) { DrawAtEnd(state, true); }

// Eight outline passes and the text pass of 20 CJK characters, then the
// key pass, as every change of text or colour does.
void BM_OutlinedTextRedraw(benchmark::State& state) {
  SceneHost host;
  if (!host.Open(320, 240)) return state.SkipWithError("no window");
  auto* text = new uiBorderFontDraw;
  if (text->Create("outlined", 200, 20, nullptr, 0) != 1 || !host.Root()->AddChild(text, 10, 10))
    return state.SkipWithError("no control");
  text->SetColors(0xFFFFE080, 0xFF401000);
  text->SetText("东南西北中发白一二三四五六七八九万条筒风", uiBorderFontDraw::kDefaultFormat, 0, 0);
  for (auto _ : state) {
    text->Redraw();
    benchmark::ClobberMemory();
  }
}

}  // namespace

BENCHMARK(BM_ListRefill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListRefillWithImages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListFirstFill)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ListFirstFillWithImages)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ListDrawAtEnd)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListDrawAtEndWithImages)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OutlinedTextRedraw)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
