// Chat floods.
//
// BM_ChatLineUiCost: what a chat line costs the UI thread with the web engine
// against our own view, in one run (goal: at most 3 times). A chat view of
// 400 x 300 in a headless window takes floods of 200 lines (two emotion
// pictures and a colour of one of four players each) as the room's chat
// writes them, then the frame that follows - which sends them to the engine,
// or draws them with our own view - then at least 20 frames, 10 ms apart,
// until the engine has drawn them. The cost of a line: the UI thread's CPU
// time for the writes and that frame (engine_us_per_line, own_us_per_line,
// ratio); what the later frames cost the UI thread per line (the engine's
// pixels copied and drawn) is given apart (engine_after_us_per_line,
// own_after_us_per_line). Our own view is measured in a child process that
// never starts the engine.
//
// What a flood costs the program and its web processes in memory while it
// plays is bench_client_flood's.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/DataFolder.h"
#include "bench/HeadlessWindow.h"
#include "engine/EngineStartup.h"
#include "engine/gui/GuiShell.h"
#include "framework/browser/EmotionImages.h"
#include "framework/browser/RichTextView.h"
#include "platform/MainContextPump.h"
#include "ui/controls/DataNames.h"
#include "ui/controls/uiRichView.h"

namespace {

constexpr int kFlood = 200;
constexpr int kFloods = 25;
constexpr int kSettleFrames = 20;

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// A line as a player's chat comes: a name, text and two pictures.
std::string ChatLine(int i) {
  const std::string& folder = EmotionImages::Get().Folder();
  return "玩家" + std::to_string(i % 4) + "说:这把牌打得好 " + std::to_string(i) + " <img src='" + folder + "\\0" +
         std::to_string(i % 10) + ".gif' width=20 height=20 /> 再来 <img src='" + folder + "\\0" +
         std::to_string((i + 3) % 10) + ".gif' width=20 height=20 />";
}

// UI thread seconds per line over kFloods floods of kFlood lines: the writes
// and their frame, and the frames after.
struct LineCost {
  double written = 0;
  double after = 0;
};

LineCost SecondsPerLine() {
  HeadlessWindow window("chat", 480, 360);
  SetBaseDir(BenchDataFolder().c_str());
  EmotionImages::Get().SetFolder(ResolvePath(kEmotionFolder));
  auto* chat = new uiRichView;
  chat->SetTemplate("");
  chat->Create("chat", 400, 300, nullptr, 0);
  window.wnd.GetShell()->AddChild(chat, 20, 20);
  auto* view = static_cast<RichTextView*>(chat->View());
  const Color32 colours[] = {0xFFFFFFFFu, 0xFFF7EB82u, 0xFF80E080u, 0xFFFFA060u};
  auto frame = [&] {
    platform::RunFrameWork();
    window.wnd.GetShell()->TickTree(0.016f);
    window.wnd.GetShell()->Render();
  };
  // The frames that follow a flood, 10 ms apart: at least kSettleFrames
  // for either view, and with the engine as many more as it takes to give
  // no new picture for that many frames (it has drawn what it was sent).
  auto settle = [&] {
    for (int frames = 0, quiet = 0; frames < kSettleFrames || quiet < kSettleFrames; ++frames) {
      const uint64_t before = view->Page() ? view->Page()->FrameCount() : 0;
      if (!platform::WaitMainContext(10)) usleep(10000);
      frame();
      quiet = view->Page() && view->Page()->FrameCount() != before ? 0 : quiet + 1;
    }
  };
  int line = 0;
  for (int i = 0; i < 500; ++i, ++line) {  // the view at its cap first
    chat->AppendLineBreak();
    chat->AppendText(ChatLine(line).c_str(), colours[line % 4]);
  }
  chat->ScrollToEnd();
  frame();
  settle();
  LineCost cost;
  for (int f = 0; f < kFloods; ++f) {
    const double begin = ThreadCpuSeconds();
    for (int i = 0; i < kFlood; ++i, ++line) {
      chat->AppendLineBreak();
      chat->AppendText(ChatLine(line).c_str(), colours[line % 4]);
      chat->ScrollToEnd();
    }
    frame();
    const double written = ThreadCpuSeconds();
    settle();
    cost.written += written - begin;
    cost.after += ThreadCpuSeconds() - written;
  }
  cost.written /= kFloods * kFlood;
  cost.after /= kFloods * kFlood;
  return cost;
}

// The same in a child process that never starts the engine.
LineCost OwnViewSecondsPerLine() {
  int pipeEnds[2];
  LineCost cost;
  if (pipe(pipeEnds) != 0) return cost;
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    setenv("VM_WEB_ENGINE", "own", 1);
    const LineCost own = SecondsPerLine();
    const ssize_t written = write(pipeEnds[1], &own, sizeof own);
    _exit(written == sizeof own ? 0 : 1);
  }
  close(pipeEnds[1]);
  if (read(pipeEnds[0], &cost, sizeof cost) != sizeof cost) cost = LineCost{};
  close(pipeEnds[0]);
  waitpid(child, nullptr, 0);
  return cost;
}

void BM_ChatLineUiCost(benchmark::State& state) {
  for (auto _ : state) {
    // The child first: this process has not started the engine yet.
    const LineCost own = OwnViewSecondsPerLine();
    setenv("VM_WEB_ENGINE", "wpe", 1);
    const LineCost engine = SecondsPerLine();
    if (own.written <= 0) return state.SkipWithError("our own view was not measured");
    state.counters["engine_us_per_line"] = engine.written * 1e6;
    state.counters["own_us_per_line"] = own.written * 1e6;
    state.counters["ratio"] = engine.written / own.written;
    state.counters["engine_after_us_per_line"] = engine.after * 1e6;
    state.counters["own_after_us_per_line"] = own.after * 1e6;
  }
}
BENCHMARK(BM_ChatLineUiCost)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
