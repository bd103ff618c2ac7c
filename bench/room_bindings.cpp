// A section with one control of each room, card and text type (list view,
// menu, scroll bar, edit, blog editor, form view with crop and form, item
// view and panel, emotion picker, player face, message box, buffer,
// zoom-back image, card hand, cards list, web views, painted texts, moving
// text) under a headless window with the data set loaded: loading it (goal:
// at most 10 ms), unloading it, and a resize of the menu, which lays the
// whole section out again (goal: at most 1 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/gui/GUI.h"
#include "tests/support/TempDir.h"
#include "tools/ui_gallery/SceneHost.h"
#include "ui/binding/ControlLibrary.h"

namespace {

const char kSection[] =
    "<Layout><GUI Key='ROOM' Type='Gui' Caption='room' Size='1024,738'>"
    "<GUI Type='ScrollBar' Key='SB' Caption='sb' Res='Framework.ScrollBarV' Size='16,200'/>"
    "<GUI Type='ListView' Key='LV' Caption='lv' Size='300,160' Offset='640,420' "
    "HeadCols=\"id'Id'60,name'Name'120,score'Score'80\"/>"
    "<GUI Type='MenuCtrl' Key='MENU' Caption='menu' Res='Framework.Panel' ItemBackRes='Framework.MenuHighlight' "
    "Size='0,0' Offset='640,600'/>"
    "<GUI Type='Gui' Key='BELOW_MENU' Caption='bm' Size='40,10' Ref='MENU' VerAlign='BT'/>"
    "<GUI Type='EditCtrl' Key='ED' Caption='ed' Size='300,16' Offset='320,660' Text='hello' FocusActive='1'/>"
    "<GUI Type='BlogEdit' Key='BLOG' Caption='blog' Size='578,190' Offset='0,540' Render='0'/>"
    "<GUI Type='FormView' Key='FV' Caption='fv' Size='200,150' Offset='20,0'>"
    "<GUI Type='Crop' Key='KW_FORM_VIEW_CROP' Caption='c' Size='180,130'>"
    "<GUI Type='Form' Key='KW_FORM_VIEW_FORM' Caption='f' Size='400,300'/></GUI>"
    "<GUI Type='ScrollBar' Key='KW_FORM_VIEW_SCROLL_BAR_V' Caption='v' Res='Framework.ScrollBarV' Size='16,130'/>"
    "</GUI>"
    "<GUI Type='PropView' Key='PV' Caption='pv' Size='200,40' Offset='240,0' CaseCnt='2'>"
    "<GUI Type='PropCase' Key='KW_PROP_CASE_0' Caption='c0' Size='30,30'/>"
    "<GUI Type='PropCase' Key='KW_PROP_CASE_1' Caption='c1' Size='30,30' Offset='40,0'/>"
    "<GUI Type='Button' Key='KW_PROP_VIEW_BTN_NEXT' Caption='n' Res='Framework.Button' Size='30,20' Offset='80,0'/>"
    "</GUI>"
    "<GUI Type='PropPanel' Key='PP' Caption='pp' Size='200,100' Offset='460,0'/>"
    "<GUI Type='Emotion' Key='EM' Caption='em' Size='300,200' Offset='0,220' ItemRes='Framework.EmotionStrip' "
    "ItemBackRes='Framework.EmotionCell' SelectRes='Framework.EmotionSelect'/>"
    "<GUI Type='PlayerFace' Key='PF' Caption='pf' Size='80,80' Offset='320,220' ElapseTime='500'>"
    "<GUI Type='ZoomBack' Key='KW_PF_FACE' Caption='z' Size='60,60'/></GUI>"
    "<GUI Type='MessageBox' Key='MB' Caption='mb' Size='200,100' Offset='420,220' OutTime='5'>"
    "<GUI Type='Button' Key='KW_MESSAGE_BOX_OK' Caption='ok' Res='Framework.Button' Size='40,20'/></GUI>"
    "<GUI Type='Buffer' Key='BUF' Caption='buf' DisX='4' UnfixPos='1'>"
    "<GUI Type='Gui' Key='B0' Caption='b0' Size='20,10' UnfixPos='1'/>"
    "<GUI Type='Gui' Key='B1' Caption='b1' Size='20,10' UnfixPos='1'/></GUI>"
    "<GUI Type='PlayCard' Key='PC' Caption='pc' Size='300,100' Offset='0,440' FlyMode='3,,7'/>"
    "<GUI Type='CardsList' Key='CL' Caption='cl' Size='300,200' Offset='320,440' Res='Cards.CardsListHint'/>"
    "<GUI Type='HtmlView' Key='HV' Caption='hv' Size='200,100' Offset='640,0' URL='about:blank'/>"
    "<GUI Type='RichView' Key='RV' Caption='rv' Size='200,100' Offset='640,120'/>"
    "<GUI Type='AngleFont' Key='AF' Caption='af' Size='20,80' Offset='640,240' Text='东风'/>"
    "<GUI Type='BorderFont' Key='BF' Caption='bf' Size='100,20' Offset='680,240' Text='边框'/>"
    "<GUI Type='MovingText' Key='MT' Caption='mt' Size='300,100' Offset='640,300'/>"
    "</GUI></Layout>";

struct Stage {
  SceneHost host;
  ControlLibrary lib;
  testing_support::TempDir dir;  // the section's folder, removed with the stage
  std::string path;
  bool ok = false;
  Stage() {
    path = dir.Write("Room.xml", kSection);
    ok = !dir.Path().empty() && host.Open(1024, 738);
    // Warm the resources and the pools once.
    ok = ok && lib.Load(path.c_str(), "ROOM", host.Root()) == 1;
    lib.Unload();
    host.RunFrame();
  }
  ~Stage() {
    lib.Unload();
    host.Close();
  }
};

Stage& TheStage() {
  static Stage stage;
  return stage;
}

void BM_LoadRoomSection(benchmark::State& state) {
  Stage& s = TheStage();
  if (!s.ok) {
    state.SkipWithError("stage not built");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(s.lib.Load(s.path.c_str(), "ROOM", s.host.Root()));
    state.PauseTiming();
    s.lib.Unload();
    s.host.RunFrame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadRoomSection)->Unit(benchmark::kMillisecond);

void BM_UnloadRoomSection(benchmark::State& state) {
  Stage& s = TheStage();
  if (!s.ok) {
    state.SkipWithError("stage not built");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    s.lib.Load(s.path.c_str(), "ROOM", s.host.Root());
    state.ResumeTiming();
    s.lib.Unload();
    s.host.RunFrame();
  }
}
BENCHMARK(BM_UnloadRoomSection)->Unit(benchmark::kMillisecond);

// One resize of the menu (its width alternates), each reported and
// followed by a layout of the whole section.
void BM_MenuResizeRelayout(benchmark::State& state) {
  Stage& s = TheStage();
  GUI* menu = s.ok && s.lib.Load(s.path.c_str(), "ROOM", s.host.Root()) == 1 ? s.lib.FindControl("MENU") : nullptr;
  if (!menu) {
    state.SkipWithError("no menu");
    return;
  }
  int32_t width = 91;
  for (auto _ : state) {
    width = width == 91 ? 120 : 91;
    benchmark::DoNotOptimize(menu->SetSize(width, 44));
  }
  s.lib.Unload();
  s.host.RunFrame();
}
BENCHMARK(BM_MenuResizeRelayout)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
