// The chat view's costs (goals: appending one line to a view at its 500-line
// cap and redrawing its visible part <= 1 ms; appending 500 lines with two
// emotion pictures each <= 50 ms; memory flat once the cap is reached).
// Memory is reported as the document's held bytes and the process's resident
// size before and after the timed appends.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/DataFolder.h"
#include "bench/HeadlessWindow.h"
#include "engine/gui/GuiShell.h"
#include "framework/browser/EmotionImages.h"
#include "framework/browser/RichTextView.h"
#include "ui/controls/DataNames.h"
#include "ui/controls/uiRichView.h"

namespace {

long ResidentKb() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// A chat line as the framework writes one: name, text, two pictures.
std::string ChatLine(int i) {
  const std::string& folder = EmotionImages::Get().Folder();
  char text[96];
  std::snprintf(text, sizeof text, "玩家%d: 这把牌打得好 ", i % 100);
  return std::string(text) + "<img src='" + folder + "\\0" + std::to_string(i % 10) +
         ".gif' width=20 height=20 /> 再来 <img src='" + folder + "\\0" + std::to_string((i + 3) % 10) +
         ".gif' width=20 height=20 />";
}

// A window with one chat view of 400 x 300.
struct Stage : HeadlessWindow {
  uiRichView* chat = nullptr;

  Stage() : HeadlessWindow("chat", 480, 360) {
    EmotionImages::Get().SetFolder(BenchDataFolder() + "/" + kEmotionFolder);
    chat = new uiRichView;
    chat->SetTemplate("");
    chat->Create("chat", 400, 300, nullptr, 0);
    wnd.GetShell()->AddChild(chat, 20, 20);
    wnd.GetShell()->Render();
  }
  void Append(int i) {
    chat->AppendLineBreak();
    chat->AppendText(ChatLine(i).c_str(), 0xFF000000u | static_cast<uint32_t>(i * 2654435761u >> 8));
    chat->ScrollToEnd();
  }
  size_t HeldBytes() const {
    size_t bytes = 0;
    for (const auto& line : static_cast<RichTextView*>(chat->View())->Document().Lines()) bytes += line.bytes;
    return bytes;
  }
};

void BM_AppendLineAtCapAndRedraw(benchmark::State& state) {
  Stage stage;
  for (int i = 0; i < 600; ++i) stage.Append(i);
  stage.wnd.GetShell()->Render();
  const size_t heldBefore = stage.HeldBytes();
  const long residentBefore = ResidentKb();
  int i = 600;
  for (auto _ : state) {
    stage.Append(i++);
    stage.wnd.GetShell()->Render();
  }
  state.counters["lines"] = static_cast<double>(static_cast<RichTextView*>(stage.chat->View())->Document().Lines().size());
  state.counters["held_bytes_before"] = static_cast<double>(heldBefore);
  state.counters["held_bytes_after"] = static_cast<double>(stage.HeldBytes());
  state.counters["rss_kb_before"] = static_cast<double>(residentBefore);
  state.counters["rss_kb_after"] = static_cast<double>(ResidentKb());
}

void BM_Append500LinesTwoPictures(benchmark::State& state) {
  Stage stage;
  for (auto _ : state) {
    state.PauseTiming();
    stage.chat->View()->ResetBlank("");
    state.ResumeTiming();
    for (int i = 0; i < 500; ++i) stage.Append(i);
  }
  state.counters["lines"] = static_cast<double>(static_cast<RichTextView*>(stage.chat->View())->Document().Lines().size());
}

}  // namespace

BENCHMARK(BM_AppendLineAtCapAndRedraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Append500LinesTwoPictures)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
