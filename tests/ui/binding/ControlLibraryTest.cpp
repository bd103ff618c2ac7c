// The facade over a headless window: loading and unloading sections, failed
// builds, events to the sink, commands, ownership by the GUI tree, pools.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/GraphicsApi.h"
#include "platform/Window.h"
#include "platform/WindowMessageCodes.h"
#include "tests/ui/binding/BindingFixture.h"
#include "ui/binding/BinderDump.h"
#include "ui/binding/BinderFactory.h"
#include "ui/binding/ControlLibrary.h"
#include "ui/binding/basic/TextCtrlBinding.h"
#include "ui/binding/game/GameControlLibrary.h"

using namespace binding_test;

namespace {

// A copy of one sink call. For control events a, b and c are the record's own; for child
// notifications a is the notify code, b is wparam and c stays 0; for other codes all three stay 0.
struct Event {
  intptr_t sender;
  uint32_t code;
  std::string keyword;
  int32_t a, b, c;
};

// Keeps what arrived, in order, and then lets a test react inside the call through `then`. Copies
// are needed because the hook may change the record or unload the section that sent it.
class RecordingSink : public UiEventSink {
 public:
  int OnEvent(intptr_t sender, uint32_t code, void* data, uint32_t size) override {
    // Each record is read as starting with its keyword. strnlen stops after 64 bytes, so a keyword
    // that fills its field without a terminator is not read past.
    Event e{sender, code, std::string(static_cast<const char*>(data), strnlen(static_cast<char*>(data), 64)), 0, 0,
            0};
    // The record is cast only when both code and size match its type; otherwise just the keyword
    // is kept.
    if (code == kUiEventControl && size == sizeof(UiControlEvent)) {
      auto* r = static_cast<UiControlEvent*>(data);
      e.a = r->a;
      e.b = r->b;
      e.c = r->c;
    } else if (code == kUiEventChildNotify && size == sizeof(UiChildNotify)) {
      auto* r = static_cast<UiChildNotify*>(data);
      e.a = r->code;
      e.b = r->wparam;
    }
    // Stored before `then` runs, so an event sent from inside the hook lands after the one that
    // caused it.
    events.push_back(e);
    // The hook gets the sender's record itself, not the copy, so a value it writes there can
    // travel back to the sender.
    if (then) then(code, data);
    return 0;
  }
  std::vector<Event> events;
  std::function<void(uint32_t, void*)> then;
};

// MAIN has a nested panel, a text control and the game's type, so one load covers three binder
// types. OTHER turns off Render on the root and Capture on its child, which makes leftovers from a
// reused record visible in the dump.
const char* kSection =
    "<GUI Key='MAIN' Caption='main'>"
    "<GUI Type='Gui' Keyword='KW_PANEL' Caption='panel' Size='300,200' Offset='10,10'>"
    "<GUI Type='Gui' Keyword='KW_CELL' Caption='cell' Size='40,40' Offset='5,5'/>"
    "<GUI Type='TextCtrl' Keyword='KW_LABEL' Caption='label' Text='hello' HorAlign='8' VerAlign='8'/>"
    "</GUI>"
    "<GUI Type='TestEx' Keyword='KW_TEST' Caption='test' Size='20,20' HorAlign='RR' Test='0'/>"
    "</GUI>"
    "<GUI Key='OTHER' Caption='other' Render='0'>"
    "<GUI Type='Gui' Keyword='KW_ONLY' Caption='only' Size='30,30' Capture='0'/>"
    "</GUI>";

class ControlLibraryTest : public WindowedBinding {
 protected:
  void SetUp() override {
    WindowedBinding::SetUp();
    file_ = Layout(kSection);
  }
  // Clicks at a window point through the shell's own routing.
  void Click(int32_t x, int32_t y) {
    // The headless cursor is set in screen coordinates, hence the client origin is added, while
    // the messages carry the plain window point. Both have to name the same spot for the shell's
    // hover state and its routing to agree.
    int32_t ox = 0, oy = 0;
    platform::GetClientOrigin(wnd_.GetHwnd(), &ox, &oy);
    platform::HeadlessSetCursor(ox + x, oy + y, wnd_.GetHwnd());
    shell_->UpdateMouseInside();
    for (uint32_t m : {platform::WM_MOUSEMOVE, platform::WM_LBUTTONDOWN, platform::WM_LBUTTONUP})
      shell_->HandleMessage(m, 0, platform::MakeMouseLparam(x, y));
  }
  std::string file_;
};

TEST_F(ControlLibraryTest, LoadsFindsAndDumpsASection) {
  ControlLibrary lib;
  ASSERT_EQ(1, lib.Load(file_.c_str(), "MAIN", host_));
  // Columns are depth, keyword, type, class, window rectangle, then the Render and Capture flags.
  // KW_CELL at 5,5 in a panel at 10,10 starts at 15,15 and, being 40 x 40, ends at 55,55. KW_TEST
  // is right-aligned: 800 - 20 = 780.
  EXPECT_EQ(
      "0 MAIN Gui GUI 0,0,800,600 1 1\n"
      "1 KW_PANEL Gui GUI 10,10,310,210 1 1\n"
      "2 KW_CELL Gui GUI 15,15,55,55 1 1\n"
      "2 KW_LABEL TextCtrl uiTextCtrl 280,198,310,210 1 1\n"
      "1 KW_TEST TestEx uiTestEx 780,0,800,20 1 1\n",
      DumpBinderTree(lib.GetRootBinder()));
  EXPECT_TRUE(lib.FindControl("KW_TEST")->IsKindOf(&uiTestEx::kRuntimeClass));
  EXPECT_EQ(0, static_cast<CfgTestEx*>(lib.GetRootBinder()->FindBinder("KW_TEST")->GetCfg())->Test);
  EXPECT_EQ(lib.FindControl("KW_CELL"), lib.FindControlFromRoot("KW_CELL"));
  // Lookup is case-sensitive, and an empty keyword finds nothing rather than the root.
  EXPECT_EQ(nullptr, lib.FindControl("kw_cell"));
  EXPECT_EQ(nullptr, lib.FindControl(""));
}

TEST_F(ControlLibraryTest, TextControlDefaultsAndItsFontGoesWithIt) {
  ControlLibrary lib;
  ASSERT_EQ(1, lib.Load(file_.c_str(), "MAIN", host_));
  auto* label = dynamic_cast<TextCtrlBinder*>(lib.FindControl("KW_LABEL"));
  ASSERT_NE(nullptr, label);
  // The handle is copied out because the label must not be touched after Unload; the last check
  // then asks for the height of a released font, which is 0.
  const FontHandle font = label->GetOwnFont();
  ASSERT_NE(0u, font);
  EXPECT_EQ(12, GetFontHeight(font));
  EXPECT_EQ(font, label->GetFont());
  EXPECT_EQ(0xFFFFFFFFu, label->GetTextColor());
  EXPECT_EQ(-1, label->GetHorLayout());
  EXPECT_EQ(0, label->GetVerLayout());
  EXPECT_EQ(512, label->GetLineLimit());
  EXPECT_EQ(1, label->GetAutoSize());
  EXPECT_STREQ("hello", label->GetText());
  lib.Unload();
  EXPECT_EQ(0, GetFontHeight(font));
}

TEST_F(ControlLibraryTest, RepeatedLoadsGiveIdenticalSectionsAndFlatPools) {
  ControlLibrary lib;
  ASSERT_EQ(1, lib.Load(file_.c_str(), "MAIN", host_));
  // Taken before the next Load, which replaces the section this dump describes.
  const std::string mainDump = DumpBinderTree(lib.GetRootBinder());
  ASSERT_EQ(1, lib.Load(file_.c_str(), "OTHER", host_));
  const std::string otherDump = DumpBinderTree(lib.GetRootBinder());
  EXPECT_EQ("0 OTHER Gui GUI 0,0,800,600 0 1\n1 KW_ONLY Gui GUI 0,0,30,30 1 0\n", otherDump);
  // The baseline is taken once both sections have been built, with OTHER loaded. The final
  // comparison loads OTHER again first, so equal free and in-use counts mean that the hundred
  // reloads added no records.
  const auto pools = std::make_pair(PoolCounts(kGuiTypeGui), PoolCounts(kGuiTypeTextCtrl));
  for (int i = 0; i < 100; ++i) {
    const bool main = i % 2 == 0;
    ASSERT_EQ(1, lib.Load(file_.c_str(), main ? "MAIN" : "OTHER", host_));
    // A reused record starts clean: nothing of the other section shows.
    ASSERT_EQ(main ? mainDump : otherDump, DumpBinderTree(lib.GetRootBinder())) << i;
    // Ticks come only every tenth round, so most reloads follow each other with no deferred
    // deletes run in between.
    if (i % 10 == 0) Frame();
  }
  ASSERT_EQ(1, lib.Load(file_.c_str(), "OTHER", host_));
  EXPECT_EQ(pools, std::make_pair(PoolCounts(kGuiTypeGui), PoolCounts(kGuiTypeTextCtrl)));
  EXPECT_EQ(1, lib.Unload());
  Frame();
  EXPECT_EQ(0, host_->GetChildCount());
  EXPECT_EQ(0u, PoolCounts(kGuiTypeGui).second);
}

TEST_F(ControlLibraryTest, AFailedBuildLeavesNothingBehind) {
  // THREE fails last, after ONE with its child and TWO have been built, so the failed load has
  // finished siblings to undo.
  const std::string path = Layout(
      "<GUI Key='S' Caption='s'>"
      "<GUI Type='Gui' Keyword='ONE' Caption='one'><GUI Type='TextCtrl' Caption='t'/></GUI>"
      "<GUI Type='TextCtrl' Keyword='TWO' Caption='two'/>"
      "<GUI Type='StyleCtrl' Keyword='THREE' Caption='three'><GUI Type='Gui' Caption='never'/></GUI>"
      "</GUI>",
      "Failing.xml");
  ControlLibrary lib;
  // A good section is loaded first to show that a failing Load does not fall back to it.
  ASSERT_EQ(1, lib.Load(file_.c_str(), "MAIN", host_));
  EXPECT_EQ(0, lib.Load(path.c_str(), "S", host_));
  EXPECT_TRUE(log_.Has("[BINDER_LOG][THREE,StyleCtrl,three,] CreateSelf Failed ! "));
  EXPECT_TRUE(log_.Has("Gui => 创建UI失败, 无法关联动画资源."));
  EXPECT_EQ(nullptr, lib.GetRootBinder());
  EXPECT_EQ(nullptr, lib.FindControl("KW_PANEL"));  // the earlier section is gone too
  Frame();
  EXPECT_EQ(0, host_->GetChildCount());
  for (int32_t type : {kGuiTypeGui, kGuiTypeStyleCtrl, kGuiTypeTextCtrl})
    EXPECT_EQ(0u, PoolCounts(type).second) << type;
  // A section whose key is missing answers 0 the same way.
  EXPECT_EQ(0, lib.Load(file_.c_str(), "NONE", host_));
  // With no section loaded there is nothing to take a sink or to lay out, and both calls answer 0.
  EXPECT_EQ(0, lib.SetEventSink(nullptr));
  EXPECT_EQ(0, lib.Layout());
}

TEST_F(ControlLibraryTest, ChildNotificationsAndControlEventsReachTheSink) {
  GameControlLibrary lib;
  RecordingSink sink;
  ASSERT_EQ(1, lib.Load(file_.c_str(), "MAIN", host_));
  EXPECT_EQ(1, lib.SetEventSink(&sink));
  // The id needs more than 32 bits, so a sender cut to 32 bits on its way to the sink would fail
  // the comparison below.
  EXPECT_EQ(1, lib.SetEventSinkId(0x7FFF00001234));
  Click(20, 20);  // on KW_CELL: its notifications go to KW_PANEL's binder
  ASSERT_FALSE(sink.events.empty());
  for (const Event& e : sink.events) {
    EXPECT_EQ(kUiEventChildNotify, e.code);
    EXPECT_EQ("KW_CELL", e.keyword);
    EXPECT_EQ(0x7FFF00001234, e.sender);
  }
  // The press and release both fall on KW_CELL, so the last notification of the sequence is the
  // completed click.
  EXPECT_EQ(kNotifyLButton, static_cast<uint32_t>(sink.events.back().a));
  EXPECT_EQ(kMouseClick, sink.events.back().b);

  // Event 12: the sink's d comes back; a nested event has its own record.
  GuiBinder* panel = lib.GetRootBinder()->FindBinder("KW_PANEL");
  GuiBinder* cell = lib.GetRootBinder()->FindBinder("KW_CELL");
  sink.events.clear();
  sink.then = [&](uint32_t code, void* data) {
    auto* r = static_cast<UiControlEvent*>(data);
    if (code != kUiEventControl) return;
    // Only the outer event has a == 1; the nested one is sent with 2, which ends the recursion.
    // The inner call turns 5 into 50 and returns before the outer d is multiplied, so 3 still
    // becomes 30. A record shared by both calls would mix the two values.
    if (r->a == 1) {
      int32_t inner = 5;
      cell->SendEvent(2, 0, 0, &inner);
      EXPECT_EQ(50, inner);
    }
    r->d *= 10;
  };
  int32_t d = 3;
  EXPECT_EQ(0, panel->SendEvent(1, 2, 3, &d));
  EXPECT_EQ(30, d);
  ASSERT_EQ(2u, sink.events.size());
  EXPECT_EQ("KW_PANEL", sink.events[0].keyword);
  EXPECT_EQ("KW_CELL", sink.events[1].keyword);
  // From here on events are only recorded.
  sink.then = nullptr;
  panel->SendKeywordEvent();
  EXPECT_EQ(kUiEventKeyword, sink.events.back().code);

  lib.SetEventSink(nullptr);
  // Without a sink nobody writes to the record, and d must come back as it went in.
  d = 4;
  panel->SendEvent(1, 0, 0, &d);
  EXPECT_EQ(4, d);
}

TEST_F(ControlLibraryTest, EventKeywordsAreCutWithoutSplittingACharacter) {
  // At most 63 bytes are kept, plus the terminator. With 62 letters and a two-byte character, a
  // cut at 63 would leave half the character, so it is dropped whole and 62 remain; with 61
  // letters the total is exactly 63 and the character stays.
  const std::pair<std::string, std::string> cases[] = {
      {std::string(70, 'k'), std::string(63, 'k')},
      {std::string(63, 'k'), std::string(63, 'k')},
      {std::string(62, 'k') + "\xB0\xA1", std::string(62, 'k')},
      {std::string(61, 'k') + "\xB0\xA1", std::string(61, 'k') + "\xB0\xA1"},
  };
  for (const auto& [keyword, expected] : cases) {
    UiKeywordEvent e;
    // Filled with non-zero bytes so that a missing terminator shows up as extra x's instead of
    // being hidden by zeroed memory.
    std::memset(e.Keyword, 'x', sizeof e.Keyword);
    CopyEventKeyword(e.Keyword, keyword.c_str());
    EXPECT_EQ(expected, std::string(e.Keyword)) << keyword.size();
  }
}

TEST_F(ControlLibraryTest, ASinkMayUnloadTheSectionInsideAClick) {
  ControlLibrary lib;
  RecordingSink sink;
  ASSERT_EQ(1, lib.Load(file_.c_str(), "MAIN", host_));
  lib.SetEventSink(&sink);
  // Unload runs while KW_CELL's notification is still being delivered, so the code that called the
  // sink returns into a section that has just been unloaded.
  sink.then = [&](uint32_t code, void* data) {
    if (code == kUiEventChildNotify && static_cast<UiChildNotify*>(data)->code == static_cast<int32_t>(kNotifyLButton))
      lib.Unload();
  };
  Click(20, 20);
  // The binder tree is gone at once; the host's child count is checked only after frames have run
  // the deferred deletes.
  EXPECT_EQ(nullptr, lib.GetRootBinder());
  Frame();
  Frame();
  EXPECT_EQ(0, host_->GetChildCount());
  Click(20, 20);  // nothing is left to answer
}

// Controls leave the section in three ways in turn: deleted outright, detached and kept, and
// queued by the host. After each the facade must have forgotten them, or it would reach or delete
// them a second time.
TEST_F(ControlLibraryTest, AHostThatDestroysTheSectionFirst) {
  {
    ControlLibrary lib;
    ASSERT_EQ(1, lib.Load(file_.c_str(), "MAIN", host_));
    // The host deletes a control of the section, then the whole section.
    delete lib.FindControl("KW_CELL");
    EXPECT_EQ(nullptr, lib.FindControl("KW_CELL"));
    EXPECT_EQ(1, lib.Layout());
    // A control its host takes out and keeps is the host's from then on.
    GUI* kept = lib.GetRootBinder()->FindControl("KW_LABEL");
    // After this the test owns the label and deletes it itself at the end of the block.
    kept->Detach(0);
    EXPECT_EQ(nullptr, lib.FindControl("KW_LABEL"));
    // The section queued for deletion by its host, then unloaded before the
    // queue runs: deleted once, by the queue.
    host_->RemoveChild(lib.GetRootBinder()->GetControl(), 1);
    EXPECT_EQ(nullptr, lib.GetRootBinder());
    EXPECT_EQ(1, lib.Unload());
    // The Gui records are already back in the pool here, before the frame that runs the delete
    // queue.
    EXPECT_EQ(0u, PoolCounts(kGuiTypeGui).second);
    Frame();
    delete kept;
  }
  // And a facade that outlives the window it loaded into.
  auto* lib = new ControlLibrary;
  // On the heap so that its destructor can be run after the window is destroyed, when the host and
  // the section no longer exist.
  ASSERT_EQ(1, lib->Load(file_.c_str(), "MAIN", host_));
  wnd_.Destroy();
  EXPECT_EQ(nullptr, lib->GetRootBinder());
  delete lib;
}

TEST_F(ControlLibraryTest, NoWindowRoleStaysOnAGivenBackSubtree) {
  ControlLibrary lib;
  ASSERT_EQ(1, lib.Load(file_.c_str(), "MAIN", host_));
  GUI* root = lib.GetRootBinder()->GetControl();
  GUI* cell = lib.FindControl("KW_CELL");
  GUI* panel = lib.FindControl("KW_PANEL");
  platform::HeadlessSetCursor(0, 0, nullptr);
  Click(20, 20);
  platform::HeadlessSetCursor(0, 0, nullptr);
  // A press without a release, so the shell still holds a left-pressed control when the section is
  // unloaded.
  shell_->HandleMessage(platform::WM_LBUTTONDOWN, 0, platform::MakeMouseLparam(20, 20));
  cell->SetShellRole(kRoleFocus);
  panel->SetShellRole(kRoleModal);
  cell->SetShellRole(kRoleHook);
  auto inSection = [&](GUI* g) { return g && (g == root || g->IsDescendantOf(root)); };
  // Shows that the setup took effect; without it the checks after Unload could pass simply because
  // no role was ever set.
  EXPECT_TRUE(inSection(shell_->GetRole(kRoleFocus)));
  lib.Unload();
  // Checked before the next Frame, so the shell's pointers must be cleared by Unload itself and
  // not by a later tick.
  for (int32_t role = 0; role < kShellRoleCount; ++role) EXPECT_FALSE(inSection(shell_->GetRole(role))) << role;
  EXPECT_FALSE(inSection(shell_->GetLeftPressed()));
  EXPECT_FALSE(inSection(shell_->GetHovered()));
  EXPECT_FALSE(inSection(shell_->GetHoverTarget()));
  Frame();
}

TEST_F(ControlLibraryTest, TwoFacadesWriteTheBannerOnce) {
  // Makes the count independent of tests that loaded a section earlier in the same process.
  ResetControlLibraryBanner();
  ControlLibrary first;
  auto* second = CreateGameControlLibrary();
  ASSERT_NE(nullptr, second);
  // The second facade gets a host of its own, so both sections are loaded at the same time. The
  // first facade then loads again, which must not repeat the banner either.
  GUI* other = new GUI;
  other->Create("other", 100, 100, nullptr, 0);
  shell_->AddChild(other, 0, 0);
  ASSERT_EQ(1, first.Load(file_.c_str(), "MAIN", host_));
  ASSERT_EQ(1, second->Load(file_.c_str(), "OTHER", other));
  ASSERT_EQ(1, first.Load(file_.c_str(), "OTHER", host_));
  const std::string text = log_.Text();
  size_t count = 0;
  for (size_t at = text.find("LCCVersion: 1.05.0311.0"); at != std::string::npos;
       at = text.find("LCCVersion: 1.05.0311.0", at + 1))
    ++count;
  EXPECT_EQ(1u, count);
  EXPECT_TRUE(log_.Has("==控件库版本===================="));
  EXPECT_TRUE(log_.Has("LCCProVersion: 1.04.1114.01"));
  delete second;
  EXPECT_NE(nullptr, GetCfgFactory());  // the first facade still holds it
}

TEST_F(ControlLibraryTest, BuiltInCommands) {
  ControlLibrary lib;
  char empty[64] = {};
  char x[64] = "x";
  char cell[64] = "KW_CELL";
  char none[64] = "KW_NONE";
  char full[64];
  std::memset(full, 'K', sizeof full);  // no terminator within its 64 bytes
  struct Case {
    uint32_t code;
    void* record;
    int32_t size;
    int loaded, empty;  // expected answers
  };
  // Code 10 takes only an empty keyword; 15 and 17 also take a name that exists. The size bounds
  // the read: KW_CELL is 7 bytes, so size 7 matches without a terminator, while size 6 gives
  // KW_CEL, which names no control. Sizes of 0 or less, a null record and other codes answer -1.
  const Case cases[] = {
      {9, empty, 64, -1, -1},   {10, empty, 64, 0, -1},  {10, empty, 1, 0, -1},    {10, empty, 0, -1, -1},
      {10, x, 64, -1, -1},      {10, nullptr, 64, -1, -1}, {15, empty, 64, 0, -1}, {15, cell, 64, 0, -1},
      {15, cell, 7, 0, -1},     {15, cell, 6, -1, -1},   {15, none, 64, -1, -1},   {15, nullptr, 64, -1, -1},
      {15, cell, 0, -1, -1},    {15, cell, -5, -1, -1},  {15, full, 64, -1, -1},   {17, cell, 64, 0, -1},
      {17, empty, 64, 0, -1},   {11, empty, 64, -1, -1}, {400, empty, 64, -1, -1},
  };
  // Has to run before Load: with no section even the commands that are valid later answer -1.
  for (const Case& c : cases) EXPECT_EQ(c.empty, lib.Command(c.code, c.record, c.size)) << c.code;
  ASSERT_EQ(1, lib.Load(file_.c_str(), "MAIN", host_));
  for (const Case& c : cases)
    EXPECT_EQ(c.loaded, lib.Command(c.code, c.record, c.size)) << c.code << " size " << c.size;
}

}  // namespace
