// uiScrollBar through real input: building the parts, ranges and steps,
// button clicks, track presses, thumb drags to both ends, and bars whose
// track has no room.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/resources/ResourceManager.h"
#include "engine/resources/ResourceName.h"
#include "tests/support/ControlFixture.h"
#include "tests/support/TempDir.h"
#include "ui/controls/DataNames.h"
#include "ui/controls/uiButton.h"
#include "ui/controls/uiScrollBar.h"

namespace {

constexpr int32_t kPart = 16;        // every frame of the bar images is 16 x 16
constexpr int32_t kLength = 116;     // three parts and a track of 68
// How far the thumb can travel. Its start runs from kPart (16) to kPart + kTrack (84), where its
// end at 100 meets the forward button.
constexpr int32_t kTrack = kLength - 3 * kPart;
constexpr GuiPoint kAt{20, 20};      // where the bar sits in the window

class ScrollBarTest : public testing_support::ControlFixture {
 protected:
  // The bar returned has no parts yet: they are built when it joins a parent. Until then it
  // belongs to the caller, who must add or delete it.
  uiScrollBar* MakeBar(bool vertical, int32_t length = kLength, const char* image = nullptr) {
    ScrollBarCreateInfo info;
    info.vertical = vertical;
    std::strcpy(info.image, image ? image : vertical ? kResScrollBarV : kResScrollBarH);
    auto* bar = new uiScrollBar;
    EXPECT_EQ(1, bar->CreateFromImage("bar", info, length, nullptr));
    return bar;
  }
  uiScrollBar* AddBar(bool vertical, int32_t length = kLength) {
    uiScrollBar* bar = Add(MakeBar(vertical, length), kAt.x, kAt.y);
    host.RunFrame();
    return bar;
  }
  // An animation of the first `frames` frames of the horizontal bar's image.
  std::string ImageOfFrames(int frames) {
    // Writes a small animation script whose frame i is the 16 x 16 square at x = i * 16 of the
    // bar's image, then registers it as a resource. The count is part of the name, so scripts of
    // different lengths do not collide within a test.
    std::string script = "<animation size=\"16,16\">";
    for (int i = 0; i < frames; ++i)
      script += "<aniframe texture=\"" + std::string(kResScrollBarH) + "\" rectangle=\"" + std::to_string(i * 16) +
                ",0,16,16\"/>";
    script += "</animation>";
    const std::string name = "Test.Bar" + std::to_string(frames);
    const std::string file = dir_.Write(name + ".xml", script);
    EXPECT_EQ(1, GetResourceManager().AddResInfo(kResAnimate, name.c_str(), file.c_str(), 0));
    return name;
  }
  // A window point `along` pixels down the bar from its start, across its middle.
  static GuiPoint On(const uiScrollBar* bar, int32_t along) {
    return bar->IsVertical() ? GuiPoint{kAt.x + 8, kAt.y + along} : GuiPoint{kAt.x + along, kAt.y + 8};
  }
  // Along the bar's axis and relative to the bar, not the window; pass it through On to get a
  // point for the mouse.
  static int32_t ThumbAt(const uiScrollBar* bar) {
    return bar->IsVertical() ? bar->GetThumb()->GetY() : bar->GetThumb()->GetX();
  }
  // The notification's parameter is the position after the move, so the list reads as the history
  // of positions. Vertical and horizontal bars notify under different codes.
  std::vector<uintptr_t> Moves(const uiScrollBar* bar) const {
    return NoteParams(bar->IsVertical() ? kNotifyScrollV : kNotifyScrollH);
  }
  testing_support::TempDir dir_;
};

TEST_F(ScrollBarTest, PartsAreBuiltFromTheImageWhenTheBarJoins) {
  uiScrollBar* bar = MakeBar(false);
  // CreateFromImage alone builds nothing, so code that needs the parts has to add the bar first.
  EXPECT_EQ(nullptr, bar->GetThumb());
  Add(bar, kAt.x, kAt.y);
  ASSERT_NE(nullptr, bar->GetThumb());
  EXPECT_STREQ("SBTN_LAST", bar->GetBackButton()->GetCaption());
  EXPECT_STREQ("SBTN_MOVE", bar->GetThumb()->GetCaption());
  EXPECT_STREQ("SBTN_NEXT", bar->GetForwardButton()->GetCaption());
  EXPECT_TRUE(bar->GetThumb()->IsDraggable());
  // The two end buttons repeat while held. The thumb must not, as it is held for as long as a drag
  // lasts.
  EXPECT_EQ(1, bar->GetBackButton()->GetAutoRepeat());
  EXPECT_EQ(1, bar->GetForwardButton()->GetAutoRepeat());
  EXPECT_EQ(0, bar->GetThumb()->GetAutoRepeat());
  // The 13th frame is the track, under the buttons, stretched between them.
  GUI* track = bar->GetTrackBack();
  ASSERT_NE(nullptr, track);
  // Index 0 puts the track first among the children, and so beneath the buttons and the thumb.
  EXPECT_EQ(0, bar->GetChildIndex(track));
  EXPECT_FALSE(track->IsEnabled());
  EXPECT_EQ((GuiPoint{kPart, 0}), track->GetPos());
  // 116 - 32 = 84 pixels: the whole space between the end buttons, including the 16 the thumb
  // covers, and therefore more than kTrack.
  EXPECT_EQ(kLength - 2 * kPart, track->GetWidth());
  EXPECT_EQ((GuiPoint{kLength, kPart}), bar->GetSize());
  EXPECT_EQ((GuiPoint{kLength - kPart, 0}), bar->GetForwardButton()->GetPos());
}

// Twelve frames are enough for the three buttons and the track's frame is optional. With eleven
// the bar cannot be built, and that shows only when it joins, since MakeBar still succeeds.
TEST_F(ScrollBarTest, TwelveFramesGiveNoTrackAndElevenNoBar) {
  uiScrollBar* twelve = MakeBar(false, kLength, ImageOfFrames(12).c_str());
  ASSERT_EQ(1, host.Root()->AddChild(twelve, 0, 0));
  EXPECT_NE(nullptr, twelve->GetThumb());
  EXPECT_EQ(nullptr, twelve->GetTrackBack());
  uiScrollBar* eleven = MakeBar(false, kLength, ImageOfFrames(11).c_str());
  EXPECT_EQ(0, host.Root()->AddChild(eleven, 0, 0));
  // The refused AddChild did not take the bar over, so the test still has to delete it.
  delete eleven;
  ScrollBarCreateInfo missing;
  std::strcpy(missing.image, "Framework.NoSuchBar");
  uiScrollBar unlisted;
  EXPECT_EQ(0, unlisted.CreateFromImage("bar", missing, 100, nullptr));
  // A name that fills the block without a terminator is cut, not overread.
  std::memset(missing.image, 'x', sizeof missing.image);
  EXPECT_EQ(0, unlisted.CreateFromImage("bar", missing, 100, nullptr));
}

TEST_F(ScrollBarTest, ThicknessIsForcedLengthIsFree) {
  uiScrollBar* h = AddBar(false);
  h->SetSize(200, 40);
  // The 40 is dropped for the image's 16, while the length of 200 is taken and the forward button
  // moves along to 184. The vertical bar below does the same with the axes swapped.
  EXPECT_EQ((GuiPoint{200, kPart}), h->GetSize());
  EXPECT_EQ(200 - kPart, h->GetForwardButton()->GetX());
  uiScrollBar* v = Add(MakeBar(true), 150, 20);
  v->SetSize(40, 150);
  EXPECT_EQ((GuiPoint{kPart, 150}), v->GetSize());
  EXPECT_EQ(150 - kPart, v->GetForwardButton()->GetY());
  // A short length stretches to the image.
  uiScrollBar* tiny = Add(MakeBar(false, 3), 0, 100);
  EXPECT_EQ(kPart, tiny->GetWidth());
}

TEST_F(ScrollBarTest, RangesAndStepsAreLimited) {
  uiScrollBar* bar = AddBar(false);
  struct Row {
    int32_t range, page, line;
    int32_t wantRange, wantPage, wantLine;
  };
  // Both steps are held between 1 and the range: at range 50 a page of 51 becomes 50 and a line of
  // -3 becomes 1. A negative range becomes 0. The rows run in order on one bar, and the last two
  // expect the steps of 1 left by the row before them.
  const Row rows[] = {
      {50, 100, 0, 50, 50, 1},  {50, 50, 50, 50, 50, 50}, {50, 51, -3, 50, 50, 1},
      {1, 0, 5, 1, 1, 1},       {0, 10, 1, 0, 1, 1},      {-5, 7, 7, 0, 1, 1},  // steps kept at range 0
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.range);
    EXPECT_EQ(1, bar->SetRange(r.range, r.page, r.line));
    EXPECT_EQ(r.wantRange, bar->GetRange());
    EXPECT_EQ(r.wantPage, bar->GetPageStep());
    EXPECT_EQ(r.wantLine, bar->GetLineStep());
  }
  // Setting a range is the program's own act and sends no scroll notification.
  EXPECT_TRUE(Notes(kNotifyScrollH).empty());
}

TEST_F(ScrollBarTest, RangeZeroHidesEverything) {
  uiScrollBar* bar = AddBar(false);
  bar->SetRange(100, 10, 1);
  bar->SetPos(60);
  bar->SetRange(0, 10, 1);
  // The position of 60 no longer fits and is pulled down to the new range.
  EXPECT_EQ(0, bar->GetPos());
  EXPECT_FALSE(bar->IsVisible());
  EXPECT_FALSE(bar->GetThumb()->IsVisible());
  EXPECT_FALSE(bar->GetThumb()->IsDraggable());
  EXPECT_FALSE(bar->GetBackButton()->IsVisible());
  EXPECT_EQ(0, bar->GetForwardButton()->GetEnabled());
  // Positions are limited to 0..range, so at range 0 only 0 is possible.
  bar->SetPos(5);
  EXPECT_EQ(0, bar->GetPos());
  bar->SetRange(100, 10, 1);
  EXPECT_TRUE(bar->IsVisible());
  EXPECT_TRUE(bar->GetThumb()->IsDraggable());
  EXPECT_EQ(1, bar->GetForwardButton()->GetEnabled());
}

TEST_F(ScrollBarTest, ThumbFollowsThePosition) {
  for (bool vertical : {false, true}) {
    SCOPED_TRACE(vertical ? "vertical" : "horizontal");
    uiScrollBar* bar = Add(MakeBar(vertical), 0, 0);
    // The thumb's start is 16 + position * 68 / 100, rounded down, with the default range of 100:
    // position 33 gives 22.44 and so 16 + 22 = 38. Positions -4 and 101 are limited to the ends
    // first.
    const std::pair<int32_t, int32_t> rows[] = {{0, kPart}, {33, kPart + 22}, {50, kPart + 34}, {100, kPart + kTrack},
                                                {-4, kPart}, {101, kPart + kTrack}};
    for (const auto& [position, thumb] : rows) {
      bar->SetPos(position);
      EXPECT_EQ(thumb, ThumbAt(bar)) << position;
    }
    bar->Detach(1);
  }
}

TEST_F(ScrollBarTest, NoRoomForTheThumbHidesTheBar) {
  // Three parts of 16 fill the 48 pixels and leave a track of 0. The range is still 100, so the
  // bar is hidden for lack of room and not for an empty range.
  uiScrollBar* bar = AddBar(false, 3 * kPart);
  EXPECT_EQ(100, bar->GetRange());
  EXPECT_FALSE(bar->GetThumb()->IsVisible());
  EXPECT_FALSE(bar->IsVisible());
  // One pixel of track is enough to bring the bar back. The thickness of 0 does not matter, as the
  // image decides it.
  bar->SetSize(3 * kPart + 1, 0);
  EXPECT_TRUE(bar->IsVisible());
}

TEST_F(ScrollBarTest, ButtonClicksStepAndNotifyEvenAtTheEnds) {
  for (bool vertical : {false, true}) {
    SCOPED_TRACE(vertical ? "vertical" : "horizontal");
    uiScrollBar* bar = AddBar(vertical);
    bar->SetRange(100, 10, 5);
    bar->SetPos(93);
    notes.clear();
    // Each click moves a line (5, never the page of 10): a whole line, then
    // the rest up to the end, then nothing.
    const GuiPoint forward = On(bar, kLength - 8), back = On(bar, 8);
    for (int i = 0; i < 3; ++i) host.Click(forward.x, forward.y);
    // 93 + 5 = 98, then 103 is limited to 100, and the third click notifies 100 again although
    // nothing moved.
    EXPECT_EQ((std::vector<uintptr_t>{98, 100, 100}), Moves(bar));
    bar->SetPos(8);
    notes.clear();
    for (int i = 0; i < 3; ++i) host.Click(back.x, back.y);
    EXPECT_EQ((std::vector<uintptr_t>{3, 0, 0}), Moves(bar));
    // A click of the thumb does nothing.
    notes.clear();
    const GuiPoint thumb = On(bar, ThumbAt(bar) + 8);
    host.Click(thumb.x, thumb.y);
    EXPECT_TRUE(Moves(bar).empty());
    host.Release(0, 200);
    // The next pass puts its bar at the same place, so this one has to go or it could take the
    // clicks.
    bar->Detach(1);
  }
}

TEST_F(ScrollBarTest, HeldButtonRepeatsAfterHalfASecond) {
  uiScrollBar* bar = AddBar(false);
  bar->SetRange(100, 10, 1);
  const GuiPoint forward = On(bar, kLength - 8);
  host.Move(forward.x, forward.y);
  host.Press(forward.x, forward.y);
  host.RunFrame(500);
  // The press does not step by itself, and at exactly 500 ms the repeat has not begun.
  EXPECT_EQ(0, bar->GetPos());
  // With the delay passed, each frame steps by one line, however short the frame is.
  host.RunFrame(1);
  host.RunFrame(1);
  EXPECT_EQ(2, bar->GetPos());
  host.Release(forward.x, forward.y);
  EXPECT_EQ(3, bar->GetPos());  // the release clicks once more
}

TEST_F(ScrollBarTest, TrackPressesMoveAPageAndAlwaysNotify) {
  uiScrollBar* bar = AddBar(false);
  bar->SetRange(100, 30, 1);
  bar->SetPos(50);  // thumb at 16 + 34
  notes.clear();
  // Offset 20 lies before the thumb, which starts at 50. Offset 96 lies behind it for all three
  // presses, as the thumb starts at 29, 50 and 70. At position 100 it covers 84 to 99, so a fourth
  // press there would meet the thumb instead.
  const GuiPoint before = On(bar, 20), after = On(bar, kLength - 20);
  host.Move(before.x, before.y);
  host.Press(before.x, before.y);
  host.Release(before.x, before.y);
  EXPECT_EQ(20, bar->GetPos());
  for (int i = 0; i < 3; ++i) {
    host.Press(after.x, after.y);
    host.Release(after.x, after.y);
  }
  EXPECT_EQ(100, bar->GetPos());
  // Exactly at the thumb's start (only reachable from code: the thumb covers it).
  bar->OnLButton(ThumbAt(bar), 4, kMouseDown);
  EXPECT_EQ((std::vector<uintptr_t>{20, 50, 80, 100, 100}), Moves(bar));
  EXPECT_LE(1, CountNotes(kNotifyLButton));  // the track's own press notifications
}

TEST_F(ScrollBarTest, DraggingTheThumbReachesExactlyZeroAndRange) {
  for (bool vertical : {false, true}) {
    SCOPED_TRACE(vertical ? "vertical" : "horizontal");
    uiScrollBar* bar = AddBar(vertical);
    bar->SetRange(100, 10, 1);
    notes.clear();
    // The middle of the thumb at position 0, which covers 16 to 31.
    const GuiPoint grip = On(bar, kPart + 8);
    host.Move(grip.x, grip.y);
    host.Press(grip.x, grip.y);
    // Half the track is 34 pixels of travel, and 34 * 100 / 68 = 50.
    const GuiPoint middle = On(bar, kPart + 8 + kTrack / 2);
    // Off the bar's axis by 5 pixels: the thumb stays on it.
    host.Move(middle.x + (vertical ? 5 : 0), middle.y + (vertical ? 0 : 5));
    EXPECT_EQ(50, bar->GetPos());
    const GuiPoint across = bar->GetThumb()->GetWindowPos();
    EXPECT_EQ(vertical ? kAt.x : kAt.y, vertical ? across.x : across.y);
    const GuiPoint far = On(bar, 1000), before = On(bar, -1000);
    host.Move(far.x, far.y);
    EXPECT_EQ(100, bar->GetPos());
    // One more pixel beyond the end: the position stays at 100, so this move must add no entry to
    // the list below.
    host.Move(far.x, far.y + 1);
    host.Move(before.x, before.y);
    EXPECT_EQ(0, bar->GetPos());
    host.Release(before.x, before.y);
    EXPECT_EQ((std::vector<uintptr_t>{50, 100, 0}), Moves(bar));  // unchanged positions are not notified
    bar->Detach(1);
  }
}

TEST_F(ScrollBarTest, DragStepWithoutTrackChangesNothing) {
  uiScrollBar* bar = AddBar(false);
  bar->SetRange(100, 10, 1);
  bar->SetPos(40);
  notes.clear();
  // The lengths 48 and 38 leave a track of 0 and of -10, neither of which can turn a distance into
  // a position.
  for (int32_t length : {3 * kPart, 3 * kPart - 10}) {
    bar->SetSize(length, 0);
    GuiPoint proposed{kAt.x + 30, kAt.y + 3};
    const GuiPoint thumb = bar->GetThumb()->GetWindowPos();
    // Called directly, because the thumb is hidden at these lengths and the mouse cannot drag it.
    // The proposed point is overwritten with the thumb's present place, which cancels the step.
    bar->OnChildDragging(bar->GetThumb(), &proposed);
    EXPECT_EQ(thumb, proposed);
    EXPECT_EQ(40, bar->GetPos());
  }
  EXPECT_TRUE(Notes(kNotifyScrollH).empty());
}

TEST_F(ScrollBarTest, BarWithoutPartsIsLeftAlone) {
  auto* bar = new uiScrollBar;
  // Plain Create gives the bar no image and therefore no parts when it joins. Every call below has
  // to cope with that: range 0 does not hide the bar, and the thickness of 30 is kept because no
  // image forces another.
  ASSERT_EQ(1, bar->Create("plain", 80, 10, nullptr, 0));
  Add(bar, 0, 0);
  EXPECT_EQ(nullptr, bar->GetThumb());
  bar->SetRange(0, 1, 1);
  bar->SetPos(50);
  bar->SetSize(90, 30);
  EXPECT_EQ((GuiPoint{90, 30}), bar->GetSize());
  EXPECT_TRUE(bar->IsVisible());
  GuiPoint p{1, 1};
  bar->OnChildDragging(nullptr, &p);
  bar->OnLButton(5, 5, kMouseDown);
  EXPECT_EQ(0, bar->GetPos());
}

TEST_F(ScrollBarTest, HoverOverAPartIsReportedByTheBar) {
  uiScrollBar* bar = AddBar(false);
  const GuiPoint thumb = On(bar, kPart + 8);
  host.Move(thumb.x, thumb.y);
  // An ASSERT, since back() on an empty list is undefined.
  ASSERT_LE(1, CountNotes(kNotifyMouseEnter));
  // The pointer is over the thumb, yet the sender is the bar, so a listener needs to know only the
  // bar and not its parts.
  EXPECT_EQ(bar, Notes(kNotifyMouseEnter).back().sender);
  host.Move(200, 200);
  EXPECT_EQ(bar, Notes(kNotifyMouseLeave).back().sender);
}

}  // namespace
