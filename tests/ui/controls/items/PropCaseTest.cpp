// Item slots: icons by id (listed or from the icon folder, registered
// once), the count texts at their edges, the hover delay on the injected
// tick count, the click and the pressed frame, and the layers' layout.
#include <gtest/gtest.h>

#include <string>

#include "engine/gui/uiTextCtrl.h"
#include "engine/resources/ResourceManager.h"
#include "tests/support/ControlFixture.h"
#include "tests/support/LogCapture.h"
#include "ui/controls/DataNames.h"
#include "ui/controls/ItemIconFolder.h"
#include "ui/controls/PropCaseEx.h"
#include "ui/controls/uiForm.h"

namespace {

// Drives one PropCaseEx through item changes, mouse input and layout, and checks its layers and
// the notifications it sends. SetItem takes slot, item id and count, finds the icon and fills the
// count text; SetAnimation supplies the back whose frames show the state. Mouse tests place the
// pointer relative to kLeft and kTop and advance time through the host's frames, so the hover
// delay is exact. The icon folder is shared state outside the control, set before each test and
// reset after it.
class PropCaseTest : public testing_support::ControlFixture {
 protected:
  // The base set-up runs first because Add needs its scene. The case is created 0 x 0 and takes
  // its size later from the picture or the back.
  void SetUp() override {
    ControlFixture::SetUp();
    SetItemIconFolder(kItemIconFolderName);
    c = new PropCaseEx;
    ASSERT_EQ(1, c->Create("case", 0, 0, nullptr, 0));
    Add(c, kLeft, kTop);
  }
  // The folder would otherwise stay set for tests that run later in the same process.
  void TearDown() override {
    SetItemIconFolder(nullptr);
    ControlFixture::TearDown();
  }
  // The item events in the order sent; the item id travels separately in lparam.
  std::vector<uintptr_t> ItemNotes() const { return NoteParams(kNotifyFormItem); }

  static constexpr int32_t kLeft = 50, kTop = 40;
  PropCaseEx* c = nullptr;
};

TEST_F(PropCaseTest, CountTextsAtTheirEdges) {
  struct Case {
    uint32_t count;
    const char* text;
  };
  // Only the shown text is capped, from 100 on; GetCount still returns the full number. A count of
  // 0 writes "0" but hides both the text and its back.
  const Case cases[] = {{0, "0"}, {1, "1"}, {99, "99"}, {100, "99+"}, {4294967295u, "99+"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.count);
    ASSERT_EQ(1, c->SetItem(2, 1, k.count));
    EXPECT_STREQ(k.text, c->GetCountText()->GetText());
    EXPECT_EQ(k.count != 0, c->GetCountText()->IsVisible() != 0);
    EXPECT_EQ(k.count != 0, c->GetCountBack()->IsVisible() != 0);
    EXPECT_EQ(k.count, c->GetCount());
  }
}

TEST_F(PropCaseTest, IconsComeFromTheListOrTheFolderAndRegisterOnce) {
  ASSERT_EQ(1, c->SetItem(0, 2, 1));  // listed in the data set
  EXPECT_EQ(40, c->GetIcon()->GetWidth());
  // Checked before id 5 is first used, so the registration seen afterwards must come from that
  // SetItem call.
  EXPECT_EQ(0, ResourceExists(kResTexture, "Items.Icons_5"));
  ASSERT_EQ(1, c->SetItem(1, 5, 1));  // "ItemIcons\5.png"
  EXPECT_EQ(1, ResourceExists(kResTexture, "Items.Icons_5"));
  // The capture starts after the first registration, so a matching log line could only come from
  // the second use of id 5.
  testing_support::LogCapture log;
  ASSERT_EQ(1, c->SetItem(3, 5, 7));  // found listed: not registered again
  EXPECT_FALSE(log.Has("RM =>"));
  EXPECT_STREQ("Items.Icons_5", c->GetIcon()->GetResourceName());
  EXPECT_EQ(3, c->GetSlot());
}

TEST_F(PropCaseTest, IconThatCannotBeLoadedKeepsTheEarlierItem) {
  ASSERT_EQ(1, c->SetItem(0, 4, 12));
  // A failed SetItem changes nothing: id, count and text remain those of item 4, and no resource
  // entry is left behind for 77.
  EXPECT_EQ(0, c->SetItem(1, 77, 3));  // no such icon file
  EXPECT_EQ(4, c->GetItemId());
  EXPECT_EQ(12u, c->GetCount());
  EXPECT_STREQ("12", c->GetCountText()->GetText());
  EXPECT_EQ(0, ResourceExists(kResTexture, "Items.Icons_77"));
  // Without a folder nothing is looked up at the file system's root.
  SetItemIconFolder("");
  testing_support::LogCapture log;
  EXPECT_EQ(0, c->SetItem(1, 6, 3));
  EXPECT_TRUE(log.Has("ID: 6"));
  EXPECT_EQ(1, c->SetItem(1, 1, 3));  // listed icons still show
}

// Clearing empties the picture and the text only. GetItemId still answers 3 afterwards, so an
// empty count text, not the id, tells a cleared case from a filled one.
TEST_F(PropCaseTest, ClearItemKeepsTheStoredItem) {
  ASSERT_EQ(1, c->SetItem(0, 3, 5));
  EXPECT_EQ(0, c->ClearItem());
  EXPECT_STREQ("", c->GetCountText()->GetText());
  EXPECT_EQ(nullptr, c->GetIcon()->GetAnimationFrame(0));
  EXPECT_EQ(3, c->GetItemId());
  EXPECT_EQ(1, c->GetCountBack()->IsVisible());
}

TEST_F(PropCaseTest, HoverNotifiesOnceAfterTheDelay) {
  ASSERT_EQ(1, c->SetItem(0, 1, 1));
  ASSERT_EQ(1, c->SetAnimation(kResItemCaseBack));
  host.Move(kLeft + 20, kTop + 20);
  EXPECT_EQ(std::vector<uintptr_t>{kItemEnter}, ItemNotes());
  EXPECT_EQ(1, Notes(kNotifyFormItem)[0].lparam);  // the item id
  EXPECT_EQ(PropCaseEx::kHover, c->GetState());
  // The delay is 380 ticks: after 379 there is still just the enter event, and one more tick
  // brings the hover.
  host.RunFrame(379);
  EXPECT_EQ(1u, ItemNotes().size());
  host.RunFrame(1);
  EXPECT_EQ((std::vector<uintptr_t>{kItemEnter, kItemHover}), ItemNotes());
  host.RunFrames(20);
  EXPECT_EQ(2u, ItemNotes().size());  // once per entry
  host.Move(kLeft + 200, kTop + 20);
  EXPECT_EQ(kItemLeave, ItemNotes().back());
  EXPECT_EQ(PropCaseEx::kNormal, c->GetState());
  // Leaving early: no hover.
  ClearRecords();
  // The two waits add up to 600 ticks, well past the delay, but only 300 of them pass over the
  // case; leaving cancels the pending hover.
  host.Move(kLeft + 20, kTop + 20);
  host.RunFrame(300);
  host.Move(kLeft + 200, kTop + 20);
  host.RunFrame(300);
  EXPECT_EQ((std::vector<uintptr_t>{kItemEnter, kItemLeave}), ItemNotes());
}

TEST_F(PropCaseTest, ClickNotifiesAndStaysPressed) {
  ASSERT_EQ(1, c->SetItem(0, 1, 1));
  ASSERT_EQ(1, c->SetAnimation(kResItemCaseBack));
  host.Click(kLeft + 20, kTop + 20);
  EXPECT_EQ((std::vector<uintptr_t>{kItemEnter, kItemClick}), ItemNotes());
  EXPECT_EQ(0, CountNotes(kNotifyLButton));
  EXPECT_EQ(PropCaseEx::kPressed, c->GetState());
  EXPECT_EQ(2, c->GetBack()->GetCurrentFrameIndex());
  // Unlike the hover state, the pressed state survives the pointer leaving. It lasts until the
  // owner calls SetStateFrame, which also sets the back's frame.
  host.Move(kLeft + 200, kTop + 20);
  EXPECT_EQ(PropCaseEx::kPressed, c->GetState());
  EXPECT_EQ(1, c->SetStateFrame(0));
  EXPECT_EQ(0, c->GetBack()->GetCurrentFrameIndex());
}

// The pressed state shows frame 2, so a back with fewer than three frames is refused. The refused
// one is not kept either, which is why SetStateFrame fails next.
TEST_F(PropCaseTest, BackNeedsThreeFrames) {
  testing_support::LogCapture log;
  EXPECT_EQ(0, c->SetAnimation(kResItemCountBack));
  EXPECT_TRUE(log.Has("PropCaseEx:Framework.ItemCountBack FrameCount < 3 "));
  EXPECT_EQ(0, c->SetStateFrame(1));  // no back animation
  EXPECT_EQ(0, c->SetAnimation("Test.NotListed"));
  EXPECT_EQ(1, c->SetAnimation(kResItemCaseBack));
  EXPECT_EQ(52, c->GetWidth());
  EXPECT_EQ(56, c->GetHeight());
}

TEST_F(PropCaseTest, LayersAreLaidOutOnTheBack) {
  ASSERT_EQ(1, c->SetItem(0, 1, 42));
  EXPECT_EQ(40, c->GetWidth());  // no back yet: the picture's size
  ASSERT_EQ(1, c->SetAnimation(kResItemCaseBack));
  ASSERT_EQ(1, c->SetCornerAnimation(kResItemCountBack));
  GUI* picture = c->GetIcon();
  // Centred across the back: (52 - 40) / 2 = 6.
  EXPECT_EQ(6, picture->GetX());
  EXPECT_EQ(5, picture->GetY());
  GUI* corner = c->GetCountBack();
  c->SetCornerOffset(-2, 0);
  c->SetCountOffset(0, 1);
  c->Layout();
  // The count back is 22 x 14. It sits at the right edge, shifted by the offset to 52 - 22 - 2 =
  // 28, and is centred on the bottom edge, so 7 of its 14 rows hang below the case.
  EXPECT_EQ(52 - 22 - 2, corner->GetX());
  EXPECT_EQ(56 - 7, corner->GetY());
  const uiTextCtrl* t = c->GetCountText();
  // The text is centred on the count back, not on the case, so it follows the corner offset; its
  // own offset of 1 is added on top.
  EXPECT_EQ(corner->GetX() + (22 - t->GetWidth()) / 2, t->GetX());
  EXPECT_EQ(corner->GetY() + (14 - t->GetHeight()) / 2 + 1, t->GetY());
  // The centring checks use the text's own size and would also hold for a text that was never
  // sized.
  EXPECT_GT(t->GetWidth(), 1);  // sized to its text
}

}  // namespace
