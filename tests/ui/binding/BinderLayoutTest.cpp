// Placing bound controls: the nine anchors with and without Ref, end
// anchors, UnfixPos, extreme offsets and Ref links that loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "tests/ui/binding/BindingFixture.h"
#include "ui/binding/ControlLibrary.h"

using namespace binding_test;

namespace {

class BinderLayout : public WindowedBinding {
 protected:
  // A section whose panel (200 x 100 at 40, 30) holds an anchor control
  // "REF" (101 x 51 at 30, 40 in the panel) and the control under test.
  int LoadWith(const std::string& control) {
    const std::string path = Layout(
        "<GUI Key='S' Caption='root'>"
        "<GUI Type='Gui' Keyword='PANEL' Caption='panel' Size='200,100' Offset='40,30'>"
        "<GUI Type='Gui' Keyword='REF' Caption='ref' Size='101,51' Offset='30,40'/>" +
        control + "</GUI></GUI>");
    return lib_.Load(path.c_str(), "S", host_);
  }
  GuiPoint Pos(const char* keyword) {
    GUI* g = lib_.FindControl(keyword);
    return g ? g->GetPos() : GuiPoint{-999, -999};
  }
  GuiPoint Size(const char* keyword) {
    GUI* g = lib_.FindControl(keyword);
    return g ? g->GetSize() : GuiPoint{-999, -999};
  }

  ControlLibrary lib_;
};

TEST_F(BinderLayout, NineAnchorsAgainstTheParentAndAgainstRef) {
  struct Case {
    int align;
    GuiPoint parent, ref;  // expected position in the panel
  };
  // Control 50 x 20, Offset (3, 4); panel 200 x 100; REF 101 x 51 at (30, 40).
  const Case cases[] = {
      {0, {3, 4}, {33, 44}},      {1, {-22, -6}, {8, 34}},    {2, {-47, -16}, {-17, 24}},
      {3, {103, 54}, {83, 69}},   {4, {78, 44}, {58, 59}},    {5, {53, 34}, {33, 49}},
      {6, {203, 104}, {134, 95}}, {7, {178, 94}, {109, 85}},  {8, {153, 84}, {84, 75}},
  };
  for (const Case& c : cases) {
    for (bool withRef : {false, true}) {
      const std::string a = std::to_string(c.align);
      ASSERT_EQ(1, LoadWith("<GUI Type='Gui' Keyword='X' Caption='x' Size='50,20' Offset='3,4' HorAlign='" + a +
                            "' VerAlign='" + a + "'" + (withRef ? " Ref='REF'" : "") + "/>"))
          << log_.Text();
      EXPECT_EQ(withRef ? c.ref : c.parent, Pos("X")) << "align " << c.align << (withRef ? " with Ref" : "");
    }
  }
  // Centred on centre halves the difference: (101 - 50) / 2 = 25.
  ASSERT_EQ(1, LoadWith("<GUI Type='Gui' Keyword='X' Caption='x' Size='50,20' HorAlign='4' Ref='REF'/>"));
  EXPECT_EQ(30 + 25, Pos("X").x);
  // A Ref that names no control: the parent is the anchor.
  ASSERT_EQ(1, LoadWith("<GUI Type='Gui' Keyword='X' Caption='x' Size='50,20' HorAlign='8' Ref='NONE'/>"));
  EXPECT_EQ(150, Pos("X").x);
}

TEST_F(BinderLayout, EndAnchorsSizeTheControl) {
  struct Case {
    const char* endHor;
    const char* endOffset;
    GuiPoint size;
  };
  // The control sits at (10, 20) in the 200 x 100 panel and starts 1 x 1.
  const Case cases[] = {
      {"6", "0,0", {190, 80}},  {"3", "0,0", {90, 80}},  {"0", "15,0", {5, 80}},
      {"0", "0,0", {1, 80}},    {"1", "0,0", {1, 1}},   {"6", "-190,-80", {1, 1}},
      {"6", "-189,-79", {1, 1}}, {"6", "-188,-78", {2, 2}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(1, LoadWith(std::string("<GUI Type='Gui' Keyword='X' Caption='x' Offset='10,20' EndHorAlign='") +
                          c.endHor + "' EndOffset='" + c.endOffset + "'/>"));
    EXPECT_EQ(c.size, Size("X")) << c.endHor << " " << c.endOffset;
    EXPECT_EQ((GuiPoint{10, 20}), Pos("X"));
  }
  // Against REF: its right and bottom edges.
  ASSERT_EQ(1, LoadWith("<GUI Type='Gui' Keyword='X' Caption='x' Ref='REF' Offset='1,1'/>"));
  EXPECT_EQ((GuiPoint{31, 41}), Pos("X"));
  EXPECT_EQ((GuiPoint{100, 50}), Size("X"));
  // A Size of 0, 30 keeps the width and sets the height.
  ASSERT_EQ(1, LoadWith("<GUI Type='Gui' Keyword='X' Caption='x' Size='0,30'/>"));
  EXPECT_EQ((GuiPoint{1, 30}), Size("X"));
}

TEST_F(BinderLayout, UnfixPosUnderLayoutAndForceLayout) {
  ASSERT_EQ(1, LoadWith("<GUI Type='TextCtrl' Keyword='T' Caption='t' Size='20,10' Offset='5,6' UnfixPos='1'"
                        " AutoSize='0'/>"
                        "<GUI Type='Gui' Keyword='G' Caption='g' Size='20,10' Offset='7,8' UnfixPos='1'/>"));
  // A text control with UnfixPos is never placed by Layout; a plain one is
  // placed once, when it is created.
  EXPECT_EQ((GuiPoint{0, 0}), Pos("T"));
  EXPECT_EQ((GuiPoint{7, 8}), Pos("G"));
  lib_.FindControl("G")->SetPos(1, 1);
  EXPECT_EQ(1, lib_.Layout());
  EXPECT_EQ((GuiPoint{1, 1}), Pos("G"));
  EXPECT_EQ((GuiPoint{0, 0}), Pos("T"));
  // Forcing the whole section forces only its root; each control is forced by name.
  char record[64] = {};
  EXPECT_EQ(0, lib_.Command(17, record, sizeof record));
  EXPECT_EQ((GuiPoint{1, 1}), Pos("G"));
  for (const char* keyword : {"G", "T"}) {
    std::strcpy(record, keyword);
    EXPECT_EQ(0, lib_.Command(17, record, sizeof record));
  }
  EXPECT_EQ((GuiPoint{7, 8}), Pos("G"));
  EXPECT_EQ((GuiPoint{5, 6}), Pos("T"));
}

TEST_F(BinderLayout, ExtremeOffsetsAreClampedNotWrapped) {
  ASSERT_EQ(1, LoadWith("<GUI Type='Gui' Keyword='X' Caption='x' Size='5,5' Offset='2147483647,-2147483648'"
                        " HorAlign='6' VerAlign='2'/>"
                        "<GUI Type='Gui' Keyword='E' Caption='e' Offset='-2147483648,0'"
                        " EndOffset='2147483647,2147483647'/>"));
  constexpr int32_t kLimit = 1 << 24;
  EXPECT_EQ(kLimit, Pos("X").x);
  EXPECT_EQ(-kLimit, Pos("X").y);
  EXPECT_EQ(-kLimit, Pos("E").x);
  EXPECT_EQ(kLimit, Size("E").x);
}

TEST_F(BinderLayout, ExtremeSizesAreClampedLikeOffsets) {
  // The largest sizes a file can give, on a control placed as far as an
  // offset may go: its rectangle's far edge is computed without overflow,
  // and the section lays out again and draws.
  constexpr int32_t kLimit = 1 << 24;
  struct Case {
    const char* size;
    GuiPoint expected;
  };
  const Case cases[] = {
      {"16777216,16777216", {kLimit, kLimit}},
      {"16777217,16777215", {kLimit, kLimit - 1}},
      {"2147483647,2147483647", {kLimit, kLimit}},
      {"-2147483648,7", {1, 7}},  // not positive: the size is kept
  };
  for (const Case& c : cases) {
    ASSERT_EQ(1, LoadWith(std::string("<GUI Type='Gui' Keyword='X' Caption='x' Size='") + c.size +
                          "' Offset='2147483647,2147483647'>"
                          "<GUI Type='Gui' Keyword='IN' Caption='in' Size='2147483647,2147483647'/></GUI>"));
    EXPECT_EQ(c.expected, Size("X")) << c.size;
    const Rect rect = lib_.FindControl("X")->GetWindowRect();
    EXPECT_EQ(int64_t{rect.left} + c.expected.x, rect.right) << c.size;
    EXPECT_EQ(int64_t{rect.top} + c.expected.y, rect.bottom) << c.size;
    EXPECT_EQ(kLimit, Size("IN").x);
    EXPECT_EQ(1, lib_.Layout());
    Frame();
  }
}

TEST_F(BinderLayout, RefLoopsArePlacedButNeverRecurse) {
  const std::string path = Layout(
      "<GUI Key='S' Caption='root'>"
      "<GUI Type='Gui' Keyword='SELF' Caption='self' Size='10,10' Ref='SELF'/>"
      "<GUI Type='Gui' Keyword='OUTER' Caption='outer' Size='50,50' Ref='INNER'>"
      "<GUI Type='Gui' Keyword='INNER' Caption='inner' Size='10,10' Offset='5,5'/></GUI>"
      "<GUI Type='Gui' Keyword='A' Caption='a' Size='10,10' Offset='1,0' Ref='B'/>"
      "<GUI Type='Gui' Keyword='B' Caption='b' Size='10,10' Offset='0,1' Ref='A'/>"
      "<GUI Type='Gui' Keyword='C' Caption='c' Size='10,10' Offset='2,2' Ref='A'/>"
      "</GUI>");
  ASSERT_EQ(1, lib_.Load(path.c_str(), "S", host_));
  for (const char* loop : {"SELF", "OUTER"}) {
    EXPECT_TRUE(log_.Has(std::string("[BINDER_LOG][") + loop)) << loop;
  }
  EXPECT_TRUE(log_.Has("loops back to the control"));
  GuiBinder* root = lib_.GetRootBinder();
  GuiBinder* a = root->FindBinder("A");
  GuiBinder* b = root->FindBinder("B");
  // Exactly one direction of the A <-> B pair is linked; C follows A.
  auto holds = [](GuiBinder* target, GuiBinder* r) {
    return std::count(target->RefChildren().begin(), target->RefChildren().end(), r);
  };
  EXPECT_EQ(1, holds(b, a) + holds(a, b));
  EXPECT_EQ(1, holds(a, root->FindBinder("C")));
  EXPECT_EQ(0u, root->FindBinder("SELF")->RefChildren().size());
  EXPECT_EQ(0u, root->FindBinder("INNER")->RefChildren().size());
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(1, lib_.Layout());
    char record[64] = "A";
    EXPECT_EQ(0, lib_.Command(15, record, sizeof record));
    strcpy(record, "B");
    EXPECT_EQ(0, lib_.Command(17, record, sizeof record));
  }
  EXPECT_EQ(1, lib_.Unload());
}

}  // namespace
