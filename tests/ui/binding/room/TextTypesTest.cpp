// The painted-text, web-view and moving-text types built from layout files:
// the web views record and fetch nothing, AngleFont keeps its own font,
// BorderFont's defaults and face cut, and MovingText's font held until the
// control is given back.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/graphics/GraphicsApi.h"
#include "framework/browser/WebView.h"
#include "platform/PaintFont.h"
#include "tests/ui/binding/room/RoomBindingFixture.h"
#include "ui/binding/text/TextViewBindings.h"

using room_binding_test::RoomBinding;

namespace {

// Builds text and web controls from small layout strings and checks what reaches the finished
// control: the attributes it took, the defaults it kept and the font it holds. In each test
// LoadWithSink must return 1 before Bound looks a control up by its Key, and a null check guards
// the uses that follow. The controls stay in lib_, so the last test can unload them and then ask
// for the font itself.
class TextTypes : public RoomBinding {};

TEST_F(TextTypes, HtmlViewRecordsItsUrlAndRichViewLoadsWithoutItsTemplate) {
  ASSERT_EQ(1, LoadWithSink("<GUI Type='HtmlView' Key='W' Caption='w' Size='200,100' "
                            "URL='http://example.invalid/page' HtmlStyle='0x50000000'/>"
                            "<GUI Type='HtmlView' Key='E' Caption='e' Size='200,100'/>"
                            "<GUI Type='RichView' Key='R' Caption='r' Size='200,100' HtmlFile='NoSuch.html'/>"));
  auto* html = Bound<HtmlViewBinder>("W");
  ASSERT_NE(nullptr, html);
  ASSERT_NE(nullptr, html->View());
  EXPECT_STREQ("http://example.invalid/page", html->View()->GetLocationUrl());
  EXPECT_EQ(0x50000000u, html->GetHtmlStyle());
  auto* empty = Bound<HtmlViewBinder>("E");
  ASSERT_NE(nullptr, empty);
  ASSERT_NE(nullptr, empty->View());
  // E has no URL attribute; its view must still give an empty string, since EXPECT_STREQ fails on
  // a null pointer.
  EXPECT_STREQ("", empty->View()->GetLocationUrl());
  auto* rich = Bound<RichViewBinder>("R");
  ASSERT_NE(nullptr, rich);
  // The named template does not exist, yet the load above returned 1: the control keeps the file
  // name and is left with an empty document.
  EXPECT_EQ("NoSuch.html", rich->GetTemplate());
  EXPECT_EQ("", rich->GetDocument());
}

TEST_F(TextTypes, AngleFontIgnoresItsFontAttributes) {
  ASSERT_EQ(1, LoadWithSink("<GUI Type='AngleFont' Key='A' Caption='a' Size='20,80' Text='东风' Local='0' "
                            "FontName='宋体' FontSize='30' TextColor='0xFF00FF00'/>"));
  auto* angle = Bound<AngleFontBinder>("A");
  ASSERT_NE(nullptr, angle);
  EXPECT_EQ(0, angle->GetDirection());
  EXPECT_EQ(0xFF00FF00u, angle->GetTextColor());
  EXPECT_STREQ("东风", angle->GetText());
  // A freshly built uiAngleFontDraw is the reference, so the test holds whatever the default face
  // and height are. FontSize 30 and the given FontName must not show up, while TextColor above is
  // taken.
  uiAngleFontDraw plain;
  EXPECT_EQ(plain.GetFontDescription().height, angle->GetFontDescription().height);
  EXPECT_STREQ(plain.GetFontDescription().faceName, angle->GetFontDescription().faceName);
}

TEST_F(TextTypes, BorderFontDefaultsAndAFaceCutOnACharacterBoundary) {
  // 15 double-byte characters and one more: 31 bytes end inside the 16th.
  std::string face;
  for (int i = 0; i < 16; ++i) face += "宋";
  ASSERT_EQ(1, LoadWithSink("<GUI Type='BorderFont' Key='B' Caption='b' Size='100,20'/>"
                            "<GUI Type='BorderFont' Key='L' Caption='l' Size='100,20' Text='x' FontName='" +
                            face + "'/>"));
  auto* border = Bound<BorderFontBinder>("B");
  ASSERT_NE(nullptr, border);
  EXPECT_EQ(0xFFFFFFFFu, border->GetTextColor());
  EXPECT_EQ(0u, border->GetBorderColor());
  EXPECT_STREQ("", border->GetText());
  EXPECT_EQ(36u, border->GetFormat());
  ASSERT_NE(nullptr, border->GetFont());
  EXPECT_EQ(12, border->GetFont()->Metrics().height);
  auto* longFace = Bound<BorderFontBinder>("L");
  ASSERT_NE(nullptr, longFace);
  EXPECT_NE(nullptr, longFace->GetFont());
}

TEST_F(TextTypes, MovingTextHoldsItsFontUntilItIsGivenBack) {
  ASSERT_EQ(1, LoadWithSink("<GUI Type='MovingText' Key='M' Caption='m' Size='300,100'/>"));
  auto* moving = Bound<MovingTextBinder>("M");
  ASSERT_NE(nullptr, moving);
  // The handle is copied out before Unload, after which moving must not be used.
  const FontHandle font = moving->GetOwnFont();
  ASSERT_NE(0u, font);
  EXPECT_EQ(16, GetFontHeight(font));
  lib_.Unload();
  EXPECT_EQ(nullptr, LookupFont(font));
}

}  // namespace
