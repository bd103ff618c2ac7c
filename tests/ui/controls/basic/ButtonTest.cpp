// Buttons, check boxes, radio groups and the title bar driven through the
// window's real mouse routing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ControlFixture.h"
#include "ui/controls/DataNames.h"
#include "ui/controls/uiButton.h"
#include "ui/controls/uiPushButton.h"
#include "ui/controls/uiTitleBar.h"

namespace {

using PlayedSounds = std::vector<std::string>;

// Checks push buttons, check boxes, radio groups and the title bar by sending mouse input through
// the test host, then reading the frame shown, the sounds played and the notifications recorded.
// The fixture builds controls under the root or under a panel, and a panel's recorder copies what
// it receives into the same list as the root's. The host keeps the mouse position, the held button
// and the tick between calls, so the order of calls within a test is part of what is tested.
class Buttons : public testing_support::ControlFixture {
protected:
    // A 88 x 30 button at (20, 20).
    uiButton* AddButton(GUI* parent = nullptr)
    {
        auto* b = new uiButton;
        EXPECT_EQ(1, b->Create("OK", kResButton, nullptr));
        EXPECT_EQ(1, (parent ? parent : host.Root())->AddChild(b, 20, 20));
        return b;
    }
    uiPushButton* AddPush(GUI* parent, std::int32_t group, std::int32_t x, std::int32_t y)
    {
        auto* b = new uiPushButton;
        EXPECT_EQ(1, b->Create("box", group == uiPushButton::kNoGroup ? kResCheckBox : kResRadio, nullptr));
        b->SetGroupId(group);
        EXPECT_EQ(1, parent->AddChild(b, x, y));
        return b;
    }
    // A panel that records its children's notifications with the root's.
    GUI* AddPanel(std::int32_t x, std::int32_t y)
    {
        auto* p = new NotifyRecorder;
        EXPECT_EQ(1, p->Create("panel", 100, 60, nullptr, 0));
        p->SetSink([this](const NotifyRecord& n) { notes.push_back(n); });
        return Add(p, x, y);
    }
};

TEST_F(Buttons, StatesFollowTheMouse)
{
    uiButton* b = AddButton();
    EXPECT_EQ(88, b->GetWidth());
    struct Step {
        const char* what;
        void (*act)(SceneHost&);
        std::int32_t frame;
        PlayedSounds played;
    };
    // The steps run on one button in this order, each starting from the state the last one left.
    // Frame 0 is at rest, 1 is hover and 2 is pressed. The pressed frame stays while the button is
    // held, even with the mouse off it, and coming back plays no second hover sound.
    const Step steps[] = {
        {"enter", [](SceneHost& h) { h.Move(30, 30); }, 1, {kSndHover}},
        {"press", [](SceneHost& h) { h.Press(30, 30); }, 2, {kSndPress}},
        {"leave pressed", [](SceneHost& h) { h.Move(200, 200); }, 2, {}},
        {"re-enter pressed", [](SceneHost& h) { h.Move(31, 31); }, 2, {}},
        {"release", [](SceneHost& h) { h.Release(31, 31); }, 1, {}},
        {"leave", [](SceneHost& h) { h.Move(200, 200); }, 0, {}},
    };
    for (const Step& s : steps) {
        host.ClearEffects();
        s.act(host);
        EXPECT_EQ(s.frame, b->GetCurrentFrameIndex()) << s.what;
        EXPECT_EQ(s.played, host.PlayedEffects()) << s.what;
    }
    EXPECT_EQ((std::vector<uintptr_t>{1}), NoteParams(kNotifyClick));
}

TEST_F(Buttons, PressedOutsideAndReleasedOutsideDoesNotClick)
{
    uiButton* b = AddButton();
    host.Move(30, 30);
    host.Press(30, 30);
    host.Move(200, 200);
    // A release off the button sends no click, and the frame goes straight back to 0 because the
    // mouse is elsewhere.
    host.Release(200, 200);
    EXPECT_EQ(0, CountNotes(kNotifyClick));
    EXPECT_EQ(0, b->GetCurrentFrameIndex());
}

TEST_F(Buttons, DisabledShowsFrameThreeIgnoresClicksAndStillSends36)
{
    uiButton* b = AddButton();
    b->SetEnabled(0);
    EXPECT_EQ(3, b->GetCurrentFrameIndex());
    host.Click(30, 30);
    EXPECT_EQ(3, b->GetCurrentFrameIndex());
    EXPECT_EQ(0, CountNotes(kNotifyClick));
    // Disabling stops the click and the sounds but not the raw button notification, so a receiver
    // of kNotifyLButton hears from disabled buttons too.
    EXPECT_EQ((std::vector<uintptr_t>{kMouseDown, kMouseUp, kMouseClick}), NoteParams(kNotifyLButton));
    EXPECT_TRUE(host.PlayedEffects().empty());
    // Enabling again shows where the mouse is.
    b->SetEnabled(1);
    EXPECT_EQ(1, b->GetCurrentFrameIndex());
    // Disabling while held does not forget the press: once enabled again the button is back at
    // frame 2, and the release still clicks.
    host.Press(30, 30);
    b->SetEnabled(0);
    b->SetEnabled(1);
    EXPECT_EQ(2, b->GetCurrentFrameIndex());
    host.Release(30, 30);
    host.Move(200, 200);
    b->SetEnabled(1);
    EXPECT_EQ(0, b->GetCurrentFrameIndex());
    // Click itself reports the enabled state.
    b->SetEnabled(0);
    b->Click();
    // The 1 comes from the release above, the 0 from Click on the disabled button.
    EXPECT_EQ((std::vector<uintptr_t>{1, 0}), NoteParams(kNotifyClick));
}

TEST_F(Buttons, DoubleClickShowsHover)
{
    uiButton* b = AddButton();
    host.DoubleClick(30, 30);
    EXPECT_EQ(1, b->GetCurrentFrameIndex());
    EXPECT_EQ(1, CountNotes(kNotifyClick));  // the second press is a double click, not a click
}

// Held since the press at a given tick, the button repeats only once more
// than 500 ms have passed, on every frame, also across the wrap of the tick.
TEST_F(Buttons, AutoRepeatWaitsMoreThan500MsThenClicksEveryFrame)
{
    struct Case {
        std::uint32_t pressTick;
        std::uint32_t held;
        int clicks;
    };
    const Case cases[] = {
        {1000, 499, 0},
        {1000, 500, 0},
        {1000, 501, 1},
        {0xFFFFFF00u, 500, 0},  // pressed 256 ms before the wrap
        {0xFFFFFF00u, 501, 1},
    };
    for (const Case& c : cases) {
        uiButton* b = AddButton();
        b->SetAutoRepeat(1);
        host.Move(30, 30);
        host.SetTick(c.pressTick);
        host.Press(30, 30);
        // Drops what the press sent, and the click from the release of the case before, so that
        // only repeats are counted.
        ClearRecords();
        host.SetTick(c.pressTick + c.held);
        // The 0 leaves the tick as set, so the frame sees the exact time held. From 0xFFFFFF00,
        // 500 ms later is tick 244, below the press tick, yet the unsigned difference is still
        // 500.
        host.RunFrame(0);
        EXPECT_EQ(c.clicks, CountNotes(kNotifyClick)) << c.pressTick << " held " << c.held;
        host.Release(30, 30);
        b->Detach(1);
    }
}

TEST_F(Buttons, AutoRepeatClicksEveryFrameWhileHeldOverTheButton)
{
    uiButton* b = AddButton();
    b->SetAutoRepeat(1);
    host.Move(30, 30);
    host.Press(30, 30);
    host.RunFrames(15);  // 495 ms
    EXPECT_EQ(0, CountNotes(kNotifyClick));
    // At 33 ms a frame these end at 528, 561 and 594 ms, each past 500, hence three clicks.
    host.RunFrames(3);
    EXPECT_EQ(3, CountNotes(kNotifyClick));
    host.Move(200, 200);  // off the button: no repeat
    host.RunFrames(3);
    EXPECT_EQ(3, CountNotes(kNotifyClick));
    host.Move(30, 30);  // back, still held
    // Two clicks in two frames: leaving paused the repeat but did not restart the 500 ms wait.
    host.RunFrames(2);
    EXPECT_EQ(5, CountNotes(kNotifyClick));
    host.Release(30, 30);  // the release clicks once more
    host.RunFrames(2);
    EXPECT_EQ(6, CountNotes(kNotifyClick));
}

TEST_F(Buttons, CheckBoxTogglesAndNotifies)
{
    uiPushButton* box = AddPush(host.Root(), uiPushButton::kNoGroup, 10, 10);
    host.Click(15, 15);
    EXPECT_EQ(1, box->GetChecked());
    EXPECT_EQ(1, box->GetCurrentFrameIndex());
    EXPECT_EQ((PlayedSounds{kSndCheck}), host.PlayedEffects());
    host.Click(15, 15);
    EXPECT_EQ(0, box->GetChecked());
    EXPECT_EQ(0, box->GetCurrentFrameIndex());
    EXPECT_EQ((std::vector<uintptr_t>{1, 0}), NoteParams(kNotifyCheckChange));
    EXPECT_EQ(0, CountNotes(kNotifyRadioChange));
    EXPECT_EQ(2, CountNotes(kNotifyLButton) / 3);  // down, up, click each time
}

TEST_F(Buttons, SetCheckedTable)
{
    struct Case {
        std::int32_t group;
        int before;
        int on;
        int after;
    };
    // A check box takes 0 or 1 and keeps its state for the other values tried, 2 and -1. A radio
    // button is not cleared this way: 0 leaves a checked one checked, while 2 checks an unchecked
    // one. The return value is the state that results, not the value asked for.
    const Case cases[] = {
        {uiPushButton::kNoGroup, 0, 1, 1}, {uiPushButton::kNoGroup, 1, 0, 0},
        {uiPushButton::kNoGroup, 0, 2, 0}, {uiPushButton::kNoGroup, 1, 2, 1},
        {uiPushButton::kNoGroup, 1, -1, 1}, {4, 1, 0, 1},
        {4, 0, 0, 0}, {4, 0, 2, 1},
    };
    for (const Case& c : cases) {
        uiPushButton* b = AddPush(host.Root(), c.group, 10, 10);
        b->SetChecked(c.before);
        EXPECT_EQ(c.after, b->SetChecked(c.on)) << c.group << " " << c.before << " -> " << c.on;
        EXPECT_EQ(c.after, b->GetCurrentFrameIndex());
        // Taken out before the next case, so that the radio buttons of group 4 cannot affect one
        // another.
        b->Detach(1);
    }
    EXPECT_EQ(0, CountNotes(kNotifyCheckChange) + CountNotes(kNotifyRadioChange));
}

TEST_F(Buttons, RadioGroupsAreScopedByNotifyTarget)
{
    GUI* left = AddPanel(0, 0);
    GUI* right = AddPanel(150, 0);
    uiPushButton* a1 = AddPush(left, 1, 10, 10);
    uiPushButton* a2 = AddPush(left, 1, 40, 10);
    uiPushButton* other = AddPush(left, 2, 70, 10);
    uiPushButton* b1 = AddPush(right, 1, 10, 10);
    other->SetChecked(1);
    b1->SetChecked(1);
    host.Click(15, 15);  // a1
    EXPECT_EQ(1, a1->GetChecked());
    host.Click(45, 15);  // a2 unchecks a1 only
    EXPECT_EQ(0, a1->GetChecked());
    EXPECT_EQ(0, a1->GetCurrentFrameIndex());
    EXPECT_EQ(1, a2->GetChecked());
    EXPECT_EQ(1, other->GetChecked());  // another group
    EXPECT_EQ(1, b1->GetChecked());     // same group under another parent
    host.Click(45, 15);                 // checked again: still sends 546 with 1
    EXPECT_EQ(1, a2->GetChecked());
    // Three clicks, three entries: a1 losing its mark to a2 sends nothing of its own, and the
    // SetChecked calls at the start were silent.
    EXPECT_EQ((std::vector<uintptr_t>{1, 1, 1}), NoteParams(kNotifyRadioChange));
    EXPECT_EQ(0, CountNotes(kNotifyCheckChange));
}

class RecordingTitleBar : public uiTitleBar {
public:
    void OnTitleDrag() override { calls.push_back("drag"); }
    // Records without calling the base class. The calls still alternate between max and restore,
    // so the bar does not rely on this method to store its state.
    void SetMaximized(int on) override { calls.push_back(on ? "max" : "restore"); }
    std::vector<std::string> calls;
};

TEST_F(Buttons, TitleBarDragsOnPressAndTogglesOnDoubleClick)
{
    auto* bar = new RecordingTitleBar;
    ASSERT_EQ(1, bar->Create("title", 300, 24, nullptr, 0));
    Add(bar, 0, 0);
    host.Click(50, 10);
    EXPECT_EQ((std::vector<std::string>{"drag"}), bar->calls);
    host.DoubleClick(50, 10);
    host.DoubleClick(50, 10);
    // Each double click adds two entries: the first press starts a drag, the second switches
    // between maximized and restored. Two of them end where they began, so IsMaximized answers 0.
    EXPECT_EQ((std::vector<std::string>{"drag", "drag", "max", "drag", "restore"}), bar->calls);
    EXPECT_EQ(0, bar->IsMaximized());
    EXPECT_EQ(0, CountNotes(kNotifyLButton));
}

} // namespace
