// One typed character in an edit field holding 254 characters, handled and
// drawn (goal: at most 60 us). Iterations alternate between typing a
// character and erasing it with Backspace, each followed by a draw of the
// window, so the field holds 254 or 255 characters and every iteration is
// one character handled and drawn. Measuring the caret and the selection
// reuses the font's character widths: glyphs_rendered counts the glyphs the
// font rendered during the timed loop (0 expected once the text was drawn).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/HeadlessWindow.h"
#include "engine/graphics/GraphicsApi.h"
#include "engine/graphics/XFont.h"
#include "engine/gui/EditModel.h"
#include "engine/gui/GuiShell.h"
#include "platform/WindowMessageCodes.h"
#include "ui/controls/uiEditCtrl.h"

namespace {

size_t RenderedGlyphs(FontHandle font) {
  const XFont* object = LookupFont(font);
  return object ? object->CachedGlyphCount() : 0;
}

struct Stage : HeadlessWindow {
  uiEditCtrl* edit = nullptr;

  Stage() : HeadlessWindow("edit", 640, 120) {
    edit = new uiEditCtrl;
    edit->Create("edit", 600, 16, nullptr, 0);
    wnd.GetShell()->AddChild(edit, 10, 10);
    std::string text;
    for (int i = 0; i < 127; ++i) text += i % 2 ? "牌a" : "胡b";
    edit->SetText(text.c_str(), 0, 0);
    edit->SetShellRole(kRoleFocus);
    wnd.GetShell()->Render();
  }
  void Type(uintptr_t code) {
    wnd.GetShell()->HandleMessage(platform::WM_CHAR, code, 1);
    wnd.GetShell()->Render();
  }
};

void BM_TypeCharacter(benchmark::State& state) {
  Stage stage;
  stage.edit->SetCaret(127, 0);  // typing in the middle moves the text after it
  stage.edit->Model().ClearSelection();
  stage.Type('x');
  stage.Type(8);
  const size_t glyphsBefore = RenderedGlyphs(stage.edit->Model().GetFont());
  bool typed = false;
  for (auto _ : state) {
    stage.Type(typed ? 8 : 'x');
    typed = !typed;
  }
  if (typed) stage.Type(8);
  const size_t glyphsAfter = RenderedGlyphs(stage.edit->Model().GetFont());
  if (stage.edit->GetLength() != 254) state.SkipWithError("the field did not keep 254 characters");
  state.counters["glyphs_rendered"] = static_cast<double>(glyphsAfter - glyphsBefore);
}
BENCHMARK(BM_TypeCharacter)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
