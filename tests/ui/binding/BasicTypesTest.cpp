// The button, push button, title bar, effect and tooltip types built from
// layout files: their attributes, events and the tooltip's hover delay.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Window.h"
#include "platform/WindowMessageCodes.h"
#include "tests/ui/binding/BindingFixture.h"
#include "ui/binding/ControlLibrary.h"
#include "ui/binding/basic/ButtonBinding.h"
#include "ui/binding/basic/TitleBarBinding.h"
#include "ui/binding/effect/GuiExBinding.h"
#include "ui/binding/effect/TipBinding.h"
#include "engine/gui/uiTextCtrl.h"

using namespace binding_test;

namespace {

// Records what the library reports, for the tests to check afterwards. Each event's code goes into
// codes, and the two payloads the tests look at are also unpacked. OnEvent returns 0 for every
// event.
struct Sink : UiEventSink {
  int OnEvent(intptr_t, uint32_t code, void* data, uint32_t size) override {
    codes.push_back(code);
    // The payload is an untyped pointer, so it is read only when both the code and the exact size
    // match. An event of another size still leaves its code in codes.
    if (code == kUiEventChildNotify && size == sizeof(UiChildNotify))
      notes.push_back(static_cast<UiChildNotify*>(data)->code);
    if (code == kUiEventTitleMaximize && size == 4) maximized.push_back(*static_cast<int32_t*>(data));
    return 0;
  }
  std::vector<uint32_t> codes;
  std::vector<int32_t> notes, maximized;
};

// Loads a string of controls as section S under the host window and drives them with mouse
// messages through the shell, so that hit testing and event routing run as they do for a real
// window.
class BasicTypes : public WindowedBinding {
 protected:
  void SetUp() override {
    WindowedBinding::SetUp();
    // Four frames of 40 x 20. Controls loaded with Size='0,0' take their size from this image.
    ASSERT_TRUE(AddSolidImage("test.face", 40, 20, 0xFF3060A0, 4));
  }
  // Returns 0 when loading fails, and then no sink is set. The sink is attached after the load, so
  // on a fixture's first Load nothing raised while the controls are built reaches sink_.
  int Load(const std::string& controls) {
    const std::string path = Layout("<GUI Key='S' Caption='s'>" + controls + "</GUI>");
    if (!lib_.Load(path.c_str(), "S", host_)) return 0;
    lib_.SetEventSink(&sink_);
    return 1;
  }
  // Takes client coordinates. The headless cursor is moved first, in screen coordinates, so that
  // code asking for the cursor position agrees with the position packed into the message.
  void Mouse(uint32_t message, int32_t x, int32_t y) {
    int32_t ox = 0, oy = 0;
    platform::GetClientOrigin(wnd_.GetHwnd(), &ox, &oy);
    platform::HeadlessSetCursor(ox + x, oy + y, wnd_.GetHwnd());
    if (message == platform::WM_MOUSEMOVE) shell_->UpdateMouseInside();
    shell_->HandleMessage(message, 0, platform::MakeMouseLparam(x, y));
  }
  // The move comes first so that the control is already hovered when the press arrives.
  void Click(int32_t x, int32_t y) {
    Mouse(platform::WM_MOUSEMOVE, x, y);
    Mouse(platform::WM_LBUTTONDOWN, x, y);
    Mouse(platform::WM_LBUTTONUP, x, y);
  }

  ControlLibrary lib_;
  Sink sink_;
};

TEST_F(BasicTypes, ButtonsAndPushButtons) {
  ASSERT_EQ(1, Load("<GUI Type='Button' Keyword='B' Caption='b' Res='test.face' Size='0,0' Offset='10,10'"
                    " HandCursor='1'/>"
                    "<GUI Type='Button' Keyword='PLAIN' Caption='p' Res='test.face' Size='0,0' Offset='10,40'/>"
                    "<GUI Type='PushButton' Keyword='R1' Caption='r1' Res='test.face' Radio='3' Check='1' Size='0,0'"
                    " Offset='100,0'/>"
                    "<GUI Type='PushButton' Keyword='R2' Caption='r2' Res='test.face' Radio='3' Check='1' Size='0,0'"
                    " Offset='100,30'/>"
                    "<GUI Type='PushButton' Keyword='CB' Caption='cb' Res='test.face' Check='1' Size='0,0'"
                    " Offset='100,60'/>"))
      << log_.Text();
  GUI* button = lib_.FindControlFromRoot("B");
  ASSERT_TRUE(button->IsKindOf(&uiButton::kRuntimeClass));
  // Size='0,0' leaves the button at its image's size.
  EXPECT_EQ((GuiPoint{40, 20}), button->GetSize());
  EXPECT_NE(nullptr, button->GetCursor());
  EXPECT_EQ(nullptr, lib_.FindControl("PLAIN")->GetCursor());
  // R1 and R2 share radio group 3 and both ask for Check='1'. The later one wins and unchecks R1,
  // while CB, with no Radio, keeps its own check.
  EXPECT_EQ(0, static_cast<uiPushButton*>(lib_.FindControl("R1"))->GetChecked());
  EXPECT_EQ(1, static_cast<uiPushButton*>(lib_.FindControl("R2"))->GetChecked());
  EXPECT_EQ(1, static_cast<uiPushButton*>(lib_.FindControl("CB"))->GetChecked());
  EXPECT_EQ(0, static_cast<uiPushButton*>(lib_.FindControl("CB"))->IsRadio());
  // B covers x 10 to 50 and y 10 to 30, so (15, 15) falls inside it.
  Click(15, 15);
  EXPECT_NE(sink_.notes.end(), std::find(sink_.notes.begin(), sink_.notes.end(), int32_t{kNotifyClick}));
  // A property name the type does not know still returns 1.
  EXPECT_EQ(1, lib_.GetRootBinder()->FindBinder("B")->GetCfg()->SetTypeProperty("NoSuch", "1"));
}

// A text's LineLimit is a width in pixels (a speech bubble's is its widest
// line, which the table adds margins to): read within the layout range.
TEST_F(BasicTypes, ATextsLineLimitStaysWithinTheLayoutRange) {
  constexpr int32_t kL = 1 << 24;
  const struct {
    const char* text;
    // The rows take each limit itself, one step past it and the int32 extreme: 16777216 is kept,
    // and 16777217 comes back as 16777216.
    int32_t value;
  } rows[] = {{"96", 96}, {"16777216", kL}, {"16777217", kL}, {"2147483647", kL}, {"-16777216", -kL},
              {"-16777217", -kL}, {"-2147483648", -kL}};
  for (const auto& row : rows) {
    ASSERT_EQ(1, Load(std::string("<GUI Type='TextCtrl' Keyword='K_TEXT' Caption='t' Text='a phrase' LineLimit='") +
                      row.text + "'/>"));
    auto* text = static_cast<uiTextCtrl*>(lib_.FindControl("K_TEXT"));
    ASSERT_NE(nullptr, text);
    EXPECT_EQ(row.value, text->GetLineLimit()) << row.text;
    lib_.Unload();
  }
}

TEST_F(BasicTypes, TitleBarReportsOnlyWithToShell) {
  ASSERT_EQ(1, Load("<GUI Type='TitleBar' Keyword='T1' Caption='t1' Size='100,20'/>"
                    "<GUI Type='TitleBar' Keyword='T0' Caption='t0' Size='100,20' Offset='0,100' ToShell='0'/>"));
  Mouse(platform::WM_MOUSEMOVE, 10, 10);
  Mouse(platform::WM_LBUTTONDOWN, 10, 10);
  Mouse(platform::WM_LBUTTONUP, 10, 10);
  // One press and release over T1, which has no ToShell attribute, reports exactly one drag.
  EXPECT_EQ(1, std::count(sink_.codes.begin(), sink_.codes.end(), kUiEventTitleDrag));
  Mouse(platform::WM_LBUTTONDBLCLK, 10, 10);
  Mouse(platform::WM_LBUTTONUP, 10, 10);
  EXPECT_EQ((std::vector<int32_t>{1}), sink_.maximized);
  // Drops T1's codes so that the counts below cover only T0, which lies at y 100 to 120.
  sink_.codes.clear();
  Mouse(platform::WM_MOUSEMOVE, 10, 110);
  Mouse(platform::WM_LBUTTONDOWN, 10, 110);
  Mouse(platform::WM_LBUTTONUP, 10, 110);
  Mouse(platform::WM_LBUTTONDBLCLK, 10, 110);
  Mouse(platform::WM_LBUTTONUP, 10, 110);
  EXPECT_EQ(0, std::count(sink_.codes.begin(), sink_.codes.end(), kUiEventTitleDrag));
  EXPECT_EQ(0, std::count(sink_.codes.begin(), sink_.codes.end(), kUiEventTitleMaximize));
  // Without a sink the bar is not fully bound and reports nothing.
  lib_.SetEventSink(nullptr);
  static_cast<TitleBarBinder*>(lib_.FindControl("T1"))->OnTitleDrag();
  // Codes from the clicks on T0 may still be in the list, so it need not be empty. A drag reported
  // by the call above would be the last entry.
  EXPECT_TRUE(sink_.codes.empty() || sink_.codes.back() != kUiEventTitleDrag);
}

// Render alone decides the starting visibility. Move, Fade and the frame counts are only read and
// start no effect.
TEST_F(BasicTypes, EffectControlStartsAsRenderSaysWithoutAnEffect) {
  ASSERT_EQ(1, Load("<GUI Type='GuiEx' Keyword='HIDDEN' Caption='h' Size='30,30' Render='0' Move='1' Fade='1'"
                    " EndPoint='5,-6' FadeInFrame='4' FadeOutFrame='3' RangType='2'/>"
                    "<GUI Type='GuiEx' Keyword='SHOWN' Caption='s' Size='30,30' Render='1'/>"));
  auto* hidden = static_cast<GUIEx*>(lib_.FindControl("HIDDEN"));
  auto* shown = static_cast<GUIEx*>(lib_.FindControl("SHOWN"));
  EXPECT_EQ(0, hidden->IsVisible());
  EXPECT_EQ(0, hidden->IsEffectRunning());
  EXPECT_EQ((GuiPoint{5, -6}), hidden->GetEndPoint());
  EXPECT_EQ(1, shown->IsVisible());
  EXPECT_EQ(0, shown->IsEffectRunning());
}

class Tooltip : public BasicTypes {
 protected:
  void SetUp() override {
    BasicTypes::SetUp();
    platform::InjectTickCount(&tick_);
  }
  void TearDown() override {
    // The platform holds a pointer to tick_, a member of this fixture, so it is taken back before
    // the fixture is destroyed.
    platform::InjectTickCount(nullptr);
    BasicTypes::TearDown();
  }
  // The start is 256 ticks before the wrap: adding 499 gives 243 and one more gives 244, so only
  // an unsigned difference yields the 500 elapsed.
  std::atomic<uint32_t> tick_{0xFFFFFF00u};  // the delay runs across the wrap
};

TEST_F(Tooltip, ShowsAfterTheDelayAcrossTheTickWrapAndHidesOnLeave) {
  ASSERT_EQ(1, Load("<GUI Type='Gui' Keyword='HOT' Caption='hot' Size='50,50' Offset='100,100' TipKey='KW_TIP'"
                    " TipText='hello tip'/>"
                    "<GUI Type='Gui' Keyword='COLD' Caption='cold' Size='50,50' Offset='300,100' TipKey=''/>"
                    "<GUI Type='Tip' Keyword='KW_TIP' Caption='tip' Render='0' ElapseTime='500' Size='80,20'"
                    " HorAlign='LEFT' VerAlign='BOTTOM' Offset='2,3'>"
                    "<GUI Type='TextCtrl' Keyword='KW_TIP_TEXT' Caption='tip text' Size='0,0'/></GUI>"));
  GUI* tip = lib_.FindControl("KW_TIP");
  auto* text = static_cast<uiTextCtrl*>(lib_.FindControl("KW_TIP_TEXT"));
  Mouse(platform::WM_MOUSEMOVE, 110, 110);
  tick_ += 499;  // one short of the delay, past the wrap
  Frame();
  EXPECT_EQ(0, tip->IsVisible());
  // The text is already set while the tip is still hidden.
  EXPECT_STREQ("hello tip", text->GetText());
  // Exactly 500 elapsed is enough, as the delay is inclusive.
  tick_ += 1;
  Frame();
  EXPECT_EQ(1, tip->IsVisible());
  // x is 100 + 2, and y is 100 + 50 + 3.
  EXPECT_EQ((GuiPoint{102, 153}), tip->GetWindowPos());  // below the hovered control
  Mouse(platform::WM_MOUSEMOVE, 500, 500);
  // No frame runs in between: the leaving move itself hides the tip.
  EXPECT_EQ(0, tip->IsVisible());
  // Leaving before the delay shows nothing; an empty TipKey never does.
  Mouse(platform::WM_MOUSEMOVE, 110, 110);
  tick_ += 100;
  Frame();
  Mouse(platform::WM_MOUSEMOVE, 500, 500);
  // The total since entering is now 1100, past the delay, so the tip would show if leaving had not
  // cancelled the wait.
  tick_ += 1000;
  Frame();
  EXPECT_EQ(0, tip->IsVisible());
  Mouse(platform::WM_MOUSEMOVE, 310, 110);
  tick_ += 1000;
  Frame();
  EXPECT_EQ(0, tip->IsVisible());
  lib_.Unload();
}

// The child has the expected keyword but is a plain Gui, so it is not accepted as the text child.
// SetText then returns 0, and the tip still appears.
TEST_F(Tooltip, ATipWithoutItsTextChildShowsNoText) {
  ASSERT_EQ(1, Load("<GUI Type='Gui' Keyword='HOT' Caption='hot' Size='50,50' TipKey='KW_TIP' TipText='x'/>"
                    "<GUI Type='Tip' Keyword='KW_TIP' Caption='tip' Render='0' ElapseTime='0' Size='80,20'>"
                    "<GUI Type='Gui' Keyword='KW_TIP_TEXT' Caption='not a label' Size='1,1'/></GUI>"));
  auto* tip = static_cast<TipBinder*>(lib_.FindControl("KW_TIP"));
  EXPECT_EQ(nullptr, tip->GetTextChild());
  EXPECT_EQ(0, tip->SetText("x"));
  Mouse(platform::WM_MOUSEMOVE, 10, 10);
  // With ElapseTime='0' a single frame shows the tip without the clock moving.
  Frame();
  EXPECT_EQ(1, tip->IsVisible());
}

}  // namespace
