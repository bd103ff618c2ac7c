// The control test bed: scripted input reaches controls through the shell's
// routing, their notifications and played effects are recorded, and time
// moves only when the test moves it.
#include <gtest/gtest.h>

#include "engine/gui/GuiShell.h"
#include "engine/gui/GuiTypes.h"
#include "platform/Clock.h"
#include "platform/WindowMessageCodes.h"
#include "tests/support/ControlFixture.h"
#include "ui/controls/DataNames.h"

namespace {

class ControlBed : public testing_support::ControlFixture {};

// Remembers keys and characters while it holds the focus.
class KeyProbe : public GUI {
public:
    void OnKeyDown(uintptr_t key, intptr_t) override { keys.push_back(static_cast<int>(key)); }
    void OnChar(uintptr_t code, intptr_t) override { keys.push_back(-static_cast<int>(code)); }
    std::vector<int> keys;
};

TEST_F(ControlBed, MouseScriptsReachTheControlUnderTheMouse)
{
    auto* g = new GUI;
    ASSERT_EQ(1, g->Create("target", 40, 20, nullptr, 0));
    Add(g, 50, 60);
    host.Click(55, 65);
    host.DoubleClick(55, 65);
    host.Move(5, 5);
    std::vector<uintptr_t> actions = NoteParams(kNotifyLButton);
    EXPECT_EQ((std::vector<uintptr_t>{kMouseDown, kMouseUp, kMouseClick, kMouseDown, kMouseUp, kMouseClick,
                                      kMouseDoubleClick, kMouseUp}),
              actions);
    EXPECT_EQ(PackPoint(5, 5), Notes(kNotifyLButton).front().lparam);
    EXPECT_EQ(1, CountNotes(kNotifyMouseEnter));
    EXPECT_EQ(1, CountNotes(kNotifyMouseLeave));
}

TEST_F(ControlBed, KeysAndCharactersGoToTheFocus)
{
    auto* g = new KeyProbe;
    ASSERT_EQ(1, g->Create("keys", 10, 10, nullptr, 0));
    Add(g, 0, 0);
    host.Shell()->SetFocusGui(g);
    host.Key(platform::VK_RETURN);
    host.Char('a');
    EXPECT_EQ((std::vector<int>{static_cast<int>(platform::VK_RETURN), -'a'}), g->keys);
}

TEST_F(ControlBed, FramesMoveTheInjectedTickAndEffectsAreRecorded)
{
    EXPECT_EQ(1000u, platform::TickCount());
    host.RunFrames(3);
    EXPECT_EQ(1099u, platform::TickCount());
    auto* g = new GUI;
    ASSERT_EQ(1, g->CreateAnimated("b", kResButton, 0, 0, nullptr, 0));
    Add(g, 0, 0);
    g->SetAnimationFrame(2, 0, 1);  // the pressed frame has a sound
    g->SetAnimationFrame(3, 0, 1);  // the disabled one has none
    g->SetAnimationFrame(1, 1, 1);  // muted
    EXPECT_EQ((std::vector<std::string>{kSndPress}), host.PlayedEffects());
}

} // namespace
