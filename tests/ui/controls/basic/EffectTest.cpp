// GUIEx: stepped moves, effect queues and their frames, the reveal, the end
// notification; uiTip's text.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/graphics/Surface.h"
#include "engine/gui/uiTextCtrl.h"
#include "tests/support/ControlFixture.h"
#include "tests/support/LogCapture.h"
#include "ui/controls/DataNames.h"
#include "ui/controls/GUIEx.h"
#include "ui/controls/SteppedMove.h"
#include "ui/controls/uiTip.h"

namespace {

using Steps = std::vector<GuiPoint>;

// Checks how moves, fades and reveals are cut into per-frame steps and then played. A call such as
// MoveTo or RunEffect fills queues of points, alphas or sizes; the frames run by the host use them
// up one entry at a time, and the tests read a queue before the frames or the control after them.
// An effect ends on the frame that finds its queues empty, one later than the last entry, so the
// frame counts have to allow for it.
TEST(SteppedMove, StepsEndExactlyOnTheTarget)
{
    struct Case {
        const char* what;
        std::int32_t dx, count;
        StepCurve curve;
        std::vector<std::int32_t> steps;  // x steps, the (0, 0) end step included
    };
    // Each list but the last adds up to dx. The linear curves split 5 into 3 and 2 and differ in
    // which end gets the odd pixel. The accelerating curve reaches 100 * k * k / 16 rounded down,
    // that is 6, 25, 56 and 100, whose differences are 6, 19, 31 and 44; the decelerating one is
    // that list reversed.
    const Case cases[] = {
        {"linear left", -5, 2, StepCurve::kLinear, {-3, -2, 0}},
        {"linear right", 5, 2, StepCurve::kLinear, {3, 2, 0}},
        {"linear from end", 5, 2, StepCurve::kLinearFromEnd, {2, 3, 0}},
        {"accelerating", 100, 4, StepCurve::kAccel, {6, 19, 31, 44, 0}},
        {"decelerating", 100, 4, StepCurve::kDecel, {44, 31, 19, 6, 0}},
        {"decelerating left", -100, 4, StepCurve::kDecel, {-44, -31, -19, -6, 0}},
        {"one step", 7, 1, StepCurve::kAccel, {7, 0}},
        {"no steps", 7, -1, StepCurve::kLinear, {0}},
    };
    for (const Case& c : cases) {
        std::vector<std::int32_t> xs;
        for (const GuiPoint& p : SteppedMoveSteps(c.dx, 0, c.count, c.curve, c.curve)) {
            xs.push_back(p.x);
            EXPECT_EQ(0, p.y) << c.what;
        }
        EXPECT_EQ(c.steps, xs) << c.what;
    }
}

class Effects : public testing_support::ControlFixture {
protected:
    GUIEx* AddEffect(std::int32_t x, std::int32_t y, std::int32_t w = 100, std::int32_t h = 40)
    {
        auto* ex = new GUIEx;
        EXPECT_EQ(1, ex->Create("effect", w, h, nullptr, 0));
        return Add(ex, x, y);
    }
    // A child showing the button image, whose frame alphas a fade sets.
    GUI* AddButtonImage(GUI* parent)
    {
        auto* child = new GUI;
        EXPECT_EQ(1, child->CreateAnimated("c", kResButton, 0, 0, nullptr, 0));
        EXPECT_EQ(1, parent->AddChild(child, 0, 0));
        return child;
    }
    // Runs frames until the move path is empty; answers the frames run.
    int RunMove(GUI* g, int limit = 50)
    {
        int frames = 0;
        // GetMoveTarget answers the number of steps left. The limit keeps a path that never
        // empties from hanging the test.
        while (g->GetMoveTarget(nullptr) > 0 && frames < limit) {
            host.RunFrame();
            ++frames;
        }
        return frames;
    }
};

TEST_F(Effects, SteppedMovesQueueAndEndWithOneNotification)
{
    GUIEx* ex = AddEffect(50, 20);
    EXPECT_EQ(0, ex->MoveTo(10, 10, 0, 0));
    EXPECT_EQ(0, ex->GetMoveTarget(nullptr));
    EXPECT_EQ(1, ex->MoveTo(45, 20, 2, 0));
    EXPECT_EQ(3, RunMove(ex));  // count steps, then the end step
    EXPECT_EQ((GuiPoint{45, 20}), ex->GetPos());
    EXPECT_EQ(1, CountNotes(kNotifyMoveEnd));

    // Kept moves continue from the end of the queued path.
    EXPECT_EQ(1, ex->MoveToAccel(45, 120, 4, 0));
    EXPECT_EQ(1, ex->MoveToDecel(145, 120, 4, 1));
    GuiPoint end;
    // Two moves of 4 steps, each with its (0, 0) end step, make 10.
    EXPECT_EQ(10, ex->GetMoveTarget(&end));
    EXPECT_EQ((GuiPoint{145, 120}), end);
    // The present position as the target adds one (0, 0) step to what is
    // queued, keep or not; another target without keep drops the path.
    EXPECT_EQ(1, ex->MoveTo(45, 20, 1, 0));
    EXPECT_EQ(11, ex->GetMoveTarget(nullptr));
    EXPECT_EQ(1, ex->MoveTo(60, 20, 1, 0));
    EXPECT_EQ(2, ex->GetMoveTarget(nullptr));
}

TEST_F(Effects, ParabolicMoveCurvesByDirection)
{
    GUIEx* ex = AddEffect(0, 100);
    // Each step adds 10 to x while y covers 6, 25, 56 and 100 of its 100 pixels. The fifth
    // position repeats the target because the end step moves nothing. The way up passes through
    // the same points in reverse, with y steps of 44, 31, 19 and 6.
    ASSERT_EQ(1, ex->MoveParabolic(40, 200, 4, 0));  // down: x even, y accelerating
    std::vector<GuiPoint> down;
    while (ex->GetMoveTarget(nullptr) > 0) {
        host.RunFrame();
        down.push_back(ex->GetPos());
    }
    EXPECT_EQ((Steps{{10, 106}, {20, 125}, {30, 156}, {40, 200}, {40, 200}}), down);
    ASSERT_EQ(1, ex->MoveParabolic(0, 100, 4, 0));  // up: y decelerating
    std::vector<GuiPoint> up;
    while (ex->GetMoveTarget(nullptr) > 0) {
        host.RunFrame();
        up.push_back(ex->GetPos());
    }
    EXPECT_EQ((Steps{{30, 156}, {20, 125}, {10, 106}, {0, 100}, {0, 100}}), up);
}

TEST_F(Effects, MoveArcQueuesShrinkingStepsAndAFadeIn)
{
    GUIEx* ex = AddEffect(100, 100);
    // Queues a path only to show that MoveArc drops it: the count afterwards is 4, not 4 more than
    // before.
    ex->MoveTo(0, 0, 5, 0);
    ASSERT_EQ(1, ex->MoveArc(1, 2, 3, 10.0f, 0.0f, 99));  // vx 10, vy 0
    EXPECT_EQ(4, ex->GetMoveTarget(nullptr));
    // The alphas are 255 * k / 3 for k from 1 to 3; one more 255 makes the fade as long as the
    // path with its end step.
    EXPECT_EQ((std::deque<std::uint8_t>{85, 170, 255, 255}), ex->AlphaQueue());
    host.RunFrames(4);
    // The x steps shrink by vx, 21, 11 and 1, while y goes up by 2 each time; the fourth step adds
    // nothing.
    EXPECT_EQ((GuiPoint{100 + 21 + 11 + 1, 100 - 2 - 2 - 2}), ex->GetPos());
    ASSERT_EQ(1, ex->MoveArc(0, 0, 0, 10.0f, 1.0f, 0));
    EXPECT_EQ(1, ex->GetMoveTarget(nullptr));
    EXPECT_EQ((std::deque<std::uint8_t>{255}), ex->AlphaQueue());
}

TEST_F(Effects, FadeQueuesAndTheirFrames)
{
    GUIEx* ex = AddEffect(10, 10);
    GUI* child = AddButtonImage(ex);
    ex->RunEffect(0, 1, 0, 0, 0, 4, 1);
    // A show takes 255 * k / 4 rounded down for k from 0 to 4, so four frames give five entries.
    // The hide below takes 255 less each of these: 255, 192, 128, 64, 0.
    EXPECT_EQ((std::deque<std::uint8_t>{0, 63, 127, 191, 255}), ex->AlphaQueue());
    host.RunFrame();
    EXPECT_EQ(0, child->GetAnimationFrame(2)->alpha);
    host.RunFrame();
    EXPECT_EQ(63, child->GetAnimationFrame(0)->alpha);
    host.RunFrames(3);
    EXPECT_EQ(1, ex->IsEffectRunning());
    EXPECT_EQ(0, CountNotes(GUIEx::kNotifyEffectEnd));
    host.RunFrame();  // all queues found empty
    EXPECT_EQ(0, ex->IsEffectRunning());
    EXPECT_EQ((std::vector<uintptr_t>{1}), NoteParams(GUIEx::kNotifyEffectEnd));

    ex->RunEffect(0, 1, 0, 0, 0, 4, 0);
    EXPECT_EQ((std::deque<std::uint8_t>{255, 192, 128, 64, 0}), ex->AlphaQueue());
    ex->RunEffect(0, 1, 0, 0, 0, -3, 1);  // a negative count is 0: only the final alpha
    EXPECT_EQ((std::deque<std::uint8_t>{255}), ex->AlphaQueue());
}

TEST_F(Effects, FadeReachesTextColours)
{
    GUIEx* ex = AddEffect(10, 10);
    auto* text = new uiTextCtrl;
    ASSERT_EQ(1, text->Create("t", 50, 20, nullptr, 0));
    text->SetTextColor(0xFF123456);
    ex->AddChild(text, 0, 0);
    // Only the top byte is replaced; the colour 123456 under it has to survive a fade.
    ex->SetAlphaTree(0x40, ex);
    EXPECT_EQ(0x40123456u, text->GetTextColor());
}

// A show reveal from the bottom-right corner of a 100 x 40 control in four
// frames draws 1 x 1, 26 x 11, 51 x 21, 76 x 31 and then 100 x 40.
class Filler : public GUI {
public:
    int OnDraw(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) override
    {
        // Paints just the rectangle it is given, in opaque red, so a red pixel shows which part of
        // the control the reveal let through.
        GetSurface()->FillRect(nullptr, x, y, w, h, 0xFFFF0000u, 0xFFFF0000u);
        return 1;
    }
};

TEST_F(Effects, ShowRevealGrowsFromItsAnchor)
{
    GUIEx* ex = AddEffect(50, 50);
    auto* fill = new Filler;
    ASSERT_EQ(1, fill->Create("fill", 100, 40, nullptr, 0));
    ex->AddChild(fill, 0, 0);
    ex->RunEffect(0, 0, GUIEx::kBottomRight, 0, 0, 4, 1);
    // Width is 1 + 25 * k and height 1 + 10 * k for k from 0 to 3, then the full size. The list is
    // kept apart from the queue because drawing empties the queue.
    const Steps sizes{{1, 1}, {26, 11}, {51, 21}, {76, 31}, {100, 40}};
    EXPECT_EQ(sizes, Steps(ex->SizeQueue().begin(), ex->SizeQueue().end()));
    for (const GuiPoint& s : sizes) {
        host.Root()->Invalidate(nullptr, 1);
        // Drawing is what takes a size from the queue: no frame is run in this loop, yet the queue
        // is empty after the five draws.
        host.Render();
        // 150 and 90 are the control's right and bottom edges, 50 + 100 and 50 + 40. They stay put
        // while the left and top edges move outwards.
        const std::int32_t left = 150 - s.x, top = 90 - s.y;
        EXPECT_EQ(0xFFFF0000u, host.PixelAt(left, top) | 0xFF000000u) << s.x;
        EXPECT_EQ(0xFFFF0000u, host.PixelAt(149, 89) | 0xFF000000u) << s.x;
        if (s.x < 100) {
            EXPECT_NE(0xFFFF0000u, host.PixelAt(left - 1, 89) | 0xFF000000u) << s.x;
            EXPECT_NE(0xFFFF0000u, host.PixelAt(149, top - 1) | 0xFF000000u) << s.x;
        }
    }
    EXPECT_TRUE(ex->SizeQueue().empty());
}

// A hide that moves and shrinks has one more point than sizes: the frame
// after the last size must not flash the whole control.
TEST_F(Effects, HideRevealWithMoveDrawsNothingAfterTheLastSize)
{
    GUIEx* ex = AddEffect(50, 50);
    auto* fill = new Filler;
    ASSERT_EQ(1, fill->Create("fill", 100, 40, nullptr, 0));
    ex->AddChild(fill, 0, 0);
    ex->RunEffect(1, 0, GUIEx::kTopLeft, 60, 50, 2, 0);
    ASSERT_EQ(3u, ex->PointQueue().size());
    ASSERT_EQ(2u, ex->SizeQueue().size());
    for (int frame = 1; frame <= 3; ++frame) {
        host.Root()->Invalidate(nullptr, 1);
        host.RunFrame();
        const Rect r = ex->GetWindowRect();
        const bool drawn = (host.PixelAt(r.left, r.top) | 0xFF000000u) == 0xFFFF0000u;
        EXPECT_EQ(frame < 3, drawn) << frame;
        // The first size of a hide is already smaller than the control, so its last pixel stays
        // empty even on frame 1.
        EXPECT_NE(0xFFFF0000u, host.PixelAt(r.right - 1, r.bottom - 1) | 0xFF000000u) << frame;
    }
    // The fourth frame finds no points left either, and only then is the control hidden.
    host.RunFrame();
    EXPECT_EQ(0, ex->IsVisible());
}

TEST_F(Effects, RevealSizesForEveryAnchorAndCount)
{
    GUIEx* ex = AddEffect(0, 0);
    ex->RunEffect(0, 0, GUIEx::kCentre, 0, 0, 4, 0);  // hide: shrinking, nothing final
    EXPECT_EQ((Steps{{99, 39}, {74, 29}, {49, 19}, {24, 9}}), Steps(ex->SizeQueue().begin(), ex->SizeQueue().end()));
    ex->RunEffect(0, 0, GUIEx::kTop, 0, 0, 0, 1);  // no frames: only the full size
    EXPECT_EQ((Steps{{100, 40}}), Steps(ex->SizeQueue().begin(), ex->SizeQueue().end()));
    ex->RunEffect(0, 0, 10, 0, 0, 4, 1);  // no such anchor: no reveal
    EXPECT_TRUE(ex->SizeQueue().empty());
    ex->RunEffect(0, 0, GUIEx::kLeft, 0, 0, 100, 0);  // 1 px a frame: the last width, 0, is left out
    EXPECT_EQ(99u, ex->SizeQueue().size());
    // With this anchor only the width shrinks; the height stays at 39, one short of the full 40.
    // Widths run from 99 down to 1, hence 99 entries for 100 frames.
    EXPECT_EQ((GuiPoint{1, 39}), ex->SizeQueue().back());
    // Here the caller gives the step, 10 x 5, and the count, 2. The closing size then follows
    // however much is left over, nothing for a hide and 100 x 40 for a show, so the last change
    // can be a jump.
    EXPECT_EQ(1, ex->SetRangeSteps(10, 5, 2, 0));
    EXPECT_EQ((Steps{{99, 39}, {89, 34}, {0, 0}}), Steps(ex->SizeQueue().begin(), ex->SizeQueue().end()));
    EXPECT_EQ(1, ex->SetRangeSteps(10, 5, 2, 1));
    EXPECT_EQ((Steps{{1, 1}, {11, 6}, {100, 40}}), Steps(ex->SizeQueue().begin(), ex->SizeQueue().end()));
}

TEST_F(Effects, FrameCountsAreCutToTheLimitWithALogLine)
{
    testing_support::LogCapture log;
    GUIEx* ex = AddEffect(0, 0);
    // Exactly at the limit nothing is cut: 65535 frames and the final entry make 65536 alphas,
    // with no log line.
    ex->RunEffect(1, 1, GUIEx::kTop, 500, 0, kMaxGlideSteps, 1);
    EXPECT_EQ(std::size_t(kMaxGlideSteps) + 1, ex->AlphaQueue().size());
    EXPECT_FALSE(log.Has("cut to"));
    ex->RunEffect(1, 1, GUIEx::kTop, 500, 0, 1 << 30, 1);  // a layout's FadeInFrame gone wrong
    EXPECT_EQ(std::size_t(kMaxGlideSteps) + 1, ex->AlphaQueue().size());
    EXPECT_EQ(std::size_t(kMaxGlideSteps) + 1, ex->PointQueue().size());
    EXPECT_EQ(std::size_t(kMaxGlideSteps) + 1, ex->SizeQueue().size());
    EXPECT_TRUE(log.Has("Gui => GUIEx::RunEffect: 1073741824 frames cut to 65535."));
    EXPECT_EQ(std::size_t(kMaxGlideSteps) + 1, SteppedMoveSteps(5, 5, kMaxGlideSteps + 1, StepCurve::kLinear,
                                                                StepCurve::kLinear).size());
    ex->SetRangeSteps(1, 1, 1 << 30, 1);
    EXPECT_EQ(std::size_t(kMaxGlideSteps) + 1, ex->SizeQueue().size());
    ex->MoveArc(1, 1, 1 << 30, 1.0f, 0.0f, 0);
    EXPECT_EQ(std::size_t(kMaxGlideSteps) + 1, ex->AlphaQueue().size());
}

TEST_F(Effects, ShowEffectMovesBetweenLayoutAndEndPoint)
{
    GUIEx* ex = AddEffect(10, 10);
    ex->SetEffect(1, 0, 0, 110, 10, 2, 3);
    ex->Show(0);
    EXPECT_EQ(0, ex->ShowEffect(0, 0));  // hidden already
    EXPECT_EQ(1, ex->ShowEffect(1, 0));
    EXPECT_EQ(1, ex->IsVisible());
    EXPECT_EQ(0, ex->ShowEffect(1, 0));  // the same aim twice
    // Points are absolute positions: 100 pixels in two steps of 50, then the target once more as
    // the end step.
    EXPECT_EQ((Steps{{60, 10}, {110, 10}, {110, 10}}), Steps(ex->PointQueue().begin(), ex->PointQueue().end()));
    host.RunFrames(4);
    EXPECT_EQ((GuiPoint{110, 10}), ex->GetPos());
    EXPECT_EQ((std::vector<uintptr_t>{1}), NoteParams(GUIEx::kNotifyEffectEnd));
    // The end point is now the place the move started from, so the next hide goes back without
    // being told where.
    EXPECT_EQ((GuiPoint{10, 10}), ex->GetEndPoint());

    EXPECT_EQ(1, ex->ShowEffect(0, 0));  // back to the layout position in 3 frames
    host.RunFrames(4);
    // Three hide frames give four points, so after four frames the control has arrived but is
    // still visible; the fifth ends the effect and hides it.
    EXPECT_EQ(1, ex->IsVisible());
    host.RunFrame();
    EXPECT_EQ((GuiPoint{10, 10}), ex->GetPos());
    EXPECT_EQ(0, ex->IsVisible());
    EXPECT_EQ((std::vector<uintptr_t>{1, 0}), NoteParams(GUIEx::kNotifyEffectEnd));
}

TEST_F(Effects, HideEndsRestoredAndImmediateShowRunsNothing)
{
    GUIEx* ex = AddEffect(10, 10);
    GUI* child = AddButtonImage(ex);
    ex->SetEffect(0, 1, 0, 0, 0, 2, 2);
    // The second argument asks for the end state at once: no effect runs, and the list checked
    // below has no entry for this show.
    ex->ShowEffect(1, 1);
    EXPECT_EQ(0, ex->IsEffectRunning());
    ASSERT_EQ(1, ex->ShowEffect(0, 0));
    // Changed in mid-effect to show that the end of a hide puts back the earlier size. The child's
    // alpha returns to 255 as well, although the fade had taken it to 0.
    ex->SetSize(30, 30);
    host.RunFrames(4);
    EXPECT_EQ(0, ex->IsVisible());
    EXPECT_EQ(255, child->GetAnimationFrame(0)->alpha);
    EXPECT_EQ((GuiPoint{100, 40}), ex->GetSize());
    EXPECT_EQ((std::vector<uintptr_t>{0}), NoteParams(GUIEx::kNotifyEffectEnd));
    // Stopping keeps visibility and sends nothing.
    ex->ShowEffect(1, 0);
    ex->StopEffect();
    host.RunFrames(3);
    EXPECT_EQ(1, ex->IsVisible());
    EXPECT_EQ(1, CountNotes(GUIEx::kNotifyEffectEnd));
}

TEST_F(Effects, TipTextNeedsItsTextChild)
{
    auto* tip = new uiTip;
    ASSERT_EQ(1, tip->Create("tip", 80, 20, nullptr, 0));
    Add(tip, 0, 0);
    EXPECT_EQ(0, tip->SetText("hello"));
    auto* text = new uiTextCtrl;
    ASSERT_EQ(1, text->Create("KW_TIP_TEXT", 80, 20, nullptr, 0));
    tip->AddChild(text, 0, 0);
    // SetText answers 0 while no text child has been set; from here on it writes through to this
    // one.
    tip->SetTextChild(text);
    tip->SetElapseTime(700);
    EXPECT_EQ(1, tip->SetText("hello"));
    EXPECT_STREQ("hello", text->GetText());
    EXPECT_EQ(700u, tip->GetElapseTime());
}

} // namespace
