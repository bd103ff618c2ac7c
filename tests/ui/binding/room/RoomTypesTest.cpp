// The room's control types built from layout files: the scroll bar's
// defaults and reports, the form's and the emotion picker's line limits,
// the message box's countdown, the item slots' paging and reports, the
// buffer's flow, the form view's scroll ranges, the zoom-back image and the
// picker's window-message hook.
#include <gtest/gtest.h>

#include <string>

#include "engine/graphics/GraphicsApi.h"
#include "engine/graphics/ImageCodecs.h"
#include "engine/gui/uiTextCtrl.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/binding/room/RoomBindingFixture.h"
#include "ui/binding/room/BoxBinding.h"
#include "ui/binding/room/FaceBinding.h"
#include "ui/binding/room/FormBinding.h"
#include "ui/binding/room/PropBinding.h"
#include "ui/binding/room/ScrollBarBinding.h"
#include "ui/controls/DataNames.h"
#include "ui/controls/ZoomBackUI.h"
#include "ui/controls/uiButton.h"
#include "ui/controls/uiFormView.h"
#include "ui/controls/uiPushButton.h"

using room_binding_test::Event;
using room_binding_test::RoomBinding;

namespace {

// Builds the markup of one control. The key also serves as the caption, and the attributes go in
// exactly as given, so callers write them as name='value' pairs in single quotes. Without children
// the element closes itself: type Gui, key C0 and "Size='20,10'" give <GUI Type='Gui' Key='C0'
// Caption='C0' Size='20,10'/>. With children they are placed inside, which lets calls nest to any
// depth.
std::string Element(const std::string& type, const std::string& key, const std::string& attributes,
                    const std::string& children = "") {
  std::string e = "<GUI Type='" + type + "' Key='" + key + "' Caption='" + key + "' " + attributes;
  return children.empty() ? e + "/>" : e + ">" + children + "</GUI>";
}

// Used as the message of failing checks: one line per event with its code, keyword and first two
// numbers. The fields c and d are left out, so a difference in those does not show here.
std::string Describe(const std::vector<Event>& events) {
  std::string out;
  for (const Event& e : events)
    out += std::to_string(e.code) + " " + e.keyword + " " + std::to_string(e.a) + " " + std::to_string(e.b) + "\n";
  return out;
}

// A fixture with its own name and nothing added. LoadWithSink sets the recording sink after the
// section is built, so what a test's first load sends is not in the record; what the test does
// afterwards is.
class RoomTypes : public RoomBinding {};

// Only Size is given, so every value checked here is a default. Without Res there is no image
// strip to cut parts from, hence the null thumb and button.
TEST_F(RoomTypes, ScrollBarWithoutAttributesIsAVerticalBarWithoutParts) {
  ASSERT_EQ(1, LoadWithSink(Element("ScrollBar", "B", "Size='16,100'")));
  auto* bar = Bound<ScrollBarBinder>("B");
  ASSERT_NE(nullptr, bar);
  EXPECT_EQ(1, bar->IsVertical());
  EXPECT_EQ(100, bar->GetRange());
  EXPECT_EQ(10, bar->GetPageStep());
  EXPECT_EQ(1, bar->GetLineStep());
  EXPECT_EQ(nullptr, bar->GetThumb());
  EXPECT_EQ(nullptr, bar->GetForwardButton());
}

TEST_F(RoomTypes, ScrollBarFromItsStripReportsItsMovesAsChildNotifications) {
  // H covers x 0 to 150 and V starts at x 200, so the bars do not overlap and each click below
  // reaches one bar only. V leaves out Vertical, ScrollLine and ScrollPage and so shows the
  // defaults beside H's own values.
  const std::string bars =
      Element("ScrollBar", "H", std::string("Res='") + kResScrollBarH + "' Vertical='0' ScrollLine='7' ScrollPage='30' Size='150,16'") +
      Element("ScrollBar", "V", std::string("Res='") + kResScrollBarV + "' Offset='200,0' Size='16,150'");
  ASSERT_EQ(1, LoadWithSink(Element("Gui", "P", "Size='300,200'", bars)));
  auto* h = Bound<ScrollBarBinder>("H");
  auto* v = Bound<ScrollBarBinder>("V");
  ASSERT_NE(nullptr, h);
  ASSERT_NE(nullptr, v);
  EXPECT_EQ(0, h->IsVertical());
  EXPECT_EQ(1, v->IsVertical());
  EXPECT_EQ(7, h->GetLineStep());
  EXPECT_EQ(30, h->GetPageStep());
  ASSERT_NE(nullptr, h->GetForwardButton());
  ASSERT_NE(nullptr, v->GetForwardButton());

  // Two pixels in from the corner is inside the button. The order of this loop, H and then V, is
  // the order the reports are checked in.
  for (uiButton* forward : {h->GetForwardButton(), v->GetForwardButton()}) {
    const GuiPoint p = forward->GetWindowPos();
    host.Click(p.x + 2, p.y + 2);
    host.RunFrame();
  }
  std::vector<Event> reports;
  // The sink keeps other child notifications as well, so only the two scroll codes are picked out
  // before counting. The casts match the signed field that Event stores the code in.
  for (const Event& e : sink_.Of(kUiEventChildNotify))
    if (e.a == static_cast<int32_t>(kNotifyScrollH) || e.a == static_cast<int32_t>(kNotifyScrollV)) reports.push_back(e);
  ASSERT_EQ(2u, reports.size()) << Describe(sink_.events);
  EXPECT_EQ("H", reports[0].keyword);
  EXPECT_EQ(static_cast<int32_t>(kNotifyScrollH), reports[0].a);
  // The second number is the bar's new position: one line step from 0, which is 7 for H by its
  // ScrollLine and 1 for V by default.
  EXPECT_EQ(7, reports[0].b);
  EXPECT_EQ("V", reports[1].keyword);
  EXPECT_EQ(static_cast<int32_t>(kNotifyScrollV), reports[1].a);
  EXPECT_EQ(1, reports[1].b);
}

TEST_F(RoomTypes, FormAndEmotionLineLimitsBelowOneBecomeOneWithALogLine) {
  struct Case {
    // A null text means the attribute is absent, which gives the defaults: 4 for the form and 15
    // for the emotion picker. The form's limit is unsigned, so "-3" has to come out as 1 and not
    // as a huge count.
    const char* lineLimit;
    uint32_t form;
    int32_t emotion;
    bool logged;
  } cases[] = {
      {nullptr, 4, 15, false}, {"2", 2, 2, false}, {"1", 1, 1, false}, {"0", 1, 1, true}, {"-3", 1, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lineLimit ? c.lineLimit : "(none)");
    // The capture is made inside the loop and before the load, because the line it looks for is
    // written while the controls are built.
    testing_support::LogCapture log;
    const std::string attribute = c.lineLimit ? std::string("LineLimit='") + c.lineLimit + "'" : "";
    ASSERT_EQ(1, LoadWithSink(Element("Form", "F", attribute) + Element("Emotion", "E", attribute)));
    auto* form = Bound<FormBinder>("F");
    auto* emotion = Bound<EmotionBinder>("E");
    ASSERT_NE(nullptr, form);
    ASSERT_NE(nullptr, emotion);
    EXPECT_EQ(c.form, form->GetLineLimit());
    EXPECT_EQ(c.emotion, emotion->GetLineLimit());
    const std::string text = log.Text();
    // The log line carries the control's key, so the form and the picker must each write their
    // own. A limit of 1 is already valid and must write none.
    EXPECT_EQ(c.logged, text.find("[BINDER_LOG][F] LineLimit") != std::string::npos) << text;
    EXPECT_EQ(c.logged, text.find("[BINDER_LOG][E] LineLimit") != std::string::npos) << text;
    lib_.Unload();
  }
}

TEST_F(RoomTypes, FormWithoutAttributesFlowsFourItemsALineFiftyApart) {
  ASSERT_EQ(1, LoadWithSink(Element("Form", "F", "Size='300,200'")));
  auto* form = Bound<FormBinder>("F");
  ASSERT_NE(nullptr, form);
  EXPECT_EQ(50, form->GetDisX());
  EXPECT_EQ(50, form->GetDisY());
  EXPECT_EQ(0, form->IsVertical());
  // Five items are one more than a line holds. The spacing runs from start to start, not from edge
  // to edge: items 20 wide stand at 0, 50, 100 and 150, and the fifth wraps to x 0, y 50. A gap of
  // 50 between edges would put the fourth at 210.
  for (int i = 0; i < 5; ++i) {
    auto* item = new GUI;
    ASSERT_EQ(1, item->Create("item", 20, 20, nullptr, 0));
    ASSERT_EQ(1, form->AddItem(item));
  }
  EXPECT_EQ(150, form->GetItem(3)->GetX());
  EXPECT_EQ(0, form->GetItem(4)->GetX());
  EXPECT_EQ(50, form->GetItem(4)->GetY());
}

TEST_F(RoomTypes, MessageBoxCountsDownFromLoadingAndTakesItsParts) {
  // The box finds its parts by these fixed keys. No cancel button is among them, so that getter
  // must give null.
  const std::string parts = Element("Button", "KW_MESSAGE_BOX_OK", std::string("Res='") + kResButton + "'") +
                            Element("TextCtrl", "KW_MESSAGE_BOX_OUTTEXT", "Size='40,20'");
  ASSERT_EQ(1, LoadWithSink(Element("MessageBox", "M", "Size='200,100' OutTime='3' ReverseCenter='1'", parts)));
  auto* box = Bound<MessageBoxBinder>("M");
  ASSERT_NE(nullptr, box);
  EXPECT_EQ(1, box->GetReverseCenter());
  EXPECT_EQ(lib_.FindControl("KW_MESSAGE_BOX_OK"), box->GetOkButton());
  EXPECT_EQ(lib_.FindControl("KW_MESSAGE_BOX_OUTTEXT"), box->GetCountdownText());
  EXPECT_EQ(nullptr, box->GetCancelButton());

  // Whole seconds are counted: the box closes within the fourth second.
  host.AdvanceTick(3900);
  host.RunFrame();
  EXPECT_TRUE(box->IsVisible());
  EXPECT_TRUE(sink_.Of(kUiEventChildNotify).empty());
  // The total is now 4100 ms, which is 4 whole seconds and past OutTime's 3; at 3900 ms the count
  // was still 3.
  host.AdvanceTick(200);
  host.RunFrame();
  EXPECT_FALSE(box->IsVisible());
  const auto reports = sink_.Of(kUiEventChildNotify);
  // The record was empty just before the last advance, so this single report comes from the
  // closing itself. It carries the box's own key, not that of a part.
  ASSERT_EQ(1u, reports.size());
  EXPECT_EQ("M", reports[0].keyword);
  EXPECT_EQ(static_cast<int32_t>(kNotifyAutoClose), reports[0].a);
  EXPECT_EQ(0, reports[0].b);
}

TEST_F(RoomTypes, PropViewPagesWithoutReportsAndReportsACaseClick) {
  const std::string button = std::string("Res='") + kResButton + "' Size='40,20'";
  std::string children = Element("Button", "KW_PROP_VIEW_BTN_PREV", button + " Offset='0,0'") +
                          Element("Button", "KW_PROP_VIEW_BTN_NEXT", button + " Offset='0,60'");
  // Case keys are numbered from 0. The cases stand at x 100 and 140, clear of the two buttons,
  // which take up x 0 to 40.
  for (int j = 0; j < 2; ++j)
    children += Element("PropCase", "KW_PROP_CASE_" + std::to_string(j),
                        "Size='30,30' Offset='" + std::to_string(100 + 40 * j) + ",0'");
  ASSERT_EQ(1, LoadWithSink(Element("PropView", "PV", "Size='300,100' CaseCnt='2'", children)));
  auto* view = Bound<PropViewBinder>("PV");
  ASSERT_NE(nullptr, view);
  EXPECT_EQ(2, view->GetCaseCount());
  ASSERT_NE(nullptr, view->GetCase(1));
  // With CaseCnt 2 the valid indexes are 0 and 1; one past the end gives null.
  EXPECT_EQ(nullptr, view->GetCase(2));
  // Three items over two cases leave one out of sight, so there is a position to page to. With two
  // items the next button would have nowhere to go.
  view->SetItems({{1, 1}, {2, 1}, {3, 1}});

  const GuiPoint next = lib_.FindControl("KW_PROP_VIEW_BTN_NEXT")->GetWindowPos();
  host.Click(next.x + 2, next.y + 2);
  host.RunFrame();
  EXPECT_EQ(1, view->GetPosition());
  const GuiPoint prev = lib_.FindControl("KW_PROP_VIEW_BTN_PREV")->GetWindowPos();
  host.Click(prev.x + 2, prev.y + 2);
  host.RunFrame();
  EXPECT_EQ(0, view->GetPosition());
  // The page clicks themselves are not reported (their hover and press
  // notifications are, as for any bound child).
  for (const Event& e : sink_.Of(kUiEventChildNotify))
    EXPECT_NE(static_cast<int32_t>(kNotifyClick), e.a) << Describe(sink_.events);

  // Read after paging back, with the view at position 0 again.
  const GuiPoint c = view->GetCase(0)->GetWindowPos();
  host.Click(c.x + 5, c.y + 5);
  host.RunFrame();
  bool clicked = false;
  // Other notifications may stand in the record too, so this looks for one that matches in key,
  // code and item action instead of checking a count.
  for (const Event& e : sink_.Of(kUiEventChildNotify))
    if (e.keyword == "KW_PROP_CASE_0" && e.a == static_cast<int32_t>(kNotifyFormItem) &&
        e.b == static_cast<int32_t>(kItemClick))
      clicked = true;
  EXPECT_TRUE(clicked) << Describe(sink_.events);
}

TEST_F(RoomTypes, PropViewCaseCountKeepsTheLowByte) {
  struct Case {
    const char* text;
    int count;
  } cases[] = {{"255", 255}, {"256", 0}, {"260", 4}, {"1", 1}};
  // 260 is 0x104, whose low byte is 4, and 256 is 0x100, which leaves 0. No case children are
  // given, so the count comes from the attribute alone.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_EQ(1, LoadWithSink(Element("PropView", "PV", std::string("CaseCnt='") + c.text + "'")));
    EXPECT_EQ(c.count, Bound<PropViewBinder>("PV")->GetCaseCount());
    lib_.Unload();
  }
}

TEST_F(RoomTypes, HidingABufferChildClosesTheGapAtTheNextLayout) {
  std::string children;
  for (int i = 0; i < 3; ++i) children += Element("Gui", "C" + std::to_string(i), "Size='20,10' UnfixPos='1'");
  ASSERT_EQ(1, LoadWithSink(Element("Buffer", "BUF", "DisX='5' UnfixPos='1'", children)));
  GUI* third = lib_.FindControl("C2");
  ASSERT_NE(nullptr, third);
  // In a buffer DisX is the gap between edges: children 20 wide with 5 between them start at 0, 25
  // and 50, and the buffer ends at 50 + 20 = 70.
  EXPECT_EQ(50, third->GetX());
  EXPECT_EQ(70, lib_.FindControl("BUF")->GetWidth());
  lib_.FindControl("C1")->Show(0);
  // The new places are read only after this layout. The hidden child then takes up neither its
  // width nor its gap: the third moves to 20 + 5 = 25 and the buffer shrinks to 45.
  lib_.Layout();
  EXPECT_EQ(25, third->GetX());
  EXPECT_EQ(45, lib_.FindControl("BUF")->GetWidth());
}

TEST_F(RoomTypes, ABuffersExtremeSpacingIsKeptWithinTheLayoutRange) {
  constexpr int32_t kL = 1 << 24;
  std::string children;
  for (int i = 0; i < 3; ++i) children += Element("Gui", "C" + std::to_string(i), "Size='20,10' UnfixPos='1'");
  // The spacing is the largest int32, so adding a child's width of 20 to it unlimited would
  // overflow. Limited to 2^24, the second child's place, the third's and the buffer's width all
  // stop at that same bound.
  ASSERT_EQ(1, LoadWithSink(Element("Buffer", "BUF", "DisX='2147483647' UnfixPos='1'", children)));
  EXPECT_EQ(kL, lib_.FindControl("C1")->GetX());
  EXPECT_EQ(kL, lib_.FindControl("C2")->GetX());
  GUI* buffer = lib_.FindControl("BUF");
  EXPECT_EQ(kL, buffer->GetWidth());
  // The right edge is left plus width; had that sum wrapped, it would lie left of the left edge.
  EXPECT_GT(buffer->GetWindowRect().right, buffer->GetWindowRect().left);
}

TEST_F(RoomTypes, FormViewHasItsScrollRangesRightAfterLoading) {
  const std::string form = Element("Form", "KW_FORM_VIEW_FORM", "Size='400,300'");
  const std::string children = Element("Crop", "KW_FORM_VIEW_CROP", "Size='150,100'", form) +
                               Element("ScrollBar", "KW_FORM_VIEW_SCROLL_BAR_H", "Vertical='0'") +
                               Element("ScrollBar", "KW_FORM_VIEW_SCROLL_BAR_V", "");
  ASSERT_EQ(1, LoadWithSink(Element("FormView", "FV", "Size='170,120'", children)));
  auto* view = Bound<FormViewBinder>("FV");
  ASSERT_NE(nullptr, view);
  ASSERT_NE(nullptr, view->GetForm());
  ASSERT_NE(nullptr, view->GetCrop());
  ASSERT_NE(nullptr, view->GetHScrollBar());
  // Each range is the form's size less the crop's, not less the view's: 400 - 150 = 250 across and
  // 300 - 100 = 200 down. The view's 170 by 120 would give 230 and 180. No Layout call comes
  // first, so loading alone must set them.
  EXPECT_EQ(250, view->GetHScrollBar()->GetRange());
  EXPECT_EQ(200, view->GetVScrollBar()->GetRange());
}

TEST_F(RoomTypes, ZoomBackShowsItsImageAtTheGivenSizeOrItsOwn) {
  // The test writes its own 48 by 32 image, with unequal sides so that a swapped width and height
  // would show. Once it is saved the texture can go, as the control reads the file.
  const TextureHandle t = CreateTexture(48, 32, 0xFF2040C0);
  const std::string file = dir_.Path() + "/face.png";
  ASSERT_EQ(1, SaveTexture(t, file.c_str(), kImagePNG, 0));
  DestroyTexture(t);
  // Without Size the image keeps its own size and so does the control,
  // unless the layout stretches it to its end anchor.
  struct Case {
    std::string attributes;
    int32_t imageW, imageH, w, h;
  } cases[] = {
      {"ResPath='" + file + "' Size='60,60'", 60, 60, 60, 60},
      {"ResPath='" + file + "' UnfixPos='1'", 48, 32, 48, 32},
      {"ResPath='" + dir_.Path() + "/missing.png' Size='20,20'", 0, 0, 20, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attributes);
    ASSERT_EQ(1, LoadWithSink(Element("ZoomBack", "Z", c.attributes)));
    auto* zoom = Bound<ZoomBackBinder>("Z");
    ASSERT_NE(nullptr, zoom);
    // Zero stands for no texture, as with the missing file. That case still loads, and its control
    // keeps the Size it was given.
    const uint32_t texture = zoom->GetTexture();
    EXPECT_EQ(c.imageW, texture ? GetTextureWidth(texture, 1) : 0);
    EXPECT_EQ(c.imageH, texture ? GetTextureHeight(texture) : 0);
    EXPECT_EQ(c.w, zoom->GetWidth());
    EXPECT_EQ(c.h, zoom->GetHeight());
    lib_.Unload();
  }
}

TEST_F(RoomTypes, PlayerFaceReadsItsDelayAsANumberAndTakesItsParts) {
  // Both texts mean the same delay: 0x1F4 is 256 + 240 + 4 = 500.
  for (const char* delay : {"0x1F4", "500"}) {
    SCOPED_TRACE(delay);
    const std::string parts = Element("Gui", "KW_PF_INFO", "Size='50,50'") +
                              Element("TextCtrl", "KW_PF_TEXT_NAME", "Size='50,20'") +
                              Element("Gui", "KW_PF_TEXT_RANK", "Size='50,20'");
    ASSERT_EQ(1, LoadWithSink(Element("PlayerFace", "PF", std::string("ElapseTime='") + delay + "'", parts)));
    auto* face = Bound<PlayerFaceBinder>("PF");
    ASSERT_NE(nullptr, face);
    EXPECT_EQ(500u, face->GetHoverDelay());
    EXPECT_EQ(lib_.FindControl("KW_PF_INFO"), face->GetParts().info);
    EXPECT_EQ(lib_.FindControl("KW_PF_TEXT_NAME"), face->GetParts().name);
    EXPECT_EQ(nullptr, face->GetParts().rank);  // not a text control
    // The layout has no child for the score, so this is null because the part is absent, unlike
    // the rank, whose child exists but has the wrong type.
    EXPECT_EQ(nullptr, face->GetParts().score);
    lib_.Unload();
  }
}

TEST_F(RoomTypes, PropPanelAnswersFromItsRecordAndTakesItsSwitch) {
  const std::string children =
      Element("PushButton", "KW_PROP_PUSH_BUTTON", std::string("Res='") + kResButton + "'") +
      Element("FormView", "KW_PROP_FORM_VIEW", "", Element("Form", "KW_FORM_VIEW_FORM", "Size='100,100'"));
  ASSERT_EQ(1, LoadWithSink(Element(
                   "PropPanel", "PP", "ResCaseBack='a.back' ResCntBack='a.cnt' TextColor='0xFF102030' PtCnt='3,4'",
                   children)));
  auto* panel = Bound<PropPanelBinder>("PP");
  ASSERT_NE(nullptr, panel);
  EXPECT_STREQ("a.back", panel->GetCaseBackRes());
  EXPECT_STREQ("a.cnt", panel->GetCountBackRes());
  EXPECT_EQ(0xFF102030u, panel->GetTextColor());
  EXPECT_EQ((GuiPoint{3, 4}), panel->GetCountOffset());
  // Only PtCnt is given, so the offset of the count's background stays at its default of 0,0 and
  // does not follow the count's own.
  EXPECT_EQ((GuiPoint{0, 0}), panel->GetCountBackOffset());
  EXPECT_EQ(lib_.FindControl("KW_PROP_PUSH_BUTTON"), static_cast<GUI*>(panel->GetSwitch()));
  EXPECT_EQ(lib_.FindControl("KW_PROP_FORM_VIEW"), static_cast<GUI*>(panel->GetFormView()));
  // The layout has no item cases and no items are set, so even the first index gives null.
  EXPECT_EQ(nullptr, panel->GetCase(0));
}

TEST_F(RoomTypes, EmotionPickerReportsWindowMessagesAsEventTwelveAndReadsHandledBack) {
  const std::string attributes = std::string("ItemRes='") + kResEmotionStrip + "' ItemBackRes='" + kResEmotionCell +
                                 "' SelectRes='" + kResEmotionSelect + "' LineLimit='10'";
  ASSERT_EQ(1, LoadWithSink(Element("Emotion", "EM", attributes)));
  auto* picker = Bound<EmotionBinder>("EM");
  ASSERT_NE(nullptr, picker);
  EXPECT_EQ(100, picker->GetCount());
  EXPECT_NE(nullptr, picker->GetHighlight());

  // The helper clears the record first, so earlier events do not count. It passes handled in as 2
  // and has the sink answer 5; as the two differ, a value lost in either direction fails the
  // check.
  ExpectHookReport(picker, "EM");
}

}  // namespace
